#pragma once
// How the controls set out their texts: the alignment and upright layout of a
// text in its bounds, the caption as shown (shortcut marks taken out) and a
// line shortened to fit.

#include <string>
#include <string_view>

#include <QFontMetrics>
#include <QString>

namespace ui {

enum class Alignment { Left, Right, Center };
enum class Layout { Top, Center, Bottom };

// The text a caption shows: "&&" is one "&", a single "&" marks a shortcut
// letter and is not shown.
std::string DisplayedCaption(std::string_view caption);

// The text as it fits into `width` pixels on one line: whole, or cut after the
// last word that fits, with "…"; a first word too long is cut inside.
std::string ShortenedAtWord(const std::string& text, const QFontMetrics& metrics, int width);

// What the controls' own files share.
namespace controls_detail {

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The Qt alignment flags of a text set out by alignment and layout.
int AlignFlags(Alignment alignment, Layout layout);

}  // namespace controls_detail
}  // namespace ui
