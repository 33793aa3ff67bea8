#pragma once
// The controls the game's forms are made of. Each is created with its parent
// (the form or a panel), its name and its bounds:
//
//   ui::Image ContinueButton{this, "ContinueButton", 84, 395, 160, 40};
//   ui::Label ContinueLabel{this, "ContinueLabel", 84, 395, 160, 40};

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/laid_out_text.h"

namespace ui {

enum class Alignment { Left, Right, Center };
enum class Layout { Top, Center, Bottom };

// The text a caption shows: "&&" is one "&", a single "&" marks a shortcut
// letter and is not shown.
std::string DisplayedCaption(std::string_view caption);

// The text as it fits into `width` pixels on one line: whole, or cut after the
// last word that fits, with "…"; a first word too long is cut inside.
std::string ShortenedAtWord(const std::string& text, const QFontMetrics& metrics, int width);

class Label;

// A picture loaded by file name from the data folder.
class Image : public Control<QWidget> {
 public:
  Image(QWidget* parent, const char* name, int left, int top, int width, int height);
  ~Image() override;

  // Loads the picture by file name (letter case does not matter). A missing
  // or damaged file shows a placeholder and is named once on standard error.
  // A picture not decoded yet, loaded while the image is not on screen, is
  // decoded at its first paint (a missing file is still named at once), so
  // that the screens not shown cost no decoding.
  void LoadPicture(std::string_view fileName);
  // Takes the picture of another image (no file is read).
  void AssignPicture(const Image& other);
  void ClearPicture();
  const std::string& PictureName() const { return pictureName_; }
  bool HasPicture() const { return pending_ || released_ || !picture_.isNull(); }
  bool PictureMissing() const { return missing_; }
  // Whether the picture waits for its first paint to be decoded.
  bool PictureDecodePending() const { return pending_; }
  const QImage& Picture() const;

  // Stretch scales the picture to the control; Proportional keeps its shape;
  // Center centres an unscaled one; Transparent makes the picture's background,
  // its bottom-left colour, see-through (picture_key.h). An image without a
  // picture is see-through.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  void SetProportional(bool proportional);
  void SetCenter(bool center);
  void SetTransparent(bool transparent);
  // A picture shown stretched to another size for good (the backdrop) may
  // keep its painted copy alone: its decoded original then leaves the image
  // and the picture store once the copy is made, and is decoded again only
  // when the image changes size.
  void SetKeepsOriginal(bool keeps);
  // A stretched picture that overflows its parent (the backdrop covering a
  // window of another shape) may keep only the part of its painted copy that
  // lies inside the parent: the pixels nobody sees are not held. It is made
  // again when the image moves or changes size.
  void SetCropsToParent(bool crops);
  // A picture shown large for the whole run (the backdrop) may keep its
  // scaled copy in three bytes a pixel when it has no see-through pixels: a
  // quarter less memory, for a paint that converts the pixels as it copies.
  void SetCompactCopy(bool compact);
  // Lets the decoded picture and its painted copy go while the image is not
  // on screen: the picture waits, as a new one does, to be decoded at its
  // next paint (the form's showing decodes it ahead). A missing picture and
  // an image without one are left as they are.
  void ReleasePicture();
  // The bytes of what the image paints from (tests and benchmarks).
  qsizetype PaintedCopyBytes() const { return prepared_.sizeInBytes(); }

  // A picture with a name is a button to a screen reader, named by it;
  // a picture without one stays silent. The caption lying on the picture
  // names it while it is not hidden (and is not read a second time);
  // SetAccessibleText names a picture button that has no caption label, or
  // whose caption is empty or hidden.
  void SetCaptionLabel(Label* caption);
  Label* CaptionLabel() const { return caption_; }
  void SetAccessibleText(std::string_view text);
  std::string AccessibleText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void Prepare();
  void PrepareImage();
  void PrepareScaledImage();
  QPoint PaintedAt() const;
  // The part of the control that shows: all of it, or what lies inside its
  // parent when it crops to it.
  QRect ShownPart() const;
  void CropToShownPart();
  bool CropIsCurrent() const;
  void UpdateOpacity();
  void DecodePending() const;
  void ReleaseOriginalForCopy();
  void ReleaseOriginalForKeyedCopy();
  // A see-through picture's keyed copy when the store has made it already.
  QImage KeyedCopyMade(std::string_view name) const;
  // The size a stretched picture is painted at whatever its own size, which a
  // prefetch can scale to ahead; invalid for every other picture.
  QSize PrefetchScaledSize() const;
  friend void PrefetchPendingPictures(const QWidget& root);
  mutable QImage picture_;        // as decoded
  mutable bool pending_ = false;  // found on disk, decoded at the first paint
  bool keepsOriginal_ = true;
  mutable bool released_ = false;  // the original let go for its painted or keyed copy; decoded again on need
  QImage prepared_;                // scaled or masked for painting
  bool cropsToParent_ = false;
  bool compactCopy_ = false;
  QPoint croppedAt_;    // where the cropped copy lies in the control
  QSize preparedSize_;  // the control's size and shown part the copy was made for
  QRect preparedShown_;
  std::string pictureName_;
  mutable bool missing_ = false;
  bool stretch_ = false, proportional_ = false, center_ = false, transparent_ = false;
  friend class Label;
  Label* caption_ = nullptr;
};

// Told of every LoadPicture call, in order (tests check the order of hover swaps).
using PictureLoadObserver = void (*)(const Image& image, std::string_view fileName);
void SetPictureLoadObserver(PictureLoadObserver observer);

// Starts decoding, on the picture store's workers, every picture still waiting
// for its first paint in the images that show when this widget does.
void PrefetchPendingPictures(const QWidget& root);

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
  const Font& GetFont() const { return font_.Designed(); }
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

// One row of a table of texts (a good, its price, its stock, the units in the
// hold), drawn by one control: each cell at its own place in the row and with
// its own alignment, centred upright, all in one font; "&" is shown as is.
// A click anywhere on the row is the row's. A screen reader reads the row as
// one item: its cells that are not blank, in order, with ", " between them,
// each after its column's spoken name where it has one ("price $ 92").
class TableRow : public Control<QWidget> {
 public:
  struct Cell {
    int left = 0;  // in the row
    int width = 0;
    Alignment alignment = Alignment::Left;
    const char* column = nullptr;  // the column's name as a reader hears it
  };
  TableRow(QWidget* parent, const char* name, int left, int top, int width, int height, const std::vector<Cell>& cells);
  ~TableRow() override;

  int CellCount() const { return static_cast<int>(cells_.size()); }
  // Cell 0 first; a number outside the row throws std::out_of_range.
  const std::string& Text(int cell) const;
  // Only a changed text repaints, and only its cell.
  void SetText(int cell, std::string text);
  std::string Reading() const;
  const Font& GetFont() const { return font_.Designed(); }
  void SetFont(const Font& font);
  void SetFontColor(Color color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct CellState;
  CellState& At(int cell) const;
  QRect Bounds(const CellState& cell) const;
  std::vector<std::unique_ptr<CellState>> cells_;
  ControlFont font_;
};

enum class Bevel { None, Raised, Lowered };

// A container: children move, show and hide with it.
class Panel : public Control<QWidget> {
 public:
  Panel(QWidget* parent, const char* name, int left, int top, int width, int height);
  void SetColor(Color color);
  void SetTransparent(bool transparent);  // no background of its own
  void SetBevel(Bevel outer);
  void SetCaption(std::string caption);
  void SetFont(const Font& font);
  void SetBorderColor(Color color);  // a 1-pixel border (group boxes and framed panels)

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Color color_ = colors::Black;
  bool transparent_ = false;
  Bevel bevel_ = Bevel::None;
  std::string caption_;
  ControlFont font_;
  QString shownCaption_;
  LaidOutText laidOut_;
  bool border_ = false;
  Color borderColor_ = colors::Gray;
};

// A panel with a caption at its top edge.
class GroupBox : public Panel {
 public:
  GroupBox(QWidget* parent, const char* name, int left, int top, int width, int height, std::string caption = {});
};

enum class ShapeKind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

class Shape : public Control<QWidget> {
 public:
  Shape(QWidget* parent, const char* name, int left, int top, int width, int height,
        ShapeKind kind = ShapeKind::Rectangle);
  void SetKind(ShapeKind kind);
  void SetBrushColor(Color color);
  Color BrushColor() const { return brush_; }
  void SetBrushClear(bool clear);  // only the outline is drawn
  void SetPen(Color color, int width = 1);
  // The figure is drawn this many pixels inside the bounds, which still take
  // the clicks (a ring round a map picture that leaves its name free).
  void SetInset(int pixels);
  // An ellipse or circle drawn as an arc only: from `startDegrees` (0 at three
  // o'clock, counter-clockwise) over `spanDegrees`; a span of 0 or 360 draws
  // it whole.
  void SetArc(int startDegrees, int spanDegrees);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Changed();
  bool Smooth() const;
  void Draw(QPainter& painter) const;

  ShapeKind kind_;
  Color brush_ = colors::White, pen_ = colors::Black;
  int penWidth_ = 1, inset_ = 0, arcStart_ = 0, arcSpan_ = 0;
  bool brushClear_ = false;
  QImage drawn_;  // a small smoothed figure as it was last drawn
};

// A flat button drawn by the game: a caption, or an invisible hot spot when it
// has none and is transparent.
class SpeedButton : public Control<QWidget> {
 public:
  SpeedButton(QWidget* parent, const char* name, int left, int top, int width, int height, std::string caption = {});
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // A screen reader names the button by its caption, or by this text when it
  // is given (an arrow named by what it does); a button with neither stays
  // silent (a hot spot without a face).
  void SetAccessibleText(std::string_view text);
  std::string AccessibleText() const;
  void SetFont(const Font& font);
  void SetFontColor(Color color);
  void SetFlat(bool flat);
  void SetTransparent(bool transparent);
  void SetEnabled(bool enabled) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Refresh();
  std::string caption_, accessibleText_;
  ControlFont font_;
  QString shownCaption_;
  LaidOutText laidOut_;
  bool flat_ = true, transparent_ = false, hot_ = false;
};

// A push button that takes the keyboard focus (Enter and Space press it).
class Button : public Control<QPushButton> {
 public:
  Button(QWidget* parent, const char* name, int left, int top, int width, int height, std::string caption = {});
  std::string Caption() const;
  void SetCaption(std::string_view caption);
  void SetFont(const Font& font);

 protected:
  bool ClicksOnMouseRelease() const override { return false; }
  void keyPressEvent(QKeyEvent* event) override;
};

// A one-line edit box.
class Edit : public Control<QLineEdit> {
 public:
  Edit(QWidget* parent, const char* name, int left, int top, int width, int height, std::string text = {});
  std::string Text() const;
  // Raises OnChange like typing does; the text already shown is left alone
  // (caret and all).
  void SetText(std::string_view text);
  void SetMaxLength(int length);  // 0: no limit
  // The name a screen reader gives the box (what it asks for).
  void SetAccessibleText(std::string_view text);
  void SetFont(const Font& font);
  void SetColors(Color text, Color background);
  std::function<void()> OnChange;
};

// A read-only log of coloured lines (the combat log): Clear, then add lines
// each in its colour.
class Memo : public Control<QTextEdit> {
 public:
  Memo(QWidget* parent, const char* name, int left, int top, int width, int height);
  void Clear();
  void AddLine(std::string_view text, Color color = colors::White);
  int LineCount() const;
  std::string Line(int index) const;
  Color LineColor(int index) const;
  void SetFont(const Font& font);
  void SetBackground(Color color);
  // Whether adding a line scrolls to it (on by default).
  void SetFollowNewest(bool follow) { followNewest_ = follow; }

 private:
  bool followNewest_ = true;
  int lines_ = 0;
};

}  // namespace ui
