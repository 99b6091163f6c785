// Scripted dialogs, the mail client, the desktop opener, sound, and game paths in any case.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QImage>
#include <QWidget>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "application.h"
#include "bitmap.h"
#include "dialogs.h"
#include "errors.h"
#include "game_folder.h"
#include "jpeg.h"
#include "scratch_folder.h"
#include "shell_mail.h"
#include "sound.h"
#include "window.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

// Tests the services that reach outside the program by putting something observable in their
// place. Small shell scripts written into a scratch folder act as the mail program, a DialogScript
// answers and records message and file boxes, and a QObject receives the addresses meant for the
// desktop. Sound and path tests write their own files and read them back. Mail program, wait
// limit, URL handlers and game folder are process-wide, so whatever a test changes has to be put
// back before the next one.
class TempDir : public testing::Test {
 protected:
  void TearDown() override { SetMailProgram("xdg-email"); }
  fs::path Script(const char* name, const std::string& body) {
    const fs::path p = dir_ / name;
    // The stream is a temporary, closed at the end of the statement, so the script is complete
    // before it is made executable and run.
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(p, fs::perms::owner_all);
    return p;
  }
  std::vector<std::string> Lines(const fs::path& p) {
    std::vector<std::string> v;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) v.push_back(line);
    return v;
  }
  test::ScratchFolder scratch_{"services"};
  const fs::path dir_ = scratch_.path();
};

TEST(DialogScripts, AnswersYesNoBoxesInOrderAndRecordsEveryBox) {
  DialogScript script;
  // Only yes/no boxes use up answers. The first message and the OK box leave the queue alone, so
  // mrYes goes to the second box and mrNo to the fourth; the fifth finds nothing, counts as
  // unanswered and returns false.
  script.Answer(mrYes);
  script.Answer(mrNo);
  ShowMessage("YOU MUST BUY SOMETHING.");
  EXPECT_TRUE(AskYesNo("Exit to Windows?"));
  EXPECT_EQ(MessageBox("Error while trying to send email", "Error", MsgIcon::Error, MsgButtons::Ok), mrOk);
  EXPECT_FALSE(AskYesNo("Really?"));
  EXPECT_FALSE(AskYesNo("Nothing queued"));
  EXPECT_EQ(script.unanswered, 1);
  ASSERT_EQ(script.shown.size(), 5u);
  EXPECT_EQ(script.shown[0].text, "YOU MUST BUY SOMETHING.");
  EXPECT_EQ(script.shown[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(script.shown[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(script.shown[1].answer, mrYes);
  EXPECT_EQ(script.shown[2].caption, "Error");
  EXPECT_EQ(script.shown[2].icon, MsgIcon::Error);
}

TEST(DialogScripts, FileDialogsGetTheirFolderNameAndTitleAndReturnTheScriptedPath) {
  DialogScript script;
  script.AnswerFile("/game/SAVE/mission t3");
  script.AnswerFile("");  // cancel
  EXPECT_EQ(AskSaveFileName({"Tesk  Save game", "/game/SAVE", "Mission T3"}), "/game/SAVE/mission t3");
  EXPECT_EQ(AskOpenFileName({"Tesk  load game", "/game/SAVE", ""}), "");
  // Nothing is queued any more. The result looks like the cancel before it, and only the
  // unanswered count tells them apart.
  EXPECT_EQ(AskOpenFileName({"again", "/game/SAVE", ""}), "");
  EXPECT_EQ(script.unanswered, 1);
  ASSERT_EQ(script.shown.size(), 3u);
  EXPECT_EQ(script.shown[0].kind, DialogRecord::Save);
  EXPECT_EQ(script.shown[0].caption, "Tesk  Save game");
  EXPECT_EQ(script.shown[0].folder, "/game/SAVE");
  EXPECT_EQ(script.shown[0].fileName, "Mission T3");
  EXPECT_EQ(script.shown[1].kind, DialogRecord::Open);
}

TEST(DialogScripts, AnInnerScriptGivesWayToTheOuterOne) {
  DialogScript outer;
  {
    // Takes over the boxes while it lives; leaving the block hands them back to the outer script.
    DialogScript inner;
    ShowMessage("inner");
    EXPECT_EQ(inner.shown.size(), 1u);
  }
  ShowMessage("outer");
  ASSERT_EQ(outer.shown.size(), 1u);
  EXPECT_EQ(outer.shown[0].text, "outer");
}

TEST(Mail, ArgumentsLeaveOutEmptyFields) {
  MailMessage m{"scores@example.org", "HV KSV Score Submission", "NICK NAME: EMAIL:", {"/g/BAZE/SK1.OBJ", "", "/g/BAZE/SK3.OBJ"}};
  // The recipient comes last, after the options, and the empty attachment leaves no bare --attach
  // behind.
  EXPECT_EQ(MailArguments(m), (std::vector<std::string>{"--subject", "HV KSV Score Submission", "--body", "NICK NAME: EMAIL:",
                                                         "--attach", "/g/BAZE/SK1.OBJ", "--attach", "/g/BAZE/SK3.OBJ",
                                                         "scores@example.org"}));
  EXPECT_EQ(MailArguments({}), std::vector<std::string>{});
}

TEST_F(TempDir, MailGoesToTheClientAsArgumentsNeverThroughAShell) {
  const fs::path out = dir_ / "args.txt";
  // Writes each argument on a line of its own, then sleeps 0.2 s so that the 10 ms probe can fire
  // while the mail is being sent.
  SetMailProgram(Script("mailer", "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + out.string() + "'; done; sleep 0.2").string());
  Form f(50, 50);
  f.Show();
  std::vector<bool> takingInputWhileSending;
  QTimer probe;
  // Fires only if SendMail keeps handling events while it waits; each tick notes whether the form
  // takes input.
  QObject::connect(&probe, &QTimer::timeout, [&] { takingInputWhileSending.push_back(f.TakesInput()); });
  probe.start(10);
  // A shell would split or expand these characters. The body has to come back as one unchanged
  // line, so it must hold no line break, at which Lines would split it.
  const std::string body = "NICK NAME:Ann; rm -rf / EMAIL:$(whoami) `id` \"q\" c1:x";
  EXPECT_EQ(SendMail({"scores@example.org", "HV KSV Score Submission", body, {"/g/SK1.OBJ"}}), MailSend::Sent);
  probe.stop();
  EXPECT_EQ(Lines(out), (std::vector<std::string>{"--subject", "HV KSV Score Submission", "--body", body, "--attach",
                                                    "/g/SK1.OBJ", "scores@example.org"}));
  // Without a single reading the loop below would pass having checked nothing.
  ASSERT_FALSE(takingInputWhileSending.empty());
  for (bool e : takingInputWhileSending) EXPECT_FALSE(e);
  EXPECT_TRUE(f.TakesInput());
}

TEST_F(TempDir, MailReportsAClientThatFailsOrIsMissing) {
  SetMailProgram(Script("failing", "exit 4").string());
  EXPECT_EQ(SendMail({"a@b", "s", "b", {}}), MailSend::Failed);
  // Exit code 3 counts like a program that could not be started, while 4 above is a plain failure.
  SetMailProgram(Script("no-client", "exit 3").string());
  EXPECT_EQ(SendMail({"a@b", "s", "b", {}}), MailSend::NotStarted) << "xdg-email found no mail client";
  SetMailProgram((dir_ / "no-such-mailer").string());
  EXPECT_EQ(SendMail({"a@b", "s", "b", {}}), MailSend::NotStarted);
}

TEST_F(TempDir, AMailProgramThatStaysOpenIsWaitedForOnlyUpToTheLimit) {
  // The stand-in stays open until the test lets it go, long after the limit.
  const fs::path release = dir_ / "release";
  const fs::path done = dir_ / "done";
  SetMailProgram(Script("lingering", "while [ ! -e '" + release.string() + "' ]; do sleep 0.05; done; touch '" +
                                         done.string() + "'").string());
  SetMailWaitLimit(300);
  Form f(50, 50);
  f.Show();
  EXPECT_EQ(SendMail({"a@b", "s", "b", {}}), MailSend::StillOpen);
  EXPECT_TRUE(f.TakesInput()) << "the game takes input again";
  // TearDown resets the mail program but not this limit. The checks before it are EXPECTs, which
  // do not leave the test, so this line is reached even when they fail.
  SetMailWaitLimit(DefaultMailWaitLimitMs);
  // The script tests only that the file exists; creating it ends its loop.
  std::ofstream(release).put('x');
  // The program left running still finishes on its own.
  QDeadlineTimer patience(20000);
  // Ends as soon as the script has left its mark; the 20 seconds only keep a failure from hanging
  // the run.
  while (!fs::exists(done) && !patience.hasExpired()) {
    ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(fs::exists(done));
}

// QDesktopServices calls the handler by the slot's name, so this has to be a QObject with
// meta-object code, which the .moc include at the end of the file brings in.
class OpenRecorder : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.push_back(url); }
};

TEST(Desktop, FilesAndAddressesGoToTheDesktopOpener) {
  OpenRecorder rec;
  QDesktopServices::setUrlHandler("file", &rec, "open");
  QDesktopServices::setUrlHandler("http", &rec, "open");
  EXPECT_TRUE(OpenWithDesktop("/game/help/help.htm"));
  EXPECT_TRUE(OpenWithDesktop("http://www.example.org/halvernost"));
  // The recorder is a local, so the handlers go before it does, and before the ASSERT, which could
  // leave the test early.
  QDesktopServices::unsetUrlHandler("file");
  QDesktopServices::unsetUrlHandler("http");
  ASSERT_EQ(rec.opened.size(), 2u);
  // A bare path reaches the opener as a file URL, while the web address passes unchanged.
  EXPECT_EQ(rec.opened[0], QUrl::fromLocalFile("/game/help/help.htm"));
  EXPECT_EQ(rec.opened[1], QUrl("http://www.example.org/halvernost"));
}

// Writes a 44-byte header and 800 mono samples of 16 bits at 8000 Hz, a tenth of a second. Numbers
// go out in the machine's byte order, which matches the format on little-endian machines.
void WriteWav(const fs::path& p) {
  std::ofstream o(p, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t samples = 800;
  o << "RIFF";
  // The RIFF size leaves out the first 8 bytes: 36 + 1600 = 1636 for a file of 1644.
  u32(36 + samples * 2);
  o << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(16000);
  u16(2);
  u16(16);
  o << "data";
  u32(samples * 2);
  // A sawtooth from 0 to 19000, which stays within a signed 16-bit sample.
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 20) * 1000));
}

TEST_F(TempDir, SoundsPlayOneAtATimeAndMissingOnesAreSilent) {
  WriteWav(dir_ / "EF253.WAV");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NO_THROW(PlaySoundFile(dir_ / "EF253.WAV"));
  EXPECT_NO_THROW(PlaySoundFile(dir_ / "EF253.WAV"));
  EXPECT_NO_THROW(PlaySoundFile(dir_ / "missing.wav"));
  EXPECT_NO_THROW(PlaySoundFile(dir_));  // a folder is no sound
  // Asynchronous: the calls return long before a sound could have played to its end.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(TempDir, AWavFileGivesItsSamplesAndABrokenOneNone) {
  WriteWav(dir_ / "EF253.WAV");
  const std::optional<WavSound> sound = ReadWav(dir_ / "EF253.WAV");
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->channels, 1);
  EXPECT_EQ(sound->sampleRate, 8000);
  EXPECT_EQ(sound->bitsPerSample, 16);
  // Counted in bytes: 800 samples of 2 bytes each.
  EXPECT_EQ(sound->samples.size(), 1600u);
  // Bytes 2 and 3 hold sample 1, which is 1000; the low byte comes first, 1000 % 256 = 232.
  EXPECT_EQ(static_cast<unsigned char>(sound->samples[2]), 1000 % 256);

  std::ifstream in(dir_ / "EF253.WAV", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto write = [&](const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return dir_ / name;
  };
  std::string compressed = bytes;
  // The format code sits after RIFF, the size, WAVE, the chunk name and the chunk size, 5 x 4 = 20
  // bytes in. The bits per sample follow at 34.
  compressed[20] = 2;  // not PCM
  std::string badBits = bytes;
  badBits[34] = 12;
  // A file cut within its samples still counts as a sound: the header promises 1600 bytes, and the
  // 956 present are returned.
  EXPECT_EQ(ReadWav(write("cut.wav", bytes.substr(0, 1000)))->samples.size(), 1000u - 44u);
  // The first 36 bytes end just before the data chunk, so the format is complete but there are no
  // samples.
  for (const fs::path& p : {write("empty.wav", ""), write("text.wav", "not a sound"), write("compressed.wav", compressed),
                            write("bits.wav", badBits), write("nodata.wav", bytes.substr(0, 36)), dir_ / "none.wav", dir_})
    EXPECT_FALSE(ReadWav(p).has_value()) << p;
}

TEST_F(TempDir, GamePicturesAreFoundWhateverTheCaseOfTheirPath) {
  fs::create_directories(dir_ / "bmp" / "Meni");
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(qRgb(255, 0, 0));
  ASSERT_TRUE(img.save(QString::fromStdString((dir_ / "bmp" / "Meni" / "qvMENI.bmp").string()), "BMP"));
  const std::string saved = GameFolder;
  GameFolder = dir_.string();
  Bitmap b;
  // The path has backslashes and another case in each part than bmp/Meni/qvMENI.bmp on disk, so
  // GamePath has to match folders as well as the file name.
  b.LoadFromFile(GamePath("\\BMP\\MENI\\QVmeni.bmp"));
  EXPECT_EQ(b.GetCanvas().Pixel(1, 1), clRed);
  // A name that matches no file in any case still ends in an IoError.
  EXPECT_THROW(b.LoadFromFile(GamePath("\\BMP\\MENI\\LOGO.BMP")), IoError);
  GameFolder = saved;
}

}  // namespace
}  // namespace hv

#include "services_test.moc"
