#pragma once
// A label: a caption of plain text, on its own or lying over a picture.

#include <string>

#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/control_text.h"
#include "ui/font.h"
#include "ui/laid_out_text.h"

namespace ui {

class Image;

// Plain text, never rich text. Transparent by default, so a caption can lie
// over a picture.
class Label : public Control<QWidget> {
 public:
  Label(QWidget* parent, const char* name, int left, int top, int width, int height, std::string caption = {});
  ~Label() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // The text as the player sees it (and a screen reader reads it), whole.
  const std::string& Text() const { return shown_; }
  // The text painted: Text(), shortened at a word to fit when the label
  // shortens its text.
  std::string PaintedText() const;
  const Font& GetFont() const { return font_.AsSet(); }
  void SetFont(const Font& font);
  void SetFontColor(Color color);
  void SetColor(Color color);  // background, shown when not transparent
  void SetTransparent(bool transparent);
  void SetAlignment(Alignment alignment);
  void SetLayout(Layout layout);
  void SetWordWrap(bool wrap);
  // A one-line text too long for the label ends at the last word that fits,
  // with "…" (a single word longer than the label is cut where it must be).
  void SetWordEllipsis(bool shorten);
  void SetShowAccelChar(bool show);
  // Keeps the text this many pixels clear of the left and right edges (a
  // caption clear of its plate's end caps).
  void SetMargin(int pixels);
  void SetEnabled(bool enabled) override;
  // The caption of a picture button: the picture carries its text for screen
  // readers while the picture is not hidden.
  bool IsCaption() const;
  // A label standing in for the picture under it (see ui::StandIn): it paints
  // its colour over the picture inside a rim of the picture's own edge, which
  // keeps the picture's highlight and focus mark in sight, and a thin frame
  // in its text colour, so it reads as the button it stands for.
  void SetStandsIn(bool standsIn);
  bool StandsIn() const { return standsIn_; }
  // Where the text is drawn: inside a stand-in's rim and clear of the margins.
  QRect TextArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class Image;
  void Refresh();
  void TextChanged();
  const QString& PaintedQText() const;
  Image* captionOf_ = nullptr;
  std::string caption_, shown_;
  // The painted text and its layout, kept from paint to paint.
  mutable QString painted_;
  mutable bool paintedValid_ = false;
  LaidOutText laidOut_;
  ControlFont font_;
  Color color_ = colors::Black;
  bool transparent_ = true, wordWrap_ = false, showAccelChar_ = true, wordEllipsis_ = false, standsIn_ = false;
  int margin_ = 0;
  Alignment alignment_ = Alignment::Left;
  Layout layout_ = Layout::Top;
};

}  // namespace ui
