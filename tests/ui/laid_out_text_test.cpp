// A caption laid out once paints the pixels drawText paints, and is laid out
// again only when what it depends on changes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/controls.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/laid_out_text.h"

namespace {

// QImage's constructor leaves the pixels uninitialised, so the fill gives two canvases the same
// start; without it they could differ before anything is painted.
QImage Canvas() {
  QImage image(420, 160, QImage::Format_RGB32);
  image.fill(QColor(20, 30, 40));
  return image;
}

TEST(LaidOutText, PaintsWhatDrawTextPaints) {
  const std::vector<ui::Font> fonts = {
      ui::Font{"Arial Narrow", 8, 0, true},
      ui::Font{"Arial", 9, 0, true, false, true},  // underlined, as the ship's log
      ui::Font{"Tahoma", 8},
      ui::Font{"Arial", 8, 11},
      ui::Font{"Courier New", 0, 13},
      ui::Font{"Times New Roman", 12, 0, false, true},
  };
  // The mix covers outer spaces, a tab, both line endings, a long word with few places to break,
  // and a caption of one space. Non-ASCII letters are written as UTF-8 bytes in hex escapes. Such
  // an escape swallows any hex digits after it, so a letter from a to f must not follow one
  // directly.
  const std::vector<std::string> texts = {
      "Sell",
      "Credits:",
      "  Buy all  ",
      "A long description of the place, wrapped over several lines as the screens show their texts.",
      "First line\nSecond line\r\nThird\tline",
      "Supercalifragilisticexpialidocious-and-more",
      "Caf\xC3\xA9 \xE2\x80\xA6 \xC3\x84rger 12,345 Cr",
      " ",
  };
  // Each entry is x, y, width, height. 232x12 and 20x10 are too small for the longer texts, so
  // overflow is compared too. A new rectangle must still fit the 420x160 canvas after the shift by
  // 7, 9 below.
  const std::vector<QRect> rects = {
      {3, 5, 67, 28}, {10, 7, 160, 36}, {0, 0, 232, 12}, {14, 20, 362, 110}, {40, 40, 20, 10}};
  const int horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
  const int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  int compared = 0;
  for (const ui::Font& font : fonts) {
    for (const std::string& text : texts) {
      for (const QRect& rect : rects) {
        for (int h : horizontal) {
          for (int v : vertical) {
            for (int wrap : {0, static_cast<int>(Qt::TextWordWrap)}) {
              const int flags = h | v | wrap;
              const QString caption = QString::fromStdString(text);
              QImage expected = Canvas(), painted = Canvas();
              {
                // The inner scope ends the painter before the image is compared.
                QPainter p(&expected);
                p.setFont(ui::ToQFont(font));
                p.setPen(Qt::white);
                p.drawText(rect, flags, caption);
              }
              // A new object for each combination makes the first Draw start with no layout from
              // the previous one.
              ui::LaidOutText laidOut;
              {
                QPainter p(&painted);
                p.setFont(ui::ToQFont(font));
                p.setPen(Qt::white);
                laidOut.Draw(p, rect, flags, caption);
              }
              // A mismatch leaves the whole test at once, so the message names the combination
              // that failed.
              ASSERT_TRUE(painted == expected)
                  << font.name << " \"" << text << "\" " << rect.width() << "x" << rect.height() << " flags " << flags;
              // Drawn again from the kept layout, elsewhere.
              QImage moved = Canvas(), movedExpected = Canvas();
              // Only the position changes and the size stays the same, so the layout kept from the
              // first Draw still fits.
              const QRect there = rect.translated(7, 9);
              {
                QPainter p(&movedExpected);
                p.setFont(ui::ToQFont(font));
                p.setPen(Qt::yellow);
                p.drawText(there, flags, caption);
              }
              {
                QPainter p(&moved);
                p.setFont(ui::ToQFont(font));
                // The pen differs from the first pass, so a colour kept with the layout would show
                // up as a mismatch.
                p.setPen(Qt::yellow);
                laidOut.Draw(p, there, flags, caption);
              }
              ASSERT_TRUE(moved == movedExpected) << font.name << " \"" << text << "\" moved, flags " << flags;
              ++compared;
            }
          }
        }
      }
    }
  }
  // Fonts, texts, rectangles, horizontal, vertical and wrap choices: 4320 in all. Adding to a list
  // means changing its factor here.
  EXPECT_EQ(compared, 6 * 8 * 5 * 3 * 3 * 2);
}

TEST(LaidOutText, IsLaidOutAgainOnlyWhenTextFontSizeOrFlagsChange) {
  QImage image = Canvas();
  QPainter p(&image);
  p.setFont(ui::ToQFont(ui::Font{}));
  ui::LaidOutText text;
  const QRect rect(0, 0, 100, 20);
  const auto layouts = [] { return ui::CaptionLayoutsMade(); };
  // Counts are taken relative to this value, since layouts made by earlier tests may already be
  // included.
  const std::uint64_t first = layouts();
  text.Draw(p, rect, Qt::AlignLeft, "Trade");
  // Same size at another place: two draws, one layout.
  text.Draw(p, rect.translated(5, 5), Qt::AlignLeft, "Trade");
  EXPECT_EQ(layouts(), first + 1);
  text.Draw(p, rect, Qt::AlignLeft, "Trade menu");
  EXPECT_EQ(layouts(), first + 2);
  text.Draw(p, rect, Qt::AlignRight, "Trade menu");
  EXPECT_EQ(layouts(), first + 3);
  // From here one thing changes per step: first the width, 100 to 90, then the painter's font.
  text.Draw(p, QRect(0, 0, 90, 20), Qt::AlignRight, "Trade menu");
  EXPECT_EQ(layouts(), first + 4);
  p.setFont(ui::ToQFont(ui::Font{.bold = true}));
  text.Draw(p, QRect(0, 0, 90, 20), Qt::AlignRight, "Trade menu");
  EXPECT_EQ(layouts(), first + 5);
}

// A label's repaint costs no layout; a new caption, font or size does, and
// shows at once.
TEST(Labels, AreNotLaidOutAgainOnARepaint) {
  ui::Form form("LabelForm", 200, 100);
  ui::Label label{&form, "Label1", 10, 10, 120, 40, "Buy all"};
  label.SetWordWrap(true);
  form.Show();
  QImage shot(200, 100, QImage::Format_RGB32);
  form.render(&shot);
  // Read after the first render, so the layout that one needs is not counted.
  const std::uint64_t after = ui::CaptionLayoutsMade();
  form.render(&shot);
  form.render(&shot);
  EXPECT_EQ(ui::CaptionLayoutsMade(), after);

  // QImage shares its pixels until one copy is written to, so the next render into shot leaves
  // this copy as it was.
  const QImage before = shot;
  label.SetCaption("Sell all");
  form.render(&shot);
  EXPECT_EQ(ui::CaptionLayoutsMade(), after + 1);
  EXPECT_FALSE(shot == before);

  label.SetWidth(25);  // "Sell all" wraps onto two lines now
  QImage narrow(200, 100, QImage::Format_RGB32);
  form.render(&narrow);
  EXPECT_EQ(ui::CaptionLayoutsMade(), after + 2);
  EXPECT_FALSE(narrow == shot);
  form.Hide();
}

}  // namespace
