#pragma once
// Message boxes and the file open and save dialogs. While a DialogScript exists they are not
// shown: the script answers them and records what was asked. Either way no game window is
// active while a box is up, and the window that was active is activated again when it closes.
#include <string>
#include <vector>

#include "window.h"

namespace hv {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, YesNo };

// Returns mrOk, mrYes or mrNo.
int MessageBox(const std::string& text, const std::string& caption, MsgIcon icon, MsgButtons buttons);
// The class library's plain message box: the text under the application title, OK.
void ShowMessage(const std::string& text);
// The Yes/No confirmation dialog; true for Yes.
bool AskYesNo(const std::string& text);

struct FileDialogSettings {
  std::string title;
  std::string folder;    // where the dialog opens
  std::string fileName;  // the suggested name
};
// The chosen file's full path, or "" when the player cancels.
std::string AskOpenFileName(const FileDialogSettings& settings);
std::string AskSaveFileName(const FileDialogSettings& settings);

struct DialogRecord {
  enum Kind { Message, Open, Save } kind = Message;
  std::string caption;  // message caption or dialog title
  std::string text;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  std::string folder;
  std::string fileName;
  int answer = mrNone;  // for messages
  std::string path;     // for file dialogs
};

// Test mode: answers the dialogs in order. An OK box needs no answer; a Yes/No box takes the
// next queued answer and a file dialog the next queued path. A dialog with nothing queued
// counts as unanswered and gets No or cancel.
class DialogScript {
 public:
  DialogScript();
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  void Answer(int modalResult);
  void AnswerFile(const std::string& path);

  std::vector<DialogRecord> shown;
  int unanswered = 0;

  // Inside the layer.
  int NextAnswer();
  std::string NextFile();

 private:
  std::vector<int> answers_;
  std::vector<std::string> files_;
  std::size_t nextAnswer_ = 0;
  std::size_t nextFile_ = 0;
  DialogScript* outer_;
};

}  // namespace hv
