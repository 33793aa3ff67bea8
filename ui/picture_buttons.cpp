#include "ui/picture_buttons.h"

namespace ui {

PictureButtons::PictureButtons(HoverVariable hover) : hover_(hover) {}

int PictureButtons::Add(Image& image, std::string normal, std::string highlighted, Label* caption) {
  buttons_.push_back(Entry{&image, std::move(normal), std::move(highlighted), caption});
  const int index = Count();
  image.LoadPicture(buttons_.back().normal);
  image.OnMouseMove = [this, index](int, int) { Hover(index); };
  if (caption) {
    caption->OnMouseMove = [this, index](int, int) { Hover(index); };
    image.SetAccessibleText(caption->Text());
  }
  return index;
}

void PictureButtons::RestoreOver(ControlEvents& background) {
  background.OnMouseMove = [this](int, int) { Restore(); };
}

int PictureButtons::Current() const {
  return std::visit([](auto* variable) { return static_cast<int>(*variable); }, hover_);
}

void PictureButtons::SetCurrent(int index) {
  std::visit([index](auto* variable) { *variable = static_cast<std::remove_pointer_t<decltype(variable)>>(index); },
             hover_);
}

void PictureButtons::ShowNormal(int index) {
  if (index < 1 || index > Count()) return;
  const Entry& entry = buttons_[static_cast<std::size_t>(index - 1)];
  entry.image->LoadPicture(entry.normal);
}

void PictureButtons::Hover(int index) {
  if (index < 1 || index > Count() || Current() == index) return;
  ShowNormal(Current());
  const Entry& entry = buttons_[static_cast<std::size_t>(index - 1)];
  entry.image->LoadPicture(entry.highlighted);
  if (entry.caption) entry.image->SetAccessibleText(entry.caption->Text());
  SetCurrent(index);
}

void PictureButtons::Restore() {
  if (Current() == 0) return;
  ShowNormal(Current());
  SetCurrent(0);
}

}  // namespace ui
