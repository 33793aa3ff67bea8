// The art generator: draws every picture of the manifests into the asset folder.
//
//   kestrovan_artgen <asset folder> <manifest.txt>...
//
// Manifest format (tools/art/manifest/*.txt), one picture per line:
//
//   <file name> <width> <height> <kind> [caption text...]
//
// Kinds: backdrop, picture, panel, frame, button, button_highlighted,
// portrait, ship, logo, icon. A '#' at the start of a line or after a blank
// starts a comment. Blank lines are skipped. The caption (the rest of the
// line) is drawn into the picture where the kind has room for text; a ship
// or icon also takes its class or symbol from words in its name and caption
// (fighter, freighter, cruiser, battleship, raider...; shield, missile, laser,
// cargo, credits...). A name listed twice keeps its first line.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include <QGuiApplication>

#include "tools/art/art.h"

namespace {

using art::Entry;

bool PlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

const char* const kKinds[] = {"backdrop", "picture", "panel", "frame", "button", "button_highlighted",
                              "portrait", "ship", "logo", "icon"};

bool ReadManifest(const std::string& file, std::vector<Entry>& entries, std::map<std::string, std::size_t>& seen) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "artgen: cannot read %s\n", file.c_str());
    return false;
  }
  bool ok = true;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    for (std::size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        line.resize(i);
        break;
      }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    Entry e;
    if (!(words >> e.file)) continue;
    e.source = file + ":" + std::to_string(number);
    if (!(words >> e.width >> e.height >> e.kind) || e.width < 1 || e.height < 1 || e.width > 4096 || e.height > 4096 ||
        !PlainName(e.file)) {
      std::fprintf(stderr, "%s: expected <file name> <width> <height> <kind> [caption]\n", e.source.c_str());
      ok = false;
      continue;
    }
    std::getline(words >> std::ws, e.caption);
    while (!e.caption.empty() && (e.caption.back() == ' ' || e.caption.back() == '\t')) e.caption.pop_back();
    if (std::find(std::begin(kKinds), std::end(kKinds), e.kind) == std::end(kKinds)) {
      std::fprintf(stderr, "%s: unknown kind \"%s\", drawn as a panel\n", e.source.c_str(), e.kind.c_str());
      e.kind = "panel";
    }
    const std::string key = art::Lower(e.file);
    if (auto it = seen.find(key); it != seen.end()) {
      const Entry& first = entries[it->second];
      if (first.width != e.width || first.height != e.height)
        std::fprintf(stderr, "%s: %s is already listed at %s with another size; the first stays\n", e.source.c_str(),
                     e.file.c_str(), first.source.c_str());
      continue;
    }
    seen.emplace(key, entries.size());
    entries.push_back(std::move(e));
  }
  return ok;
}

QImage Draw(const Entry& e) {
  QImage image(e.width, e.height, QImage::Format_RGB32);
  image.fill(Qt::black);
  art::Rng rng(art::SeedOf(e.file));
  const std::string& k = e.kind;
  if (k == "backdrop") art::PaintBackdrop(image, e, rng);
  else if (k == "picture") art::PaintPicture(image, e, rng);
  else if (k == "panel") art::PaintPanel(image, e, rng);
  else if (k == "frame") art::PaintFrame(image, e, rng);
  else if (k == "button") art::PaintButton(image, e, rng, false);
  else if (k == "button_highlighted") art::PaintButton(image, e, rng, true);
  else if (k == "portrait") art::PaintPortrait(image, e, rng);
  else if (k == "ship") art::PaintShip(image, e, rng);
  else if (k == "logo") art::PaintLogo(image, e, rng);
  else if (k == "icon") art::PaintIcon(image, e, rng);
  return image;
}

bool Write(const QImage& image, const Entry& e, const std::string& folder, std::string* error) {
  const std::string path = folder + "/" + e.file;
  const std::string ext = art::Lower(e.file.substr(e.file.find_last_of('.') == std::string::npos ? e.file.size() : e.file.find_last_of('.')));
  if (ext == ".jpg" || ext == ".jpeg") return art::WriteJpeg(image, path, 90, error);
  const char* format = ext == ".bmp" ? "BMP" : "PNG";
  if (image.save(QString::fromStdString(path), format)) return true;
  *error = "cannot write " + path;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <asset folder> <manifest.txt>...\n", argv[0]);
    return 2;
  }
  // Drawing needs fonts but no screen.
  int qtArgc = 3;
  char platformFlag[] = "-platform";
  char platformName[] = "offscreen";
  char* qtArgv[] = {argv[0], platformFlag, platformName, nullptr};
  QGuiApplication app(qtArgc, qtArgv);

  const auto start = std::chrono::steady_clock::now();
  const std::string folder = argv[1];
  std::vector<Entry> entries;
  std::map<std::string, std::size_t> seen;
  bool ok = true;
  for (int i = 2; i < argc; ++i) ok = ReadManifest(argv[i], entries, seen) && ok;

  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    for (std::size_t i; (i = next++) < entries.size();) {
      std::string error;
      if (!Write(Draw(entries[i]), entries[i], folder, &error)) {
        std::fprintf(stderr, "%s: %s\n", entries[i].source.c_str(), error.c_str());
        failed = true;
      }
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();

  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  std::printf("artgen: %zu pictures in %lld ms\n", entries.size(), static_cast<long long>(ms));
  return ok && !failed ? 0 : 1;
}
