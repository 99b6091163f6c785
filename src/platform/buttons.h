#pragma once
// Buttons, speed buttons (flat, can stay down), check boxes and radio buttons. OnClick runs
// when the player clicks them.
#include <string>

#include "control.h"

namespace hv {

class Button : public Control {
 public:
  Button(Control& parent, int left, int top, int width, int height, const std::string& caption);
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }

 protected:
  Button(QWidget* widget, const std::string& caption);

 private:
  std::string caption_;
};

class SpeedButton : public Button {
 public:
  SpeedButton(Control& parent, int left, int top, int width, int height, const std::string& caption);
  void SetFlat(bool flat);
  // Drawn pressed in, until set up again.
  void SetDown(bool down);
  bool Down() const { return down_; }

 private:
  bool down_ = false;
};

class CheckBox : public Button {
 public:
  CheckBox(Control& parent, int left, int top, int width, int height, const std::string& caption);
  void SetChecked(bool checked);
  bool Checked() const;
};

// Radio buttons on one parent exclude each other.
class RadioButton : public Button {
 public:
  RadioButton(Control& parent, int left, int top, int width, int height, const std::string& caption);
  void SetChecked(bool checked);
  bool Checked() const;
};

}  // namespace hv
