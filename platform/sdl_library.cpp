/*
 * Loads SDL2 at run time and looks up the functions the mixer calls, handing them out as a table
 * of pointers. The outcome, good or bad, is kept for the whole run.
 */
#include "platform/sdl_library.h"

#include <dlfcn.h>

namespace {

struct Loaded {
  SdlLibrary functions{};
  bool ok = false;
  std::string why;
};

// F is deduced from the table's field, so the address found is cast to that field's own type.
template <class F>
bool Bind(void* library, const char* name, F& function, std::string& why) {
  function = reinterpret_cast<F>(dlsym(library, name));
  if (!function) why = std::string("the sound library lacks ") + name;
  return function != nullptr;
}

Loaded Load() {
  Loaded loaded;
  // The library stays loaded for the rest of the run: its audio thread may
  // still be winding down when the program ends.
  void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* error = dlerror();
    loaded.why = error ? error : "the sound library libSDL2-2.0.so.0 was not found";
    return loaded;
  }
  SdlLibrary& f = loaded.functions;
  std::string& why = loaded.why;
  // The chain stops at the first missing name, so why holds that one and the later fields stay
  // null.
  loaded.ok =
      Bind(library, "SDL_SetHint", f.SetHint, why) && Bind(library, "SDL_SetMainReady", f.SetMainReady, why) &&
      Bind(library, "SDL_InitSubSystem", f.InitSubSystem, why) &&
      Bind(library, "SDL_QuitSubSystem", f.QuitSubSystem, why) && Bind(library, "SDL_GetError", f.GetError, why) &&
      Bind(library, "SDL_OpenAudioDevice", f.OpenAudioDevice, why) &&
      Bind(library, "SDL_PauseAudioDevice", f.PauseAudioDevice, why) &&
      Bind(library, "SDL_CloseAudioDevice", f.CloseAudioDevice, why) &&
      Bind(library, "SDL_RWFromFile", f.RWFromFile, why) && Bind(library, "SDL_LoadWAV_RW", f.LoadWAV_RW, why) &&
      Bind(library, "SDL_FreeWAV", f.FreeWAV, why) && Bind(library, "SDL_BuildAudioCVT", f.BuildAudioCVT, why) &&
      Bind(library, "SDL_ConvertAudio", f.ConvertAudio, why);
  return loaded;
}

}  // namespace

// Load runs once, on the first call, even with several threads. A partly bound table is never
// handed out, and why is left alone on success.
const SdlLibrary* Sdl(std::string* why) {
  static const Loaded loaded = Load();
  if (!loaded.ok && why) *why = loaded.why;
  return loaded.ok ? &loaded.functions : nullptr;
}
