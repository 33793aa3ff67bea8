#include "ui/picture_buttons.h"

#include <map>

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "ui/form.h"
#include "ui/handler.h"

namespace ui {

void AddClick(ControlEvents& control, std::function<void()> click) {
  if (!click) return;
  if (!control.OnClick) {
    control.OnClick = std::move(click);
    return;
  }
  control.OnClick = [first = std::move(control.OnClick), then = std::move(click)] {
    first();
    then();
  };
}

void BindClick(Image& image, Label& caption, std::function<void()> click) {
  image.SetCaptionLabel(&caption);
  AddClick(image, click);
  AddClick(caption, std::move(click));
}

void StandIn(Label& label, Image& picture) {
  label.SetStandsIn(true);
  picture.SetCaptionLabel(&label);
}

// Watches the pointer over the buttons and backgrounds without touching their
// handlers: a move over a button hovers it, a move over a background restores.
class PictureButtons::Watcher : public QObject {
 public:
  explicit Watcher(PictureButtons& owner) : owner_(owner) {}
  void Watch(QWidget& widget, int index) {
    targets_[&widget] = index;
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::Leave)
      return false;
    const auto it = targets_.find(object);
    if (it == targets_.end()) return false;
    const int index = it->second;
    if (type == QEvent::MouseMove) {
      RunHandler([&] { index == 0 ? owner_.Restore() : owner_.Hover(index); });
    } else if (index != 0 && type == QEvent::Leave) {
      RestoreOnceLeft(index);
    } else if (index != 0) {
      RestoreOnceCovered(qobject_cast<QWidget*>(object));
    }
    return false;  // the control's own handler runs as well
  }

 private:
  // The pointer left a part of button `index`: unless it went on to the
  // button's other part (its caption, its picture), the button goes out. A
  // window that opens or closes over the button takes the pointer from it
  // without a move over the screen, so waiting for one would leave it lit.
  void RestoreOnceLeft(int index) {
    QTimer::singleShot(0, this, [this, index] {
      if (owner_.Current() != index || UnderPointer(index)) return;
      RunHandler([&] { owner_.Restore(); });
    });
  }

  bool UnderPointer(int index) const {
    for (const auto& [object, button] : targets_)
      if (button == index && static_cast<const QWidget*>(object)->underMouse()) return true;
    const Label* caption = owner_.ImageOf(index).CaptionLabel();
    return caption && caption->underMouse();
  }

  // A button whose press opens a dialog over its screen goes out: the
  // pointer is on the dialog now, and nothing else would tell the button.
  void RestoreOnceCovered(QWidget* widget) {
    QTimer::singleShot(0, this, [this, watched = QPointer<QWidget>(widget)] {
      const Form* form = nullptr;
      for (QWidget* w = watched; w && !form; w = w->parentWidget()) form = dynamic_cast<const Form*>(w);
      if (form && !AcceptsInput(*form) && owner_.Current() != 0) RunHandler([&] { owner_.Restore(); });
    });
  }

  PictureButtons& owner_;
  std::map<const QObject*, int> targets_;
};

PictureButtons::PictureButtons(HoverVariable hover) : hover_(hover), watcher_(std::make_unique<Watcher>(*this)) {}

PictureButtons::~PictureButtons() = default;

int PictureButtons::Add(Image& image, std::string normal, std::string highlighted, Label* caption) {
  buttons_.push_back(Entry{&image, std::move(normal), std::move(highlighted), {}});
  const int index = Count();
  image.SetTransparent(true);  // the plate sits on its screen, not on the corners of its picture
  image.LoadPicture(buttons_.back().normal);
  watcher_->Watch(image, index);
  if (caption) {
    watcher_->Watch(*caption, index);
    image.SetCaptionLabel(caption);
  }
  return index;
}

void PictureButtons::SetClick(int index, std::function<void()> click) {
  Image& image = *At(index).image;
  if (Label* caption = image.CaptionLabel()) {
    BindClick(image, *caption, std::move(click));
  } else {
    AddClick(image, std::move(click));
  }
}

void PictureButtons::RestoreOver(ControlEvents& background) { watcher_->Watch(background.Widget(), 0); }

int PictureButtons::Current() const {
  return std::visit([](auto* variable) { return static_cast<int>(*variable); }, hover_);
}

void PictureButtons::SetCurrent(int index) {
  std::visit([index](auto* variable) { *variable = static_cast<std::remove_pointer_t<decltype(variable)>>(index); },
             hover_);
}

const std::string& PictureButtons::RestingPicture(int index) {
  const Entry& entry = At(index);
  if (index != selected_) return entry.normal;
  return entry.selected.empty() ? entry.highlighted : entry.selected;
}

void PictureButtons::ShowNormal(int index) {
  if (index < 1 || index > Count()) return;
  At(index).image->LoadPicture(RestingPicture(index));
}

void PictureButtons::Hover(int index) {
  if (index < 1 || index > Count() || Current() == index) return;
  ShowNormal(Current());
  if (index != selected_) At(index).image->LoadPicture(At(index).highlighted);
  SetCurrent(index);
}

void PictureButtons::Restore() {
  if (Current() == 0) return;
  ShowNormal(Current());
  SetCurrent(0);
}

void PictureButtons::SetPictures(int index, std::string normal, std::string highlighted) {
  if (index < 1 || index > Count()) return;
  Entry& entry = At(index);
  entry.normal = std::move(normal);
  entry.highlighted = std::move(highlighted);
  if (index == Current() && index != selected_) {
    entry.image->LoadPicture(entry.highlighted);
  } else {
    ShowNormal(index);
  }
}

void PictureButtons::SetSelectedPicture(int index, std::string selected) {
  if (index < 1 || index > Count()) return;
  At(index).selected = std::move(selected);
  if (index == selected_) ShowNormal(index);
}

void PictureButtons::Select(int index) {
  if (index < 0 || index > Count() || index == selected_) return;
  const int before = std::exchange(selected_, index);
  if (before != 0) {
    // The button left behind shows what the pointer says of it.
    if (before == Current()) {
      At(before).image->LoadPicture(At(before).highlighted);
    } else {
      ShowNormal(before);
    }
  }
  ShowNormal(index);
}

}  // namespace ui
