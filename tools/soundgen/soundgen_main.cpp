// Synthesises the sound effect files of the EFF folder as 16-bit mono PCM WAV files.
// Usage: hv_soundgen <game folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Sample rate shared by synthesis and the WAV header. Times are in seconds and are converted to
// sample indexes with it, so changing it keeps length and pitch.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// Linear congruential generator whose uint32_t arithmetic wraps by design. A fixed seed gives the
// same sequence on each run, so the noise in the sounds is repeatable.
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed) {}
  double Next() {
    s_ = s_ * 1664525u + 1013904223u;
    // Takes bits 8 to 23, since the lowest bits of such a generator repeat quickly, and maps
    // 0..65535 to -1..1.
    return ((s_ >> 8) & 0xffff) / 32767.5 - 1.0;
  }

 private:
  uint32_t s_;
};

Samples Make(double seconds) { return Samples(size_t(seconds * kRate), 0.0); }

// Attack / exponential decay envelope.
double Env(double t, double attack, double decay) {
  // With an attack of 0 the first branch is not taken at t = 0, so nothing divides by zero. One
  // decay time after the peak the level is about 0.37; it never quite reaches zero.
  return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

// Tone whose frequency slides from f0 to f1, with a waveform mix of sine and square.
void AddSweep(Samples& s, double start, double len, double f0, double f1, double amp, double attack,
              double decay, double square = 0.0) {
  // Phase is summed sample by sample so the waveform stays continuous while the frequency slides.
  double phase = 0;
  const size_t a = size_t(start * kRate), n = size_t(len * kRate);
  // Mixes into what is already there, which lets callers layer sounds, and drops whatever would
  // run past the end of the buffer.
  for (size_t i = 0; i < n && a + i < s.size(); ++i) {
    const double t = double(i) / kRate, k = double(i) / n;
    phase += 2 * kPi * (f0 + (f1 - f0) * k) / kRate;
    const double sine = std::sin(phase), sq = sine >= 0 ? 1.0 : -1.0;
    s[a + i] += amp * Env(t, attack, decay) * ((1 - square) * sine + square * sq * 0.6);
  }
}

// Low-passed noise burst: smooth is the one-pole coefficient (near 1 = darker).
void AddNoise(Samples& s, double start, double len, double amp, double attack, double decay,
              double smooth, uint32_t seed) {
  Noise noise(seed);
  double y = 0;
  const size_t a = size_t(start * kRate), n = size_t(len * kRate);
  for (size_t i = 0; i < n && a + i < s.size(); ++i) {
    const double t = double(i) / kRate;
    y = smooth * y + (1 - smooth) * noise.Next();
    // Stronger smoothing makes the noise quieter, so the gain rises with it: about 0.42 for smooth
    // 0.3 and 1.99 for 0.97. The 1e-3 keeps it finite at smooth = 1.
    s[a + i] += amp * Env(t, attack, decay) * y * (1.0 / std::sqrt(1 - smooth + 1e-3)) * 0.35;
  }
}

// Engine drone: a low tone with tremolo and a breath of noise, faded in and out.
Samples Engine(double seconds, double freq, double wobble, double noiseAmp, double smooth, uint32_t seed) {
  Samples s = Make(seconds);
  Noise noise(seed);
  double phase = 0, y = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate, k = t / seconds;
    // Fades in over 0.08 s and out over the last 0.2 s.
    const double fade = std::min(1.0, t / 0.08) * std::min(1.0, (seconds - t) / 0.2);
    // The wobble bends the pitch by 5 percent either way while it climbs 15 percent overall: 70 Hz
    // ends around 80.5 Hz.
    phase += 2 * kPi * freq * (1 + 0.05 * std::sin(2 * kPi * wobble * t) + 0.15 * k) / kRate;
    y = smooth * y + (1 - smooth) * noise.Next();
    const double tone = std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase);
    s[i] = fade * (0.35 * tone + noiseAmp * y * 4);
  }
  return s;
}

// Decay times scale with the length, so a longer explosion also rings longer. The boom falls to 40
// percent of its starting frequency.
Samples Explosion(double seconds, double amp, double smooth, double boomFreq, uint32_t seed) {
  Samples s = Make(seconds);
  AddNoise(s, 0, seconds, amp, 0.004, seconds * 0.3, smooth, seed);
  AddSweep(s, 0, seconds, boomFreq, boomFreq * 0.4, amp * 0.7, 0.003, seconds * 0.25);
  return s;
}

// Scales the loudest sample to peak, so amplitudes used during synthesis only matter relative to
// each other within one sound. The tiny starting maximum avoids dividing by zero on silence.
void Normalise(Samples& s, double peak) {
  double m = 1e-9;
  for (double v : s) m = std::max(m, std::abs(v));
  for (double& v : s) v = v / m * peak;
  // Short fades against clicks at both ends.
  const size_t f = std::min<size_t>(s.size() / 2, 64);
  for (size_t i = 0; i < f; ++i) {
    s[i] *= double(i) / f;
    s[s.size() - 1 - i] *= double(i) / f;
  }
}

// Takes its own copy of the samples because normalising changes them in place.
void WriteWav(const std::filesystem::path& path, Samples s, double peak = 0.8) {
  Normalise(s, peak);
  std::filesystem::create_directories(path.parent_path());
  std::vector<uint8_t> data;
  // Writes the low byte first whatever the host byte order, as WAV requires.
  auto put16 = [&](uint32_t v) { data.push_back(uint8_t(v)); data.push_back(uint8_t(v >> 8)); };
  auto put32 = [&](uint32_t v) { put16(v & 0xffff); put16(v >> 16); };
  auto tag = [&](const char* t) { data.insert(data.end(), t, t + 4); };
  const uint32_t bytes = uint32_t(s.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out its own first 8 bytes. 882 samples give 1764 data bytes, a size field
  // of 1800 and a file of 1808 bytes.
  put32(36 + bytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(kRate);
  // Bytes per second, then bytes per sample frame and bits per sample; all three must agree with
  // the mono 16-bit format.
  put32(kRate * 2);
  put16(2);
  put16(16);
  tag("data");
  put32(bytes);
  for (double v : s) put16(uint16_t(int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
  // Written under a temporary name and renamed at the end, so a failed write leaves an existing
  // sound untouched.
  const std::filesystem::path tmp = path.string() + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path.string());
  const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // Closing comes first in the condition so it happens even after a short write, and it also
  // catches errors in flushing buffered data.
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(tmp, path);
}

// A gun shot: a sharp crack over a short boom.
Samples Shot(double seconds, double crackSmooth, double boom, uint32_t seed) {
  Samples s = Make(seconds);
  AddNoise(s, 0, seconds, 1.0, 0.002, seconds * 0.18, crackSmooth, seed);
  AddSweep(s, 0, seconds, boom, boom * 0.5, 0.8, 0.002, seconds * 0.3);
  return s;
}

// A laser zap: a falling square-ish tone.
Samples Zap(double seconds, double f0, double f1, int repeats) {
  Samples s = Make(seconds);
  const double each = seconds / repeats;
  // Each repeat restarts the sweep and its envelope: 0.32 s with 2 repeats gives two falls of 0.16
  // s.
  for (int r = 0; r < repeats; ++r) AddSweep(s, r * each, each, f0, f1, 0.8, 0.003, each * 0.45, 0.5);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hv_soundgen <game folder>\n");
    return 2;
  }
  try {
    const std::filesystem::path eff = std::filesystem::path(argv[1]) / "EFF";
    int count = 0;
    auto put = [&](const char* name, const Samples& s) {
      WriteWav(eff / name, s);
      ++count;
    };
    // Moves, by class family.
    put("qvMovSU.WAV", Engine(0.70, 70, 3, 0.05, 0.97, 1));
    put("qvMovEX.WAV", Engine(0.50, 180, 9, 0.03, 0.90, 2));
    put("qvMovGB.WAV", Engine(0.50, 120, 14, 0.06, 0.85, 3));
    put("qvMovFR.WAV", Engine(0.60, 95, 6, 0.05, 0.92, 4));
    put("qvMovCR.WAV", Engine(0.70, 62, 4, 0.06, 0.95, 5));
    put("qvMovDE.WAV", Engine(0.60, 82, 5, 0.05, 0.93, 6));
    put("qvMovBB.WAV", Engine(0.80, 48, 3, 0.08, 0.97, 7));
    put("qvMovMM.WAV", Engine(0.90, 38, 2, 0.09, 0.98, 8));
    {
      Samples jet = Make(0.55);
      AddNoise(jet, 0, 0.55, 1.0, 0.15, 0.25, 0.6, 9);
      AddSweep(jet, 0, 0.55, 900, 500, 0.25, 0.1, 0.3);
      put("qvMovFT.WAV", jet);
    }
    // Hits, lasting about as long as the game waits for them.
    {
      Samples torpedo = Make(1.08);
      // The falling whistle overlaps the blast by 0.05 s, and the blast fills the buffer exactly:
      // 0.55 + 0.53 = 1.08.
      AddSweep(torpedo, 0, 0.6, 1400, 300, 0.5, 0.01, 0.4);
      AddNoise(torpedo, 0.55, 0.53, 1.0, 0.003, 0.2, 0.93, 10);
      AddSweep(torpedo, 0.55, 0.53, 90, 40, 0.7, 0.003, 0.2);
      put("10qvBumSU.WAV", torpedo);
    }
    put("20qvBumGB.WAV", Zap(0.32, 1800, 600, 2));
    put("25qvBumFR.WAV", Shot(0.32, 0.7, 220, 11));
    put("40qvBumDE.WAV", Shot(0.47, 0.8, 150, 12));
    put("50qvBumCR.WAV", Shot(0.42, 0.85, 120, 13));
    {
      Samples heavy = Shot(0.42, 0.85, 110, 14);
      AddSweep(heavy, 0.05, 0.3, 2200, 700, 0.3, 0.003, 0.1, 0.4);
      put("56qvBumCH.WAV", heavy);
    }
    put("60qvBumBB.WAV", Shot(0.48, 0.9, 70, 15));
    {
      Samples salvo = Make(1.0);
      for (int k = 0; k < 4; ++k) {
        AddSweep(salvo, k * 0.2, 0.3, 600, 1600, 0.25, 0.05, 0.2);
        // Each blast starts 0.15 s after its launch sweep, with its own seed so the four differ.
        // The last would end at 1.05 s and is cut at the buffer end.
        AddNoise(salvo, k * 0.2 + 0.15, 0.3, 0.8, 0.003, 0.08, 0.85, 16 + k);
      }
      put("70qvBumMM.WAV", salvo);
    }
    {
      Samples guns = Make(1.0);
      for (int k = 0; k < 10; ++k) AddNoise(guns, k * 0.09, 0.08, 1.0, 0.001, 0.02, 0.5, 30 + k);
      put("80qvBumFT.WAV", guns);
    }
    {
      Samples missiles = Make(1.0);
      AddSweep(missiles, 0, 0.5, 500, 2000, 0.4, 0.05, 0.4);
      AddNoise(missiles, 0.45, 0.55, 1.0, 0.003, 0.15, 0.9, 40);
      put("85qvBumIN.WAV", missiles);
    }
    put("90qvBumAR.WAV", Shot(0.42, 0.8, 130, 41));
    put("95qvBumAH.WAV", Shot(0.42, 0.92, 80, 42));
    put("POTOP.WAV", Explosion(1.56, 1.0, 0.96, 60, 43));
    {
      Samples click = Make(0.04);
      AddSweep(click, 0, 0.04, 2400, 1800, 0.9, 0.0005, 0.006);
      AddNoise(click, 0, 0.02, 0.5, 0.0005, 0.003, 0.3, 44);
      put("1CLICK.wav", click);
    }
    std::printf("hv_soundgen: %d sounds written to %s\n", count, eff.c_str());
  } catch (const std::exception& e) {
    // The first failure ends the run; sounds already written stay in the folder.
    std::fprintf(stderr, "hv_soundgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
