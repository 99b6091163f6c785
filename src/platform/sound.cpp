/*
 * Loads a whole WAV file into memory, checks it, and plays it through Qt's default audio output.
 * ReadWav walks the file's chunks and gives back samples only when both format and data were found
 * and lie within the accepted ranges. PlaySoundFile hands them to a buffer that the sink reads
 * while the caller goes on. The sink and buffer are kept between calls, so that the next sound can
 * replace them.
 */
#include "sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

#include <fstream>
#include <iterator>

namespace hv {

namespace {

constexpr std::uintmax_t kLargestSound = 16u << 20;

// Little-endian number of size bytes, at most 4, built from the last byte down: 44 AC 00 00 gives
// 0xAC44, which is 44100. The caller makes sure that the bytes are there.
std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

}  // namespace

std::optional<WavSound> ReadWav(const std::filesystem::path& wavFile) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(wavFile, ec)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(wavFile, ec);
  if (ec || size > kLargestSound) return std::nullopt;
  std::ifstream in(wavFile, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  WavSound sound;
  bool haveFormat = false, haveData = false;
  // A chunk header takes 8 bytes, so body never passes the end and the subtraction below cannot
  // wrap.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t length = Le(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    const std::size_t held = std::min(length, bytes.size() - body);
    // The last field read here, the bits per sample, ends at byte 16 of the chunk.
    if (id == "fmt " && held >= 16) {
      if (Le(bytes, body, 2) != 1) return std::nullopt;  // PCM only
      sound.channels = static_cast<int>(Le(bytes, body + 2, 2));
      sound.sampleRate = static_cast<int>(Le(bytes, body + 4, 4));
      sound.bitsPerSample = static_cast<int>(Le(bytes, body + 14, 2));
      haveFormat = true;
    } else if (id == "data") {
      sound.samples = bytes.substr(body, held);  // a file cut short plays what it holds
      haveData = true;
    }
    // Chunks start at even offsets: with 5 bytes held from offset 20, the next header is at 26.
    at = body + held + (held % 2);
  }
  const bool knownBits = sound.bitsPerSample == 8 || sound.bitsPerSample == 16 || sound.bitsPerSample == 32;
  if (!haveFormat || !haveData || !knownBits || sound.channels < 1 || sound.channels > 8 || sound.sampleRate < 1000 ||
      sound.sampleRate > 192000)
    return std::nullopt;
  return sound;
}

void PlaySoundFile(const std::filesystem::path& wavFile) {
  // Owned by the application, so the output is gone before the application is: a sound still
  // playing at the program's end cannot outlive the audio system.
  static QPointer<QAudioSink> sink;
  // Becomes null when the application deletes the buffer, so a later delete does no harm.
  static QPointer<QBuffer> buffer;
  const std::optional<WavSound> sound = ReadWav(wavFile);
  if (!sound || QCoreApplication::instance() == nullptr) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setChannelCount(sound->channels);
  format.setSampleRate(sound->sampleRate);
  format.setSampleFormat(sound->bitsPerSample == 8    ? QAudioFormat::UInt8
                         : sound->bitsPerSample == 16 ? QAudioFormat::Int16
                                                      : QAudioFormat::Int32);
  if (!device.isFormatSupported(format)) return;
  // Reached only once the new sound is known to be playable; until then the old one plays on. The
  // sink goes first because it reads from the buffer.
  delete sink;
  delete buffer;
  buffer = new QBuffer(QCoreApplication::instance());
  // The byte array copies the samples, since sound is gone when this function returns and the sink
  // still reads.
  buffer->setData(QByteArray(sound->samples.data(), static_cast<qsizetype>(sound->samples.size())));
  buffer->open(QIODevice::ReadOnly);
  sink = new QAudioSink(device, format, QCoreApplication::instance());
  sink->start(buffer);
}

}  // namespace hv
