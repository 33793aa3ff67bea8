#pragma once
// The see-through background of a transparent picture: the colour of its
// bottom-left pixel, the key, keyed out where it reaches the picture's edge.
//
// A lossless picture (.bmp, .png) keys exactly that colour. A JPEG stores its
// flat background with a little compression noise, so there every pixel within
// kJpegKeyTolerance of the key is see-through, and a band of twice that fades
// in, which keeps glows and anti-aliased outlines soft. Only the background
// reached from the edge is keyed: a dark part inside a figure, fenced off by
// its lighter outline, stays.
//
// The art draws every picture the game shows transparent on one flat colour
// at its corners, so the key survives the compression.

#include <string_view>

#include <QImage>

namespace ui {

// The most a JPEG's background strays from its key in any colour channel.
inline constexpr int kJpegKeyTolerance = 14;

// The tolerance the picture file's format needs: 0 for lossless formats.
int KeyTolerance(std::string_view fileName);

// The picture with its background see-through, premultiplied ARGB.
QImage KeyedOut(const QImage& picture, int tolerance);

}  // namespace ui
