#pragma once
// The full-screen option's scale. The display mode is never changed: with the
// option on, the whole program is drawn scaled, so the screens appear as large
// as the recommended display size would show them, keeping their shape, with
// mouse input mapped to match. Qt fixes the scale when the application object
// is made, so the option and the screen's size are learnt before that.

struct DisplaySize {
  int width = 0;
  int height = 0;
};

// 1440 x 900 for a screen 1440 pixels wide or wider, else 1024 x 768.
DisplaySize RecommendedDisplaySize(int screenWidth);

// The factor by which the recommended size, kept in shape, fits a screen of
// that size; 1 for a screen of no size.
double DisplayScale(int screenWidth, int screenHeight);

// Before the application object is made: reads the full-screen option from the
// general data (the documents and data folders must be set) and, when it is
// on, learns the primary screen's size from a short-lived application and asks
// Qt to scale the real one. The arguments are left as they are.
void PrepareDisplayScale(int argc, char** argv);

// Just after the application object is made: programs the game starts (the
// web browser) are not scaled with it.
void KeepDisplayScaleToThisProgram();

// Whether the full-screen option's scale is in effect in this run.
bool DisplayScaled();
