#include "ui/label.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QFontMetrics>
#include <QPainter>

#include "ui/control_text.h"
#include "ui/image.h"

namespace ui {

using controls_detail::AlignFlags;
using controls_detail::Q;

namespace {
// What a label paints: a stand-in keeps a rim wide enough to cover what a
// picture draws inside its edge.
QRect PaintedArea(const QRect& rect, bool standsIn) {
  constexpr int kRim = 2;
  return standsIn ? rect.adjusted(kRim, kRim, -kRim, -kRim) : rect;
}
}  // namespace

Label::Label(QWidget* parent, const char* name, int left, int top, int width, int height, std::string caption)
    : Control<QWidget>(parent, name, left, top, width, height) {
  SetCaption(std::move(caption));
}

Label::~Label() {
  if (captionOf_) captionOf_->caption_ = nullptr;
}

bool Label::IsCaption() const { return captionOf_ != nullptr && !captionOf_->isHidden(); }

void Label::SetCaption(std::string caption) {
  if (caption == caption_) return;  // nothing to show anew
  caption_ = std::move(caption);
  Refresh();
}

void Label::Refresh() {
  std::string shown = showAccelChar_ ? DisplayedCaption(caption_) : caption_;
  if (shown == shown_) return;
  shown_ = std::move(shown);
  setAccessibleName(Q(shown_));
  TextChanged();
}

void Label::TextChanged() {
  paintedValid_ = false;
  update();
}

std::string Label::PaintedText() const {
  return wordEllipsis_ && !wordWrap_ ? ShortenedAtWord(shown_, QFontMetrics(font_.Face()), width() - 2 * margin_)
                                     : shown_;
}

// Shortened (when the label shortens) once per change of text, font or width.
const QString& Label::PaintedQText() const {
  if (!paintedValid_) {
    painted_ = Q(PaintedText());
    paintedValid_ = true;
  }
  return painted_;
}

void Label::resizeEvent(QResizeEvent*) { paintedValid_ = false; }

void Label::SetFont(const Font& font) {
  if (font_.Set(font)) TextChanged();
}
void Label::SetFontColor(Color color) {
  if (font_.SetColor(color)) update();
}
void Label::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  update();
}
void Label::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  setAttribute(Qt::WA_OpaquePaintEvent, !transparent_ && !standsIn_);  // a coloured label hides what lies beneath
  update();
}
void Label::SetStandsIn(bool standsIn) {
  standsIn_ = standsIn;
  if (standsIn_) SetTransparent(false);
  setAttribute(Qt::WA_OpaquePaintEvent, !transparent_ && !standsIn_);  // the rim shows the picture
  update();
}
void Label::SetAlignment(Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  update();
}
void Label::SetLayout(Layout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  update();
}
void Label::SetWordWrap(bool wrap) {
  if (wrap == wordWrap_) return;
  wordWrap_ = wrap;
  TextChanged();
}
void Label::SetWordEllipsis(bool shorten) {
  if (shorten == wordEllipsis_) return;
  wordEllipsis_ = shorten;
  TextChanged();
}
void Label::SetShowAccelChar(bool show) {
  if (show == showAccelChar_) return;
  showAccelChar_ = show;
  Refresh();
}
void Label::SetMargin(int pixels) {
  pixels = std::max(0, pixels);
  if (pixels == margin_) return;
  margin_ = pixels;
  TextChanged();
}
void Label::SetEnabled(bool enabled) { setEnabled(enabled); }  // the change repaints

void Label::paintEvent(QPaintEvent*) {
  if (transparent_ && shown_.empty()) return;  // nothing to paint
  QPainter p(this);
  const QRect area = PaintedArea(rect(), standsIn_);
  if (!transparent_) p.fillRect(area, color_.ToQColor());
  if (standsIn_) {
    QColor frame = font_.TextColor().ToQColor();
    frame.setAlpha(128);
    p.setPen(frame);
    p.drawRect(area.adjusted(0, 0, -1, -1));
  }
  if (shown_.empty()) return;
  p.setFont(font_.Face());
  p.setPen(isEnabled() ? font_.TextColor().ToQColor() : QColor(128, 128, 128));
  int flags = AlignFlags(alignment_, layout_);
  if (wordWrap_) flags |= Qt::TextWordWrap;
  // A strip's two lines keep its whole height; a margin keeps clear of end caps.
  // A stand-in's text keeps inside its rim, clear of the picture's edge.
  laidOut_.Draw(p, TextArea(), flags, PaintedQText());
}

QRect Label::TextArea() const { return PaintedArea(rect(), standsIn_).adjusted(margin_, 0, -margin_, 0); }

}  // namespace ui
