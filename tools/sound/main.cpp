// Makes the game's music (.ogg) and sound effects (.wav).
//   kv_soundgen <folder> <file name>...   writes the named files into the folder
//   kv_soundgen --list                    prints every file name it can make
#include <cstdio>
#include <cstring>
#include <string_view>

#include "tools/sound/catalog.h"

namespace {

// Music at this Vorbis quality keeps the files small and the build quick.
constexpr float kMusicQuality = 0.3f;

bool Make(const std::filesystem::path& folder, std::string_view name) {
  const auto& pieces = MusicPieces();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (name == pieces[i].name) {
      return WriteOgg(folder / pieces[i].name, pieces[i].make(), kMusicQuality, 0x4B35 + static_cast<int>(i));
    }
  }
  for (const EffectSound& effect : EffectSounds()) {
    if (name == effect.name) return WriteWav(folder / effect.name, effect.make());
  }
  std::fprintf(stderr, "kv_soundgen: no sound is called \"%.*s\"\n", static_cast<int>(name.size()), name.data());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const MusicPiece& piece : MusicPieces()) std::printf("%s\n", piece.name);
    for (const EffectSound& effect : EffectSounds()) std::printf("%s\n", effect.name);
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: kv_soundgen <folder> <file name>...\n       kv_soundgen --list\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  bool ok = true;
  for (int i = 2; i < argc; ++i) {
    if (!Make(folder, argv[i])) {
      std::fprintf(stderr, "kv_soundgen: could not write %s\n", argv[i]);
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
