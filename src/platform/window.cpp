#include "window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "application.h"
#include "error_boundary.h"
#include "errors.h"
#include "qt_bridge.h"
#include "screen.h"
#include "window_internal.h"

namespace hv {

namespace {

std::vector<Form*> shown;  // visible game windows, the most recently active last
Form* active = nullptr;
int overlays = 0;
Form* mainForm = nullptr;

class FormWidget : public QWidget {
 public:
  FormWidget() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
  }
  Form* form = nullptr;
  QImage* image = nullptr;

  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), *image, e->rect());
  }
  void resizeEvent(QResizeEvent*) override { FitImage(); }
  // The backing image follows the client size, keeping what is drawn.
  void FitImage() {
    if (image->size() == size()) return;
    QImage fitted(size(), QImage::Format_RGB32);
    fitted.fill(qt::ToQColor(form->GetColor()));
    QPainter p(&fitted);
    p.drawImage(0, 0, *image);
    p.end();
    *image = fitted;
  }
  // The window manager's close goes to the window's close request, or else to its own close.
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    RunHandler([this] {
      if (form->OnCloseRequest)
        form->OnCloseRequest();
      else
        form->Close();
    });
  }
};

void ActivateTop() {
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    if ((*it)->TakesInput()) {
      (*it)->BecomeActive();
      return;
    }
  }
}

}  // namespace

struct Form::Impl {
  FormWidget* widget;
  QImage image;
  Canvas canvas;
  explicit Impl(FormWidget* w) : widget(w), canvas(&image, w) {}
};

Form::Form(int clientWidth, int clientHeight) : Control(new FormWidget, true) {
  auto* w = static_cast<FormWidget*>(Widget());
  impl_ = std::make_unique<Impl>(w);
  impl_->image = QImage(std::max(clientWidth, 1), std::max(clientHeight, 1), QImage::Format_RGB32);
  impl_->image.fill(qt::ToQColor(GetColor()));
  w->form = this;
  w->image = &impl_->image;
  w->resize(clientWidth, clientHeight);
}

Form::~Form() {
  shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
  if (active == this) active = nullptr;
  if (mainForm == this) mainForm = nullptr;
}

void Form::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  impl_->widget->resize(std::max(width, 1), std::max(height, 1));
  Place();
}

void Form::SetClientSize(int width, int height) { SetBounds(left_, top_, width, height); }

void Form::SetCaption(const std::string& caption) { impl_->widget->setWindowTitle(qt::ToQString(caption)); }

std::string Form::Caption() const { return qt::FromQString(impl_->widget->windowTitle()); }

void Form::SetVisible(bool visible) {
  if (visible)
    Show();
  else
    Hide();
}

void Form::SetBorderless(bool borderless) { impl_->widget->setWindowFlag(Qt::FramelessWindowHint, borderless); }

void Form::SetPlacement(Placement placement) {
  placement_ = placement;
  Place();
}

void Form::Place() {
  QWidget* w = impl_->widget;
  const int ox = ScreenOriginX(), oy = ScreenOriginY();
  switch (placement_) {
    case Placement::Maximized:
      w->setGeometry(ox, oy, LogicalScreenWidth, LogicalScreenHeight);
      break;
    case Placement::ScreenCenter:
      w->move(ox + (LogicalScreenWidth - w->width()) / 2, oy + (LogicalScreenHeight - w->height()) / 2);
      break;
    case Placement::Designed:
      w->move(ox + left_, oy + top_);
      break;
  }
  impl_->widget->FitImage();
}

void Form::SetMainForm() { mainForm = this; }

void Form::Show() {
  QWidget* w = impl_->widget;
  if (w->isHidden()) {
    if (OnShow) RunHandler(OnShow);
    Place();
    w->show();
    shown.push_back(this);
  } else {
    shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
    shown.push_back(this);
  }
  if (QGuiApplication::platformName() != "offscreen") w->raise();  // offscreen has no stacking
  w->activateWindow();
  // The paint is due before the activation runs: a modal window that the activation opens
  // paints the window under it in its loop.
  Invalidate();
  BecomeActive();
}

void Form::Hide() {
  if (modal_) {  // hiding a modal window ends its loop, which hides it
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return;
  }
  if (impl_->widget->isHidden()) return;
  const bool wasActive = active == this;
  HideWidget();
  if (wasActive) ActivateTop();
}

void Form::HideWidget() {
  impl_->widget->hide();
  shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
  if (active == this) active = nullptr;
}

void Form::Close() {
  if (modal_) {
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return;
  }
  if (OnClose) RunHandler(OnClose);
  Hide();
  if (this == mainForm) Terminate();
}

int Form::ShowModal() {
  // A modal window closed while its loop is still on the stack may be shown again: the new
  // showing takes over the old one's blocked windows, and the old loop returns once it is reached.
  const bool reopen = modal_ && modalResult_ != mrNone;
  if (!reopen && (modal_ || !impl_->widget->isHidden())) throw GameError("Cannot make a visible window modal");
  if (reopen) {
    if (OnClose) RunHandler(OnClose);
    HideWidget();
  } else {
    for (Form* f : shown) {
      f->BlockForModal(true);
      blocked_.push_back(f);
    }
  }
  const int showing = ++modalShowing_;
  modal_ = true;
  modalResult_ = mrNone;
  Show();
  while (showing == modalShowing_ && modalResult_ == mrNone && !Terminated()) WaitMessage();
  if (showing != modalShowing_) return mrCancel;  // a newer showing ended the window
  if (modalResult_ == mrNone) modalResult_ = mrCancel;
  const int result = modalResult_;
  if (OnClose) RunHandler(OnClose);
  for (Form* f : blocked_) f->BlockForModal(false);
  blocked_.clear();
  modal_ = false;
  Hide();
  return result;
}

void Form::SetModalResult(int r) { modalResult_ = r; }

bool Form::Active() const { return active == this && overlays == 0; }

bool Form::OnScreen() const {
  const QWindow* w = impl_->widget->windowHandle();
  return w != nullptr && w->isVisible() && w->isExposed();
}

void Form::BecomeActive(bool again) {
  if (active == this && !again) return;
  active = this;
  // Once the program quits no game code runs, not even the activation of a window left showing.
  if (!OnActivate || Terminated()) return;
  activating_ = true;
  RunHandler(OnActivate);
  activating_ = false;
}

void Form::RunPaint() {
  paintPending_ = false;
  if (impl_->widget->isHidden()) return;
  impl_->image.fill(qt::ToQColor(GetColor()));
  qt::MarkDirty(impl_->widget);
  if (OnPaint) RunHandler(OnPaint);
}

void Form::Repaint() {
  RunPaint();
  impl_->widget->repaint();
}

void Form::Invalidate() {
  if (paintPending_) return;
  paintPending_ = true;
  QMetaObject::invokeMethod(
      impl_->widget, [this] { if (paintPending_) RunPaint(); }, Qt::QueuedConnection);
}

Canvas& Form::GetCanvas() { return impl_->canvas; }

void Form::ApplyColor() {}  // the window erases to its colour at every paint

Form* ActiveForm() { return overlays == 0 ? active : nullptr; }

Form* FormOfWidget(QWidget* widget) {
  if (!widget) return nullptr;
  auto* w = dynamic_cast<FormWidget*>(widget->window());
  return w ? w->form : nullptr;
}

std::vector<Form*> ShownForms() { return shown; }

void BeginOverlay() { ++overlays; }

void EndOverlay() {
  // A box raised by the activation itself (its error box included) does not run it again:
  // an activation that fails would otherwise never end.
  if (--overlays == 0 && active && !active->Activating()) active->BecomeActive(true);
}

}  // namespace hv
