// The art generator: draws every picture of the manifests into the asset folder.
//
//   kestrovan_artgen [--sheets <folder> | --symbols] <asset folder> <manifest.txt>...
//
// The manifest format is in README.md. A manifest line that cannot be read,
// or a name listed twice, stops the generator before it draws anything.
// With --sheets it also writes a contact sheet per kind of picture
// (<folder>/<kind>_NN.png) for looking at the art at a glance. With
// --symbols it draws nothing and lists the symbol chosen for every icon,
// logo and hot spot: name, symbol, the word that chose it, and "fallback"
// where no word did.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "tools/art/art.h"
#include "tools/art/offscreen_application.h"

namespace {

using art::Entry;

bool Write(const QImage& image, const Entry& e, const std::string& folder, std::string* error) {
  const std::string path = folder + "/" + e.file;
  const std::size_t dot = e.file.find_last_of('.');
  const std::string ext = art::Lower(dot == std::string::npos ? std::string() : e.file.substr(dot));
  if (ext == ".jpg" || ext == ".jpeg") return art::WriteJpeg(image, path, 90, error);
  const char* format = ext == ".bmp" ? "BMP" : "PNG";
  if (image.save(QString::fromStdString(path), format)) return true;
  *error = "cannot write " + path;
  return false;
}

// Runs work(i) for i in [0, count) on every core.
void Parallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next{0};
  auto run = [&] {
    for (std::size_t i; (i = next++) < count;) work(i);
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(run);
  run();
  for (auto& t : pool) t.join();
}

bool WriteSheets(const std::vector<Entry>& entries, const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::map<std::string, std::vector<const Entry*>> kinds;
  for (const Entry& e : entries) {
    std::string kind = e.kind == "button_highlighted" ? "button" : e.kind;
    kinds[kind].push_back(&e);
  }
  constexpr int kPageWidth = 2000, kPageHeight = 2000;
  bool ok = true;
  for (const auto& [kind, kindList] : kinds) {
    const auto& list = kindList;  // a name a lambda may capture
    const auto pages = art::SheetPages(list, kPageWidth, kPageHeight);
    for (std::size_t n = 0; n < pages.size(); ++n) {
      std::vector<QImage> pictures(pages[n].size());
      Parallel(pictures.size(), [&](std::size_t i) { pictures[i] = art::Draw(*list[pages[n][i].entry]); });
      char name[32];
      std::snprintf(name, sizeof name, "_%02zu.png", n + 1);
      std::string file = folder;
      file += "/";
      file += kind;
      file += name;
      if (!art::ComposeSheet(pages[n], list, pictures, kPageWidth).save(QString::fromStdString(file), "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
        ok = false;
      }
    }
    std::printf("artgen: %s: %zu pictures on %zu sheets\n", kind.c_str(), list.size(), pages.size());
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string sheets;
  bool symbols = false;
  if (args.size() >= 2 && args[0] == "--sheets") {
    sheets = args[1];
    args.erase(args.begin(), args.begin() + 2);
  } else if (!args.empty() && args[0] == "--symbols") {
    symbols = true;
    args.erase(args.begin());
  }
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: %s [--sheets <folder> | --symbols] <asset folder> <manifest.txt>...\n", argv[0]);
    return 2;
  }
  art::OffscreenApplication app(argv[0]);

  const auto start = std::chrono::steady_clock::now();
  const std::string folder = args[0];
  std::vector<Entry> entries;
  std::map<std::string, std::size_t> seen;
  std::string errors;
  bool ok = true;
  for (std::size_t i = 1; i < args.size(); ++i) ok = art::ReadManifest(args[i], entries, seen, &errors) && ok;
  if (!ok) {
    std::fprintf(stderr, "%sartgen: the manifests must be mended before the pictures can be drawn\n", errors.c_str());
    return 1;
  }
  art::MarkGreyVariants(entries, seen);
  art::ShareCaptionSizes(entries);
  if (!sheets.empty()) return WriteSheets(entries, sheets) ? 0 : 1;
  if (symbols) {
    for (const Entry& e : entries)
      if (const art::SymbolChoice c = art::ChosenSymbol(e); !c.symbol.empty())
        std::printf("%s\t%s\t%s\t%s\n", e.file.c_str(), c.symbol.c_str(), c.word.c_str(), c.own ? "own" : "fallback");
    return 0;
  }

  std::atomic<bool> failed{false};
  Parallel(entries.size(), [&](std::size_t i) {
    std::string error;
    if (!Write(art::Draw(entries[i]), entries[i], folder, &error)) {
      std::fprintf(stderr, "%s: %s\n", entries[i].source.c_str(), error.c_str());
      failed = true;
    }
  });
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  std::printf("artgen: %zu pictures in %lld ms\n", entries.size(), static_cast<long long>(ms));
  return failed ? 1 : 0;
}
