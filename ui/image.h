#pragma once
// A picture control, loaded by file name from the data folder.

#include <string>
#include <string_view>

#include <QImage>
#include <QWidget>

#include "ui/control.h"

namespace ui {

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

}  // namespace ui
