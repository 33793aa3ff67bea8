#pragma once
// A caption laid out once and drawn at every paint: the same lines, at the
// same places, as QPainter::drawText(rect, flags, text) draws them, without
// shaping the text again each time. A label keeps one; it lays its text out
// anew only when the text, the font, the rectangle's size, the flags or the
// direction change.

#include <cstdint>
#include <memory>
#include <vector>

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace ui {

class LaidOutText {
 public:
  LaidOutText();
  ~LaidOutText();
  LaidOutText(const LaidOutText&) = delete;
  LaidOutText& operator=(const LaidOutText&) = delete;

  // Draws with the painter's font and pen. The flags are the alignment
  // flags and Qt::TextWordWrap / Qt::TextSingleLine, as drawText takes them.
  void Draw(QPainter& painter, const QRect& rect, int flags, const QString& text);
  // Forgets the layout (the next draw lays the text out again).
  void Clear();

 private:
  bool Matches(const QFont& font, const QRect& rect, int flags, const QString& text,
               Qt::LayoutDirection direction) const;
  void Layout(const QFont& font, const QRect& rect, int flags, const QString& text, Qt::LayoutDirection direction);

  QString text_;
  QFont font_;
  QSize size_;
  int flags_ = 0;
  Qt::LayoutDirection direction_ = Qt::LeftToRight;
  bool valid_ = false;
  bool asDrawn_ = false;  // a text this layout does not copy: drawn by drawText each time
  bool clip_ = false;     // the text reaches out of the rectangle
  std::unique_ptr<QTextLayout> layout_;
  std::vector<QPointF> offsets_;  // each line's place from the rectangle's top left
};

// How many times any caption has been laid out (tests and benchmarks).
std::uint64_t CaptionLayoutsMade();

}  // namespace ui
