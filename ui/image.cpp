#include "ui/image.h"

#include <string>
#include <utility>
#include <vector>

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "ui/control_text.h"
#include "ui/font.h"
#include "ui/label.h"
#include "ui/picture_decoder.h"
#include "ui/picture_store.h"

namespace ui {

using controls_detail::Q;

namespace {
PictureLoadObserver loadObserver = nullptr;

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

}  // namespace ui
