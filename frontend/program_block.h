#pragma once

#include <cstddef>

namespace ui {
class Form;
}

// The program: the application titled "Kestrovan 5", every screen created
// once, the backdrop shown and its launch sequence run, then the message loop.
int ProgramBlock(int argc, char** argv);
// The same once the data and documents folders are set: the application
// object, the screens, the message loop; every screen is destroyed before the
// application object (tests run the program's whole life through it).
// One game at a time per documents folder: the game's folder is locked first,
// and a game that finds it locked by another shows only the notice of
// already_running_notice.h and returns 1, having read none of the player's
// files. `beforeLoop`, when given, runs just before the message loop starts,
// or that notice's (the benchmarks' children watch the start from there).
int RunProgram(int argc, char** argv, void (*beforeLoop)() = nullptr);

// What the program installs before its first screen, once the application
// object exists: the task poster of the form layer, the sounds' screen calls
// and every rule call. The screens install their own calls as they are made.
void InstallProgramCalls();

// Creates every screen form once, in the program's order, each hidden. Tests
// call it on the offscreen platform.
void CreateForms();
// Its parts, each with the screen calls of its screens; a screen made already
// is not made again. The screens the start menu's first frame shows or its
// launch needs; the start menu's own (the high scores, the settings with
// their question dialog, the credits), made at the player's first input; and
// the screens of a game with the other dialogs, made as the player heads into
// one, the start menu's own with them.
void CreateStartForms();
void CreateStartMenuScreens();
void CreateGameScreens();
// Whether every screen of a game is made.
bool GameScreensMade();

// The screens one at a time, in the program's order (benchmarks time each):
// how many there are, and the one at this place made, hidden, and handed back
// (as it is when made already; null past the last).
std::size_t ProgramScreenCount();
ui::Form* CreateProgramScreen(std::size_t index);

// The start once the application object exists: the start menu's screens
// made, the backdrop shown and the launch sequence started in the message
// loop. The start menu's own screens are made at the player's first input
// (the pointer moving over the window, a click, a key, the wheel or a close);
// the screens of a game when the start menu asks for them
// (Screens().MakeGameScreens).
void OpenProgramScreens();

// Destroys every form CreateForms made, the last created first, and clears
// their instances (at the program's end, and in benchmarks and tests that
// create the screens again).
void DestroyForms();
