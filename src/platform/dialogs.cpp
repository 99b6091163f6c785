/*
 * Answers message boxes and file dialogs either from the current DialogScript or with a modal Qt
 * dialog. Both paths first open an Overlay, then test the shared script pointer: when it is set,
 * the result comes from the script's queues and a record is appended. Scripts nest, the newest one
 * answering; its destructor brings back the one before, so they must be destroyed in reverse order
 * of creation.
 */
#include "dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "application.h"
#include "qt_bridge.h"
#include "window_internal.h"

namespace hv {

namespace {

DialogScript* script = nullptr;

// No game window is active while a dialog is up; the active one is activated again after.
struct Overlay {
  // Tied to scope, so that EndOverlay follows on each return path, the scripted ones included.
  Overlay() { BeginOverlay(); }
  ~Overlay() { EndOverlay(); }
};

QMessageBox::Icon IconOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

std::string RunFileDialog(DialogRecord::Kind kind, const FileDialogSettings& s) {
  Overlay overlay;
  if (script) {
    DialogRecord r;
    r.kind = kind;
    r.caption = s.title;
    r.folder = s.folder;
    r.fileName = s.fileName;
    r.path = script->NextFile();
    script->shown.push_back(r);
    return r.path;
  }
  QFileDialog dialog(nullptr, qt::ToQString(s.title), qt::ToQString(s.folder));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Qt does not ask about replacing an existing file, so a caller that wants that question must
  // put it itself.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (kind == DialogRecord::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Accepts a name that does not exist yet, while opening demands an existing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!s.fileName.empty()) dialog.selectFile(qt::ToQString(s.fileName));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return qt::FromQString(dialog.selectedFiles().first());
}

}  // namespace

int MessageBox(const std::string& text, const std::string& caption, MsgIcon icon, MsgButtons buttons) {
  Overlay overlay;
  if (script) {
    DialogRecord r;
    r.caption = caption;
    r.text = text;
    r.icon = icon;
    r.buttons = buttons;
    // An OK box leaves the queue alone: with mrYes queued, an OK box and then a Yes/No box give
    // mrOk and mrYes.
    r.answer = buttons == MsgButtons::Ok ? mrOk : script->NextAnswer();
    script->shown.push_back(r);
    return r.answer;
  }
  QMessageBox box(IconOf(icon), qt::ToQString(caption), qt::ToQString(text),
                  buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
  const int pressed = box.exec();
  if (buttons == MsgButtons::Ok) return mrOk;
  // Whatever is not Yes counts as No, closing the box included.
  return pressed == QMessageBox::Yes ? mrYes : mrNo;
}

void ShowMessage(const std::string& text) { MessageBox(text, ApplicationTitle(), MsgIcon::None, MsgButtons::Ok); }

bool AskYesNo(const std::string& text) {
  return MessageBox(text, "Confirm", MsgIcon::Question, MsgButtons::YesNo) == mrYes;
}

std::string AskOpenFileName(const FileDialogSettings& settings) { return RunFileDialog(DialogRecord::Open, settings); }
std::string AskSaveFileName(const FileDialogSettings& settings) { return RunFileDialog(DialogRecord::Save, settings); }

DialogScript::DialogScript() : outer_(script) { script = this; }
DialogScript::~DialogScript() { script = outer_; }

void DialogScript::Answer(int modalResult) { answers_.push_back(modalResult); }
void DialogScript::AnswerFile(const std::string& path) { files_.push_back(path); }

// Answers are passed by index and stay in the vector. With one queued and two Yes/No boxes, the
// second gets mrNo and unanswered becomes 1.
int DialogScript::NextAnswer() {
  if (nextAnswer_ < answers_.size()) return answers_[nextAnswer_++];
  ++unanswered;
  return mrNo;
}

std::string DialogScript::NextFile() {
  if (nextFile_ < files_.size()) return files_[nextFile_++];
  ++unanswered;
  return "";
}

}  // namespace hv
