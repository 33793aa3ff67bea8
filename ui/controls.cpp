#include "ui/controls.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "ui/handler.h"
#include "ui/keyboard_focus.h"
#include "ui/picture_store.h"

namespace ui {

namespace {
PictureLoadObserver loadObserver = nullptr;

// What a label paints: a stand-in keeps a rim wide enough to cover what a
// picture draws inside its edge.
QRect PaintedArea(const QRect& rect, bool standsIn) {
  constexpr int kRim = 2;
  return standsIn ? rect.adjusted(kRim, kRim, -kRim, -kRim) : rect;
}

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int AlignFlags(Alignment alignment, Layout layout) {
  int flags = alignment == Alignment::Left    ? Qt::AlignLeft
              : alignment == Alignment::Right ? Qt::AlignRight
                                              : Qt::AlignHCenter;
  flags |= layout == Layout::Top ? Qt::AlignTop : layout == Layout::Bottom ? Qt::AlignBottom : Qt::AlignVCenter;
  return flags;
}

// A picture drawn into the part of a widget that shows: one rectangle at a
// time, so that each is a plain copy of pixels. Drawn through a clip of many
// rectangles at once (a background with opaque controls over it) the painter
// goes pixel run by pixel run, several times slower.
void DrawClippedToRegion(QPainter& p, const QRegion& region, QPoint at, const QImage& picture) {
  if (region.rectCount() <= 1) {
    p.drawImage(at, picture);
    return;
  }
  const QRect pictureArea(at, picture.size());
  for (const QRect& part : region) {
    const QRect shown = part & pictureArea;
    if (shown.isEmpty()) continue;
    p.setClipRect(shown);
    p.drawImage(shown.topLeft(), picture, shown.translated(-at));
  }
}

void DrawPlaceholder(QPainter& p, const QRect& r, const std::string& name) {
  p.fillRect(r, QColor(70, 0, 50));
  p.setPen(QPen(QColor(255, 60, 200), 1));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
  QFont f = ToQFont(Font{"Tahoma", 7});
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(name));
}
}  // namespace

void SetPictureLoadObserver(PictureLoadObserver observer) { loadObserver = observer; }

void PrefetchPendingPictures(const QWidget& root) {
  std::vector<PictureStore::Request> requests;
  // Depth first; what is hidden, and all it holds, does not show and is passed over.
  const auto collect = [&requests](const auto& self, const QObject& parent) -> void {
    for (const QObject* child : parent.children()) {
      if (!child->isWidgetType()) continue;
      const auto* widget = static_cast<const QWidget*>(child);
      if (widget->isHidden()) continue;
      if (const auto* image = dynamic_cast<const Image*>(widget); image && image->PictureDecodePending())
        requests.push_back(
            {image->PictureName(), image->PrefetchScaledSize(), image->transparent_, image->compactCopy_});
      self(self, *widget);
    }
  };
  collect(collect, root);
  PictureStore::Instance().Prefetch(requests);
}

std::string ShortenedAtWord(const std::string& text, const QFontMetrics& metrics, int width) {
  const QString whole = Q(text);
  if (metrics.horizontalAdvance(whole) <= width) return text;
  const QString ellipsis = QStringLiteral("\u2026");
  // The longest run of whole words that fits with the ellipsis; the spaces
  // and separators before the cut go with it ("Surplus of -" is "Surplus of…").
  for (qsizetype cut = whole.lastIndexOf(' '); cut > 0; cut = whole.lastIndexOf(' ', cut - 1)) {
    QString head = whole.left(cut);
    while (!head.isEmpty() && QStringLiteral(" -:,;").contains(head.back())) head.chop(1);
    if (!head.isEmpty() && metrics.horizontalAdvance(head + ellipsis) <= width) return (head + ellipsis).toStdString();
  }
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
      ++i;
    }
  }
  return shown;
}

// ---- Image

Image::Image(QWidget* parent, const char* name, int left, int top, int width, int height)
    : Control<QWidget>(parent, name, left, top, width, height) {}

void Image::LoadPicture(std::string_view fileName) {
  if (loadObserver) loadObserver(*this, fileName);
  PictureStore& store = PictureStore::Instance();
  QImage picture = store.Cached(fileName);
  // A see-through picture paints from its keyed copy alone.
  const bool keyedOnly = picture.isNull() && !KeyedCopyMade(fileName).isNull();
  bool pending = false, missing = false;
  if (picture.isNull() && !keyedOnly) {
    if (isVisible()) {
      picture = store.Get(fileName);
      missing = picture.isNull();
    } else {
      pending = store.Locate(fileName);
      missing = !pending;
    }
  }
  // The picture shown already: nothing to prepare or paint again.
  if (fileName == pictureName_ && pending == pending_ && missing == missing_ && keyedOnly == released_ &&
      picture.cacheKey() == picture_.cacheKey())
    return;
  pictureName_ = std::string(fileName);
  picture_ = std::move(picture);
  pending_ = pending;
  released_ = keyedOnly;
  missing_ = missing;
  Prepare();
}

void Image::AssignPicture(const Image& other) {
  pictureName_ = other.pictureName_;
  picture_ = other.picture_;
  pending_ = other.pending_;
  released_ = other.released_;
  missing_ = other.missing_;
  Prepare();
}

void Image::ClearPicture() {
  pictureName_.clear();
  picture_ = QImage();
  pending_ = released_ = false;
  missing_ = false;
  Prepare();
}

void Image::ReleasePicture() {
  if (pictureName_.empty() || missing_ || pending_) return;
  if (picture_.isNull() && prepared_.isNull()) return;
  picture_ = QImage();
  prepared_ = QImage();
  pending_ = true;
  released_ = false;
}

void Image::DecodePending() const {
  if (!pending_ && !released_) return;
  pending_ = released_ = false;
  picture_ = PictureStore::Instance().Get(pictureName_);
  missing_ = picture_.isNull();
}

const QImage& Image::Picture() const {
  DecodePending();
  return picture_;
}

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  Prepare();
}
void Image::SetProportional(bool proportional) {
  proportional_ = proportional;
  Prepare();
}
void Image::SetCenter(bool center) {
  center_ = center;
  UpdateOpacity();
  update();
}
void Image::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Prepare();
}
void Image::SetKeepsOriginal(bool keeps) {
  keepsOriginal_ = keeps;
  Prepare();
}

void Image::SetCompactCopy(bool compact) {
  compactCopy_ = compact;
  Prepare();
}

void Image::SetCropsToParent(bool crops) {
  cropsToParent_ = crops;
  Prepare();
}

void Image::SetAccessibleText(std::string_view text) {
  // The same name again tells a screen reader nothing: no change is sent.
  if (const QString name = Q(text); name != accessibleName()) setAccessibleName(name);
}

// A picture and its caption forget each other whichever goes first.
Image::~Image() { SetCaptionLabel(nullptr); }

void Image::SetCaptionLabel(Label* caption) {
  if (caption_) caption_->captionOf_ = nullptr;
  caption_ = caption;
  if (!caption_) return;
  if (caption_->captionOf_ && caption_->captionOf_ != this) caption_->captionOf_->caption_ = nullptr;
  caption_->captionOf_ = this;
}

bool Label::IsCaption() const { return captionOf_ != nullptr && !captionOf_->isHidden(); }

std::string Image::AccessibleText() const {
  return caption_ && !caption_->isHidden() && !caption_->Text().empty() ? caption_->Text()
                                                                        : accessibleName().toStdString();
}

void Image::resizeEvent(QResizeEvent*) {
  if ((stretch_ || proportional_) && !CropIsCurrent()) Prepare();
  UpdateOpacity();
}

void Image::moveEvent(QMoveEvent*) {
  if (cropsToParent_ && !prepared_.isNull() && !CropIsCurrent()) Prepare();
}

// A move and a resize together (the backdrop placed anew) make the cropped
// copy once.
bool Image::CropIsCurrent() const {
  return cropsToParent_ && !prepared_.isNull() && preparedSize_ == size() && preparedShown_ == ShownPart();
}

// The painted form of the picture is made once per change, so a repaint (and a
// hover swap between cached pictures) costs no scaling.
void Image::Prepare() {
  PrepareImage();
  update();
}

void Image::PrepareImage() {
  PrepareScaledImage();
  UpdateOpacity();
}

void Image::PrepareScaledImage() {
  // Keyed once by the store, not at every load of the picture; with its
  // keyed copy made, a see-through picture needs no original.
  QImage keyed = pending_ ? QImage() : KeyedCopyMade(pictureName_);
  if (released_ && keyed.isNull()) DecodePending();
  prepared_ = pending_ ? QImage() : !keyed.isNull() ? keyed : picture_;
  if (!prepared_.isNull() && transparent_ && keyed.isNull()) {
    keyed = PictureStore::Instance().Keyed(pictureName_);
    if (!keyed.isNull()) prepared_ = keyed;
  }
  if (!prepared_.isNull() && (stretch_ || proportional_) && prepared_.size() != size() && width() > 0 && height() > 0) {
    QSize target = size();
    if (proportional_) target = prepared_.size().scaled(size(), Qt::KeepAspectRatio);
    if (!stretch_ && prepared_.width() <= width() && prepared_.height() <= height()) target = prepared_.size();
    if (target == prepared_.size()) return;
    // A prefetch may have scaled it already, beside the program's own thread.
    QImage scaled =
        target == PrefetchScaledSize() ? PictureStore::Instance().TakeScaled(pictureName_, target) : QImage();
    prepared_ = scaled.isNull() ? StretchedTo(prepared_, target) : scaled;
    if (compactCopy_) prepared_ = Compacted(std::move(prepared_));
  }
  croppedAt_ = QPoint(0, 0);
  preparedSize_ = size();
  preparedShown_ = ShownPart();
  // Cropped once the event loop is back, so that the paint that made the
  // copy is not held up by copying it.
  if (cropsToParent_ && preparedShown_ != rect()) QTimer::singleShot(0, this, [this] { CropToShownPart(); });
  ReleaseOriginalForCopy();
  ReleaseOriginalForKeyedCopy();
}

QRect Image::ShownPart() const {
  if (!cropsToParent_ || !parentWidget()) return rect();
  return rect() & QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size());
}

void Image::CropToShownPart() {
  // Only a copy covering the control exactly, painted at its corner, and made
  // for where the control is now.
  if (!CropIsCurrent() || center_ || proportional_ || croppedAt_ != QPoint(0, 0) || prepared_.size() != size()) return;
  const QRect shown = ShownPart();
  if (shown == rect() || shown.isEmpty()) return;
  prepared_ = prepared_.copy(shown);
  croppedAt_ = shown.topLeft();
}

void Image::ReleaseOriginalForCopy() {
  if (keepsOriginal_ || prepared_.isNull() || picture_.isNull() || prepared_.size() == picture_.size()) return;
  picture_ = QImage();
  released_ = true;
  PictureStore::Instance().Forget(pictureName_);
}

QImage Image::KeyedCopyMade(std::string_view name) const {
  return transparent_ ? PictureStore::Instance().CachedKeyed(name) : QImage();
}

// The keyed copy (kept by the store while it is shown, and beside the other
// pictures once it is not) is all a see-through picture paints from.
void Image::ReleaseOriginalForKeyedCopy() {
  if (!transparent_ || prepared_.isNull() || picture_.isNull()) return;
  picture_ = QImage();
  released_ = true;
  PictureStore::Instance().LetOriginalGoIfSpare(pictureName_);
}

QPoint Image::PaintedAt() const {
  if (center_ || proportional_) return QPoint((width() - prepared_.width()) / 2, (height() - prepared_.height()) / 2);
  return croppedAt_;
}

// A picture that covers the whole control without see-through pixels hides
// what lies beneath it, which is then not painted (the placeholder of a
// missing picture covers it too).
void Image::UpdateOpacity() {
  const bool opaque = missing_ || (!prepared_.isNull() && !prepared_.hasAlphaChannel() &&
                                   QRect(PaintedAt(), prepared_.size()).contains(ShownPart()));
  if (opaque != testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

QSize Image::PrefetchScaledSize() const {
  if (!stretch_ || proportional_ || transparent_ || width() <= 0 || height() <= 0) return {};
  return size();
}

void Image::paintEvent(QPaintEvent* event) {
  if (pending_) {
    // A see-through picture whose keyed copy is made paints from it alone
    // (a ship's picture swapped in as it fires).
    if (!KeyedCopyMade(pictureName_).isNull()) {
      pending_ = false;
      released_ = true;
    } else {
      DecodePending();
    }
    PrepareImage();
  }
  if (!missing_ && prepared_.isNull()) return;  // see-through
  QPainter p(this);
  if (missing_) {
    DrawPlaceholder(p, rect(), pictureName_);
    return;
  }
  DrawClippedToRegion(p, event->region(), PaintedAt(), prepared_);
}

// ---- Label

Label::Label(QWidget* parent, const char* name, int left, int top, int width, int height, std::string caption)
    : Control<QWidget>(parent, name, left, top, width, height) {
  SetCaption(std::move(caption));
}

Label::~Label() {
  if (captionOf_) captionOf_->caption_ = nullptr;
}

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

// ---- TableRow

struct TableRow::CellState {
  Cell place;
  std::string text;
  QString shown;
  LaidOutText laidOut;
};

TableRow::TableRow(QWidget* parent, const char* name, int left, int top, int width, int height,
                   const std::vector<Cell>& cells)
    : Control<QWidget>(parent, name, left, top, width, height) {
  cells_.reserve(cells.size());
  for (const Cell& cell : cells) {
    cells_.push_back(std::make_unique<CellState>());
    cells_.back()->place = cell;
  }
}

TableRow::~TableRow() = default;

TableRow::CellState& TableRow::At(int cell) const {
  if (cell < 0 || cell >= CellCount())
    throw std::out_of_range(objectName().toStdString() + ": no cell " + std::to_string(cell));
  return *cells_[static_cast<std::size_t>(cell)];
}

QRect TableRow::Bounds(const CellState& cell) const { return QRect(cell.place.left, 0, cell.place.width, height()); }

const std::string& TableRow::Text(int cell) const { return At(cell).text; }

void TableRow::SetText(int cell, std::string text) {
  CellState& state = At(cell);
  if (text == state.text) return;
  state.text = std::move(text);
  state.shown = Q(state.text);
  setAccessibleName(Q(Reading()));
  update(Bounds(state));
}

std::string TableRow::Reading() const {
  std::string reading;
  for (const auto& cell : cells_) {
    if (cell->text.find_first_not_of(" \t") == std::string::npos) continue;
    if (!reading.empty()) reading += ", ";
    if (cell->place.column) reading += std::string(cell->place.column) + " ";
    reading += cell->text;
  }
  return reading;
}

void TableRow::SetFont(const Font& font) {
  if (font_.Set(font)) update();
}

void TableRow::SetFontColor(Color color) {
  if (font_.SetColor(color)) update();
}

void TableRow::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setFont(font_.Face());
  p.setPen(isEnabled() ? font_.TextColor().ToQColor() : QColor(128, 128, 128));
  for (const auto& cell : cells_) {
    const QRect bounds = Bounds(*cell);
    if (cell->shown.isEmpty() || !event->rect().intersects(bounds)) continue;
    cell->laidOut.Draw(p, bounds, AlignFlags(cell->place.alignment, Layout::Center), cell->shown);
  }
}

// ---- Panel

Panel::Panel(QWidget* parent, const char* name, int left, int top, int width, int height)
    : Control<QWidget>(parent, name, left, top, width, height) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // its colour fills it
}

void Panel::SetColor(Color color) {
  color_ = color;
  update();
}
void Panel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
  update();
}
void Panel::SetBevel(Bevel outer) {
  bevel_ = outer;
  update();
}
void Panel::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  shownCaption_ = Q(DisplayedCaption(caption_));
  setAccessibleName(shownCaption_);
  update();
}
void Panel::SetFont(const Font& font) {
  if (font_.Set(font)) update();
}
void Panel::SetBorderColor(Color color) {
  border_ = true;
  borderColor_ = color;
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!transparent_) p.fillRect(rect(), color_.ToQColor());
  const QRect r = rect().adjusted(0, 0, -1, -1);
  if (bevel_ != Bevel::None) {
    const QColor light(120, 130, 145), dark(20, 22, 26);
    const bool raised = bevel_ == Bevel::Raised;
    p.setPen(raised ? light : dark);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(raised ? dark : light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
  if (border_) {
    p.setPen(borderColor_.ToQColor());
    p.drawRect(r);
  }
  if (!caption_.empty()) {
    p.setFont(font_.Face());
    p.setPen(font_.TextColor().ToQColor());
    const bool group = dynamic_cast<GroupBox*>(this) != nullptr;
    laidOut_.Draw(p, group ? rect().adjusted(8, 2, -8, 0) : rect(),
                  group ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter, shownCaption_);
  }
}

GroupBox::GroupBox(QWidget* parent, const char* name, int left, int top, int width, int height, std::string caption)
    : Panel(parent, name, left, top, width, height) {
  SetBorderColor(Rgb(90, 110, 130));
  SetCaption(std::move(caption));
}

// ---- Shape

Shape::Shape(QWidget* parent, const char* name, int left, int top, int width, int height, ShapeKind kind)
    : Control<QWidget>(parent, name, left, top, width, height), kind_(kind) {}

void Shape::SetKind(ShapeKind kind) {
  kind_ = kind;
  Changed();
}
void Shape::SetBrushColor(Color color) {
  brush_ = color;
  Changed();
}
void Shape::SetBrushClear(bool clear) {
  brushClear_ = clear;
  Changed();
}
void Shape::SetPen(Color color, int width) {
  pen_ = color;
  penWidth_ = width;
  Changed();
}

void Shape::SetInset(int pixels) {
  inset_ = std::max(0, pixels);
  Changed();
}

void Shape::SetArc(int startDegrees, int spanDegrees) {
  arcStart_ = startDegrees;
  arcSpan_ = spanDegrees % 360;
  Changed();
}

void Shape::Changed() {
  drawn_ = QImage();
  update();
}

bool Shape::Smooth() const { return kind_ != ShapeKind::Rectangle && kind_ != ShapeKind::Square; }

// A small smoothed figure (a ring round a map picture, a dot) costs more to
// draw than to copy: it is drawn once for its size and copied at every paint.
// A large one is drawn each time rather than held.
void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  constexpr int kKeptFigurePixels = 64 * 64;
  if (!Smooth() || width() * height() > kKeptFigurePixels) {
    Draw(p);
    return;
  }
  const qreal ratio = devicePixelRatioF();
  const QSize size = (QSizeF(this->size()) * ratio).toSize();
  if (drawn_.size() != size || drawn_.devicePixelRatio() != ratio) {
    drawn_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    drawn_.setDevicePixelRatio(ratio);
    drawn_.fill(Qt::transparent);
    QPainter figure(&drawn_);
    Draw(figure);
  }
  p.drawImage(0, 0, drawn_);
}

void Shape::Draw(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing, Smooth());
  if (penWidth_ > 0) {
    p.setPen(QPen(pen_.ToQColor(), penWidth_));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(brush_.ToQColor()));
  const int inset = inset_ + penWidth_ / 2;
  QRectF r = QRectF(rect()).adjusted(inset, inset, -inset - (penWidth_ % 2), -inset - (penWidth_ % 2));
  const bool square = kind_ == ShapeKind::Square || kind_ == ShapeKind::RoundSquare || kind_ == ShapeKind::Circle;
  if (square) {
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  switch (kind_) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square: p.drawRect(r); break;
    case ShapeKind::RoundRect:
    case ShapeKind::RoundSquare: p.drawRoundedRect(r, r.width() / 4, r.height() / 4); break;
    case ShapeKind::Ellipse:
    case ShapeKind::Circle:
      if (arcSpan_ != 0)
        p.drawArc(r, arcStart_ * 16, arcSpan_ * 16);
      else
        p.drawEllipse(r);
      break;
  }
}

// ---- SpeedButton

SpeedButton::SpeedButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                         std::string caption)
    : Control<QWidget>(parent, name, left, top, width, height) {
  Font bold;
  bold.bold = true;
  font_.Set(bold);
  SetCaption(std::move(caption));
}

void SpeedButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  shownCaption_ = Q(DisplayedCaption(caption_));
  Refresh();
  update();
}
void SpeedButton::SetAccessibleText(std::string_view text) {
  accessibleText_ = std::string(text);
  Refresh();
}
std::string SpeedButton::AccessibleText() const {
  return accessibleText_.empty() ? DisplayedCaption(caption_) : accessibleText_;
}
void SpeedButton::Refresh() { setAccessibleName(Q(AccessibleText())); }
void SpeedButton::SetFont(const Font& font) {
  if (font_.Set(font)) update();
}
void SpeedButton::SetFontColor(Color color) {
  if (font_.SetColor(color)) update();
}
void SpeedButton::SetFlat(bool flat) {
  flat_ = flat;
  update();
}
void SpeedButton::SetTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}
void SpeedButton::SetEnabled(bool enabled) {
  setEnabled(enabled);
  update();
}

void SpeedButton::enterEvent(QEnterEvent* event) {
  hot_ = true;
  update();
  Control<QWidget>::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event) {
  hot_ = false;
  update();
  Control<QWidget>::leaveEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent*) {
  if (transparent_ && caption_.empty()) return;  // an invisible hot spot
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (!transparent_) {
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, hot_ ? QColor(52, 84, 112) : QColor(38, 48, 62));
    g.setColorAt(1, hot_ ? QColor(24, 44, 66) : QColor(18, 22, 30));
    p.setBrush(g);
  } else {
    p.setBrush(Qt::NoBrush);
  }
  if (!flat_ || hot_ || !transparent_) {
    p.setPen(QPen(hot_ && isEnabled() ? QColor(110, 200, 255) : QColor(80, 96, 116), 1));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.drawRoundedRect(r, 3, 3);
  if (caption_.empty()) return;
  p.setFont(font_.Face());
  p.setPen(isEnabled() ? font_.TextColor().ToQColor() : QColor(110, 110, 110));
  laidOut_.Draw(p, rect(), Qt::AlignCenter, shownCaption_);
}

// ---- Button

Button::Button(QWidget* parent, const char* name, int left, int top, int width, int height, std::string caption)
    : Control<QPushButton>(parent, name, left, top, width, height) {
  setFocusPolicy(Qt::StrongFocus);
  setStyleSheet(
      "QPushButton { color: white; background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #2c3a4c, stop:1 #141a24);"
      " border: 1px solid #4e6680; border-radius: 3px; font-weight: bold; }"
      "QPushButton:hover { border-color: #6ec8ff; }"
      "QPushButton:focus { border: 2px solid #9fdcff; }"
      "QPushButton:pressed { background: #0e1622; }"
      "QPushButton:disabled { color: #707070; }");
  SetCaption(caption);
  QObject::connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) RunHandler([this] { OnClick(); });
  });
}

// The caption is shown as it stands, with "&&" as one "&" like any caption.
std::string Button::Caption() const { return text().replace("&&", "&").toStdString(); }

void Button::SetCaption(std::string_view caption) {
  // The caption keeps "&&" for one "&", which QPushButton reads the same way.
  setText(Q(caption));
  setAccessibleName(Q(DisplayedCaption(caption)));
}

void Button::SetFont(const Font& font) { setFont(ToQFont(font)); }

void Button::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// ---- Edit

Edit::Edit(QWidget* parent, const char* name, int left, int top, int width, int height, std::string text)
    : Control<QLineEdit>(parent, name, left, top, width, height) {
  setMaxLength(32767);
  setFrame(true);
  SetColors(colors::White, Rgb(16, 22, 30));
  setText(Q(text));
  QObject::connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) RunHandler([this] { OnChange(); });
  });
}

std::string Edit::Text() const { return text().toStdString(); }
// Setting the text already shown changes nothing, so a handler that writes
// the name back while the player types inside it leaves the caret in place.
void Edit::SetText(std::string_view text) {
  const QString value = Q(text);
  if (value != this->text()) setText(value);
}
void Edit::SetMaxLength(int length) { setMaxLength(length > 0 ? length : 32767); }
void Edit::SetAccessibleText(std::string_view text) { setAccessibleName(Q(text)); }
void Edit::SetFont(const Font& font) { setFont(ToQFont(font)); }
void Edit::SetColors(Color text, Color background) {
  setStyleSheet(
      QString(
          "QLineEdit { color: %1; background: %2; border: 1px solid #4e6680; selection-background-color: #2f6f9f; }")
          .arg(text.ToQColor().name(), background.ToQColor().name()));
}

// ---- Memo

Memo::Memo(QWidget* parent, const char* name, int left, int top, int width, int height)
    : Control<QTextEdit>(parent, name, left, top, width, height) {
  setReadOnly(true);
  // The keys move a caret through the text, for a reader to follow.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setAcceptRichText(false);
  setFrameStyle(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUndoRedoEnabled(false);
  SetBackground(Rgb(41, 41, 39));
  SetFont(Font{"Courier New", 0, 13});
  // The player reads its lines: Tab stops on it.
  SetFocusable(*this);
}

void Memo::Clear() {
  clear();
  lines_ = 0;
}

void Memo::AddLine(std::string_view text, Color color) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  if (lines_ > 0) cursor.insertBlock();
  QTextCharFormat format;
  format.setForeground(color.ToQColor());
  cursor.insertText(Q(text), format);  // plain text: never read as markup
  ++lines_;
  if (followNewest_) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

int Memo::LineCount() const { return lines_; }

std::string Memo::Line(int index) const { return document()->findBlockByNumber(index).text().toStdString(); }

Color Memo::LineColor(int index) const {
  const QTextBlock block = document()->findBlockByNumber(index);
  const QColor c =
      block.begin() != block.end() ? block.begin().fragment().charFormat().foreground().color() : QColor(Qt::white);
  return Rgb(c.red(), c.green(), c.blue());
}

void Memo::SetFont(const Font& font) { setFont(ToQFont(font)); }

void Memo::SetBackground(Color color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, color.ToQColor());
  pal.setColor(QPalette::Text, Qt::white);
  setPalette(pal);
  // The scroll bar in the shades of the log, not the desktop's light ones.
  const QColor base = color.ToQColor();
  verticalScrollBar()->setStyleSheet(
      QString("QScrollBar:vertical { background: %1; width: 12px; margin: 0; border: none; }"
              "QScrollBar::handle:vertical { background: %2; min-height: 24px; border-radius: 4px; margin: 2px; }"
              "QScrollBar::handle:vertical:hover { background: %3; }"
              "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
              "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
          .arg(base.darker(140).name(), base.lighter(210).name(), base.lighter(280).name()));
}

}  // namespace ui
