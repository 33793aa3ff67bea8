#pragma once
// The SDL2 library, loaded when the sound device is first needed rather than
// with the program: SDL2 and the libraries it pulls in take about as long to
// load as Qt itself, and the start menu shows before any sound plays.

#include <SDL.h>

#include <string>

struct SdlLibrary {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_SetMainReady) SetMainReady;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&SDL_RWFromFile) RWFromFile;
  decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
  decltype(&SDL_FreeWAV) FreeWAV;
  decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
  decltype(&SDL_ConvertAudio) ConvertAudio;
};

// The library's functions, loaded on the first call; null when the library or
// one of its functions cannot be found, with the reason in `why`.
const SdlLibrary* Sdl(std::string* why = nullptr);
