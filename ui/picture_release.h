#pragma once
// The pictures of a screen the player has left: once it has stayed hidden for
// a moment, its images let their decoded pictures and painted copies go, the
// picture store lets go of those no other image shows (its spare budget is
// for the pictures the screens on show swap in and out), and the heap
// hands the freed pages back to the system. A screen opened again decodes its
// pictures ahead of its first paint, as at its first showing; one opened
// again within the moment finds them still there.

namespace ui {

class Form;

// How long a hidden form keeps its pictures.
inline constexpr int kPictureReleaseDelayMs = 1000;

// Called when the form hides: its pictures go after kPictureReleaseDelayMs
// unless it has been shown again meanwhile.
void ReleasePicturesLater(Form& form);

// The pictures of every image of the form go now (the form is hidden).
void ReleasePictures(Form& form);

}  // namespace ui
