#pragma once

// The program: the application titled "Kestrovan 5", every screen created
// once, the backdrop shown and its launch sequence run, then the message loop.
int ProgramBlock(int argc, char** argv);

// Creates every screen form once, in the program's order, each hidden. Tests
// call it on the offscreen platform.
void CreateForms();

// Destroys every form CreateForms made, the last created first, and clears
// their instances (benchmarks and tests that create the screens again).
void DestroyForms();
