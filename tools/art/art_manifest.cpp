// Reading the manifests, drawing an entry by its kind, and the contact sheets.

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/art/art.h"
#include "tools/art/art_symbols.h"

namespace art {

namespace {

// An empty name, either slash or ".." anywhere fails, so "a/b.bmp" is refused and so is
// "a..b.bmp".
bool PlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

// Draw picks its painter by these same spellings. A kind added here without a branch there passes
// ReadManifest and comes out plain black.
const char* const kKinds[] = {"backdrop", "picture", "cutout", "panel", "frame", "button", "button_highlighted",
                              "portrait", "ship",    "logo",   "icon",  "gauge", "meter",  "screen"};

}  // namespace

// Appends to both containers, so reading several manifests with the same pair also finds
// duplicates between them. A bad line is reported and skipped while the good ones are kept, and
// the result is then false. The map holds indexes into entries, so entries must not be reordered
// or erased while the map is in use. The errors pointer must not be null.
bool ReadManifest(const std::string& file, std::vector<Entry>& entries, std::map<std::string, std::size_t>& seen,
                  std::string* errors) {
  std::ifstream in(file);
  if (!in) {
    *errors += "cannot read " + file + "\n";
    return false;
  }
  bool ok = true;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // A # opens a comment only at the start of the line or after a blank: "a#1.bmp" keeps its #,
    // but a caption "Bay #2" is cut to "Bay".
    for (std::size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        line.resize(i);
        break;
      }
    // With CRLF line ends getline leaves the '\r', which the caption's trimming below would not
    // remove.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    Entry e;
    if (!(words >> e.file)) continue;
    // ShareCaptionSizes cuts this at its last colon to get the manifest back, so the line number
    // has to stay last.
    e.source = file + ":" + std::to_string(number);
    if (!(words >> e.width >> e.height >> e.kind) || e.width < 1 || e.height < 1 || e.width > 4096 || e.height > 4096 ||
        !PlainName(e.file)) {
      *errors += e.source + ": expected <file name> <width> <height> <kind> [caption]\n";
      ok = false;
      continue;
    }
    // Without a caption this read fails and leaves the string empty, which is not an error.
    std::getline(words >> std::ws, e.caption);
    while (!e.caption.empty() && (e.caption.back() == ' ' || e.caption.back() == '\t')) e.caption.pop_back();
    if (std::find(std::begin(kKinds), std::end(kKinds), e.kind) == std::end(kKinds)) {
      *errors += e.source + ": unknown kind \"" + e.kind + "\"\n";
      ok = false;
      continue;
    }
    // Names that differ only in case count as the same file.
    const std::string key = Lower(e.file);
    if (auto it = seen.find(key); it != seen.end()) {
      *errors +=
          e.source + ": " + e.file + " is listed twice; it is already listed at " + entries[it->second].source + "\n";
      ok = false;
      continue;
    }
    // The size before the push is the index the new entry is about to get, so this has to come
    // before push_back.
    seen.emplace(key, entries.size());
    entries.push_back(std::move(e));
  }
  return ok;
}

// Pairs "shipg.bmp" with "ship.bmp" when both are listed with the same kind. A colour picture
// missing from the map leaves the entry an ordinary one, so the manifests have to be read first.
void MarkGreyVariants(std::vector<Entry>& entries, const std::map<std::string, std::size_t>& seen) {
  for (Entry& e : entries) {
    const std::size_t dot = e.file.find_last_of('.');
    // A dot below 2 would leave nothing in front of the extension once the g is taken out, as in
    // "g.bmp".
    if (dot == std::string::npos || dot < 2 || (e.file[dot - 1] != 'g' && e.file[dot - 1] != 'G')) continue;
    const std::string colour = e.file.substr(0, dot - 1) + e.file.substr(dot);
    if (auto it = seen.find(Lower(colour)); it != seen.end() && entries[it->second].kind == e.kind) e.greyOf = colour;
  }
}

// Gives the captioned buttons of a row the smallest size that fits any of them, so they match.
// Fits of 14, 11 and 0 share 11: a fit of 0 is passed over, and a row with no positive fit gets 0.
void ShareCaptionSizes(std::vector<Entry>& entries) {
  // A row: the manifest (its source without the line) and the plate's shape.
  std::map<std::pair<std::string, bool>, std::vector<Entry*>> rows;
  for (Entry& e : entries) {
    if ((e.kind != "button" && e.kind != "button_highlighted") || e.caption.empty()) continue;
    const std::string manifest = e.source.substr(0, e.source.find_last_of(':'));
    rows[{manifest, NarrowPlate(e.width, e.height)}].push_back(&e);
  }
  for (auto& [row, buttons] : rows) {
    int shared = 0;
    for (const Entry* e : buttons) {
      const int fit = ButtonCaptionFit(*e);
      if (fit > 0) shared = shared == 0 ? fit : std::min(shared, fit);
    }
    for (Entry* e : buttons) e->captionPixels = shared;
  }
}

// The random numbers are seeded from the file name, so an entry's picture does not depend on what
// was drawn before it.
QImage Draw(const Entry& entry) {
  if (!entry.greyOf.empty()) {  // the colour picture, greyed and dimmed
    // Taking the colour picture's name gives the same seed and the same choices by name, while the
    // grey one keeps its own size and caption. Clearing greyOf ends the recursion after one step.
    Entry colour = entry;
    colour.file = entry.greyOf;
    colour.greyOf.clear();
    QImage image = Draw(colour);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        // Three quarters of the grey value: 200 becomes 150.
        const int v = qGray(line[x]) * 3 / 4;
        line[x] = qRgb(v, v, v);
      }
    }
    return image;
  }
  const Entry& e = entry;
  QImage image(e.width, e.height, QImage::Format_RGB32);
  image.fill(Qt::black);
  Rng rng(SeedOf(e.file));
  const std::string& k = e.kind;
  // Three families of their kinds have painters of their own: the system
  // map's small objects, the equipment screen's hot spots and the tick boxes.
  if ((k == "picture" || k == "cutout") && PaintMapObject(image, e)) return image;
  if ((k == "button" || k == "button_highlighted") && (PaintHotSpot(image, e) || PaintTickBox(image, e))) return image;
  if (k == "backdrop")
    PaintBackdrop(image, e, rng);
  else if (k == "picture" || k == "cutout")
    PaintPicture(image, e, rng);
  else if (k == "panel")
    PaintPanel(image, e, rng);
  else if (k == "frame")
    PaintFrame(image, e, rng);
  else if (k == "button")
    PaintButton(image, e, rng, false);
  else if (k == "button_highlighted")
    PaintButton(image, e, rng, true);
  else if (k == "portrait")
    PaintPortrait(image, e, rng);
  else if (k == "ship")
    PaintShip(image, e, rng);
  else if (k == "logo")
    PaintLogo(image, e, rng);
  else if (k == "icon")
    PaintIcon(image, e, rng);
  else if (k == "gauge")
    PaintGauge(image, e, rng);
  else if (k == "meter")
    PaintMeter(image, e, rng);
  else if (k == "screen")
    PaintScreen(image, e, rng);
  return image;
}

SymbolChoice ChosenSymbol(const Entry& entry) {
  if (entry.kind == "icon") return IconSymbol(entry);
  if (entry.kind == "logo") return LogoSymbol(entry);
  if (entry.kind == "button" || entry.kind == "button_highlighted") return HotSpotSymbol(entry);
  return {};
}

namespace {
constexpr int kGap = 6, kLabel = 12;
}  // namespace

// Places hold indexes into entries, not pictures. On a page 200 wide, two pictures of 100 by 50 go
// to (6, 6) and (6, 74): the second would end at 212, past the margin, and the first row takes 62
// with its label plus the gap.
std::vector<std::vector<SheetPlace>> SheetPages(const std::vector<const Entry*>& entries, int pageWidth,
                                                int pageHeight) {
  std::vector<std::vector<SheetPlace>> pages;
  std::vector<SheetPlace> placed;
  // Shelves: left to right, a new row when one is full, a new page when the
  // rows are.
  int x = kGap, y = kGap, rowHeight = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The cap makes even the widest picture fit a fresh row, so the test below cannot break a row
    // that is still empty.
    const int w = std::min(entries[i]->width, pageWidth - 2 * kGap), h = entries[i]->height + kLabel;
    if (x + w + kGap > pageWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    // A picture taller than the page is still placed, alone at the top if need be; without the
    // second test it would push out an empty page first.
    if (y + h + kGap > pageHeight && !placed.empty()) {
      pages.push_back(std::move(placed));
      placed.clear();
      x = kGap;
      y = kGap;
      rowHeight = 0;
    }
    placed.push_back({i, x, y});
    x += w + kGap;
    rowHeight = std::max(rowHeight, h);
  }
  if (!placed.empty()) pages.push_back(std::move(placed));
  return pages;
}

// The two lists are indexed differently: pictures runs parallel to this page, entries is the whole
// list that at.entry points into.
QImage ComposeSheet(const std::vector<SheetPlace>& page, const std::vector<const Entry*>& entries,
                    const std::vector<QImage>& pictures, int pageWidth) {
  int height = 0;
  for (const SheetPlace& at : page) height = std::max(height, at.y + entries[at.entry]->height + kLabel + kGap);
  // An empty page still gets one row of pixels, since a painter cannot work on a null image.
  QImage sheet(pageWidth, std::max(1, height), QImage::Format_RGB32);
  sheet.fill(QColor(24, 26, 30));
  QPainter p(&sheet);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(9);
  p.setFont(font);
  p.setPen(QColor(170, 180, 190));
  for (std::size_t i = 0; i < page.size() && i < pictures.size(); ++i) {
    const SheetPlace& at = page[i];
    p.drawImage(QPoint(at.x, at.y), pictures[i]);
    // Text is clipped to its box, so the minimum of 120 keeps names readable under narrow
    // pictures.
    p.drawText(QRect(at.x, at.y + pictures[i].height(), std::max(pictures[i].width(), 120), kLabel),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(entries[at.entry]->file));
  }
  return sheet;
}

}  // namespace art
