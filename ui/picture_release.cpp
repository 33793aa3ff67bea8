#include "ui/picture_release.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QTimer>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"

namespace ui {

void ReleasePicturesLater(Form& form) {
  // A showing since gives the form a new stamp: the pictures then stay.
  const auto hiddenAfter = form.ShownStamp();
  QTimer::singleShot(kPictureReleaseDelayMs, &form, [&form, hiddenAfter] {
    if (!form.Visible() && form.ShownStamp() == hiddenAfter) ReleasePictures(form);
  });
}

void ReleasePictures(Form& form) {
  bool released = false;
  PictureStore& store = PictureStore::Instance();
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    // The controls carry no meta-object of their own.
    auto* image = dynamic_cast<Image*>(widget);
    if (!image || !image->HasPicture()) continue;
    // A picture decoded ahead for a paint that never came (the screen closed
    // before its first frame) goes as well, decoded or still decoding.
    if (!image->PictureDecodePending()) image->ReleasePicture();
    store.LetGoIfSpare(image->PictureName());
    released = true;
  }
  if (!released) return;
  store.DropSpare();
#if defined(__GLIBC__)
  // The pictures smaller than the heap's mapping threshold lie among other
  // blocks: the pages they leave free go back to the system.
  malloc_trim(0);
#endif
}

}  // namespace ui
