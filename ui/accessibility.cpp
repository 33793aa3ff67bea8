#include "ui/accessibility.h"

#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/handler.h"

namespace ui {

namespace {

bool Silent(const QWidget* widget) {
  if (auto* image = dynamic_cast<const Image*>(widget)) return image->AccessibleText().empty();
  if (auto* label = dynamic_cast<const Label*>(widget)) return label->IsCaption() || label->Text().empty();
  return dynamic_cast<const Shape*>(widget) != nullptr;
}

std::vector<QWidget*> SpokenChildren(const QWidget* parent) {
  std::vector<QWidget*> spoken;
  for (QObject* object : parent->children())
    if (auto* widget = qobject_cast<QWidget*>(object); widget && !widget->isWindow() && !Silent(widget))
      spoken.push_back(widget);
  return spoken;
}

const Form* FormOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (auto* form = dynamic_cast<const Form*>(w)) return form;
  return nullptr;
}

// Forms and panels: only the controls that are read.
class ContainerInterface : public QAccessibleWidget {
 public:
  ContainerInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
  int childCount() const override { return static_cast<int>(SpokenChildren(widget()).size()); }
  QAccessibleInterface* child(int index) const override {
    const auto spoken = SpokenChildren(widget());
    if (index < 0 || index >= static_cast<int>(spoken.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(spoken[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    const auto spoken = SpokenChildren(widget());
    for (std::size_t i = 0; i < spoken.size(); ++i)
      if (spoken[i] == child->object()) return static_cast<int>(i);
    return -1;
  }
};

class LabelInterface : public QAccessibleWidget {
 public:
  explicit LabelInterface(Label* label) : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QString::fromStdString(label_->Text());
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }

 private:
  Label* label_;
};

// A picture button or a speed button: pressing it is clicking it, only where
// the player could click it now.
class ButtonInterface : public QAccessibleWidget {
 public:
  ButtonInterface(QWidget* widget, ControlEvents* control)
      : QAccessibleWidget(widget, QAccessible::Button), control_(control) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      if (auto* image = dynamic_cast<Image*>(widget())) return QString::fromStdString(image->AccessibleText());
      if (auto* button = dynamic_cast<SpeedButton*>(widget()))
        return QString::fromStdString(DisplayedCaption(button->Caption()));
    }
    return QAccessibleWidget::text(t);
  }
  // A picture that lost its name is decoration again.
  QAccessible::Role role() const override { return Silent(widget()) ? QAccessible::Graphic : QAccessible::Button; }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QStringList actionNames() const override { return Silent(widget()) ? QStringList() : QStringList{pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || Silent(widget())) return;
    const Form* form = FormOf(widget());
    if (!widget()->isVisible() || !widget()->isEnabled() || (form && !AcceptsInput(*form))) return;
    if (control_->OnClick) RunHandler([this] { control_->OnClick(); });
  }

 private:
  ControlEvents* control_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (dynamic_cast<Form*>(widget)) return new ContainerInterface(widget, QAccessible::Window);
  if (dynamic_cast<Panel*>(widget)) return new ContainerInterface(widget, QAccessible::Pane);
  if (auto* label = dynamic_cast<Label*>(widget)) return new LabelInterface(label);
  if (auto* image = dynamic_cast<Image*>(widget)) return new ButtonInterface(widget, image);
  if (auto* button = dynamic_cast<SpeedButton*>(widget)) return new ButtonInterface(widget, button);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&Factory);
}

}  // namespace ui
