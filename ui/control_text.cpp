/*
 * Prepares text for display: alignment choices become Qt flags, long lines are cut to a pixel
 * width, and shortcut ampersands are dropped. Nothing is kept between calls. Widths hold only for
 * the font whose metrics are passed in.
 */
#include "ui/control_text.h"

#include <cstddef>
#include <string>

namespace ui {

using controls_detail::Q;

namespace controls_detail {

int AlignFlags(Alignment alignment, Layout layout) {
  int flags = alignment == Alignment::Left    ? Qt::AlignLeft
              : alignment == Alignment::Right ? Qt::AlignRight
                                              : Qt::AlignHCenter;
  flags |= layout == Layout::Top ? Qt::AlignTop : layout == Layout::Bottom ? Qt::AlignBottom : Qt::AlignVCenter;
  return flags;
}

}  // namespace controls_detail

std::string ShortenedAtWord(const std::string& text, const QFontMetrics& metrics, int width) {
  const QString whole = Q(text);
  if (metrics.horizontalAdvance(whole) <= width) return text;
  const QString ellipsis = QStringLiteral("\u2026");
  // The longest run of whole words that fits with the ellipsis; the spaces
  // and separators before the cut go with it ("Surplus of -" is "Surplus of…").
  for (qsizetype cut = whole.lastIndexOf(' '); cut > 0; cut = whole.lastIndexOf(' ', cut - 1)) {
    QString head = whole.left(cut);
    while (!head.isEmpty() && QStringLiteral(" -:,;").contains(head.back())) head.chop(1);
    // A head made only of separators is passed over, or a bare ellipsis would be returned.
    if (!head.isEmpty() && metrics.horizontalAdvance(head + ellipsis) <= width) return (head + ellipsis).toStdString();
  }
  // Reached when no cut at a space fits, as with one long word.
  return metrics.elidedText(whole, Qt::ElideRight, width).toStdString();
}

std::string DisplayedCaption(std::string_view caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      shown += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      shown += '&';
      // Skips the pair's second "&": "A && B" gives "A & B", "&Save" gives "Save".
      ++i;
    }
  }
  return shown;
}

}  // namespace ui
