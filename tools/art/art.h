#pragma once
// The game's pictures, drawn at build time. One painter per kind of picture;
// every picture is seeded by its file name, so a build always draws the same.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace art {

struct Entry {
  std::string file;  // as the game loads it, e.g. "Message1Int_06.jpg"
  int width = 0, height = 0;
  std::string kind;  // backdrop, panel, frame, button, button_highlighted, portrait, ship, logo, icon, picture, cutout
  std::string caption;    // optional text drawn into the picture
  std::string source;     // manifest file and line, for messages
  std::string greyOf;     // a greyed copy of this picture ("Fedgovg.jpg" of "Fedgov.jpg")
  int captionPixels = 0;  // a button caption's text size shared with its row (0: its own)
};

// A small deterministic generator (the same numbers on every machine).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  std::uint32_t Next();
  double Unit();                       // [0, 1)
  double Range(double lo, double hi);  // [lo, hi)
  int Int(int lo, int hi);             // [lo, hi]
  bool Chance(double p) { return Unit() < p; }

 private:
  std::uint64_t state_;
};

std::uint64_t SeedOf(const std::string& text);
std::string Lower(std::string text);
bool Has(const std::string& lowerText, const char* word);

// Value noise in [0, 1], smooth, tiling-free; octaves add detail.
double Noise(double x, double y, std::uint32_t seed);
double Fbm(double x, double y, std::uint32_t seed, int octaves);

// The colour scheme every picture shares.
namespace palette {
const QColor Steel(34, 42, 54);
const QColor SteelDark(12, 15, 21);
const QColor SteelLight(92, 108, 128);
const QColor Glow(90, 210, 255);
const QColor GlowHot(170, 240, 255);
const QColor Amber(255, 176, 64);
const QColor Text(214, 230, 244);
}  // namespace palette

// Painters (art_space.cpp, art_interface.cpp, art_figures.cpp).
void PaintStarfield(QImage& image, Rng& rng, double density = 1.0);
void PaintNebula(QImage& image, Rng& rng, double strength = 1.0);
void PaintPlanet(QPainter& p, Rng& rng, QPointF centre, double radius);
// A planet of a given look: the surface blends from `low` to `high`.
struct PlanetLook {
  QColor low, high;
  bool banded = false, ringed = false, sharp = false;
};
void PaintPlanet(QPainter& p, Rng& rng, QPointF centre, double radius, const PlanetLook& look);
void PaintBackdrop(QImage& image, const Entry& entry, Rng& rng);
void PaintPicture(QImage& image, const Entry& entry, Rng& rng);
void PaintPanel(QImage& image, const Entry& entry, Rng& rng);
void PaintFrame(QImage& image, const Entry& entry, Rng& rng);
void PaintButton(QImage& image, const Entry& entry, Rng& rng, bool highlighted);
void PaintPortrait(QImage& image, const Entry& entry, Rng& rng);
// The figure of a portrait without its background, head and shoulders
// filling `at`, for a scene: `who` is read as a portrait's name is ("barman",
// "bride", "groom"...); a valid `clothes` colour dresses them (art_figures.cpp).
void PaintBust(QPainter& p, const QRectF& at, const std::string& who, QColor clothes = QColor());
void PaintShip(QImage& image, const Entry& entry, Rng& rng);
void PaintLogo(QImage& image, const Entry& entry, Rng& rng);
void PaintIcon(QImage& image, const Entry& entry, Rng& rng);
// The equipment screen's hot spots ("equipment_gun_mouseover.jpg"): a plate
// with the symbol of the class, in the state the name gives. False (drawing
// nothing) for any other name.
bool PaintHotSpot(QImage& image, const Entry& entry);
// A tick box ("Tickbox.jpg"): an empty square well, with a bold tick when
// the name says it is pressed. False (drawing nothing) for any other name.
bool PaintTickBox(QImage& image, const Entry& entry);
// The small objects of the system map (a sun, an asteroid field, a lifepod,
// a treasure...) drawn to read at map size; false for any other picture.
bool PaintMapObject(QImage& image, const Entry& entry);
// A gauge filled to the level its name gives: "Shield_NN" NN of 30 as one bar,
// "Combo_NN" NN of 5 and "AP8xN" N of 8 as lit segments.
void PaintGauge(QImage& image, const Entry& entry, Rng& rng);

// A bar of segments, the caption "<lit> <of>" saying how many are lit.
void PaintMeter(QImage& image, const Entry& entry, Rng& rng);

// The game's icon for the desktop, `size` pixels square with a transparent
// corner (art_game_icon.cpp).
QImage PaintGameIcon(int size);

// A screen's whole background (art_screen.cpp): its caption reads
// "header=H" for a header plate H pixels high across the top and "x,y,w,h"
// for each dark well; `unread` keeps any other word, which the tests refuse.
struct ScreenLayout {
  int header = 0;
  std::vector<QRect> wells;
  std::vector<std::string> unread;
};
ScreenLayout ReadScreenLayout(const std::string& caption);
void PaintScreen(QImage& image, const Entry& entry, Rng& rng);

// Text with a soft glow, fitted into the box (the font shrinks to fit).
// Returns false (drawing nothing) when it cannot fit at minSize pixels.
bool GlowText(QPainter& p, const QRectF& box, const QString& text, int flags, QColor color, QColor glow, int pixelSize,
              bool bold = true, int minSize = 6);
// The largest pixel size from pixelSize down at which GlowText fits the text
// into the box; 0 when even minSize does not fit.
int FittingPixelSize(const QRectF& box, const QString& text, int flags, int pixelSize, bool bold = true,
                     int minSize = 6);
// The pixel size a button's caption fits its plate at, and whether the plate
// is a narrow (command) one (art_interface.cpp).
int ButtonCaptionFit(const Entry& entry);
bool NarrowPlate(double w, double h);
// The words of a file name without its extension, split at '_'.
std::vector<std::string> NameParts(const std::string& file);
QPainterPath Chamfered(const QRectF& r, double cut);

bool WriteJpeg(const QImage& image, const std::string& file, int quality, std::string* error);

// The manifests (art_manifest.cpp). Reads one manifest file into `entries`;
// `seen` maps the lower-case names read so far to their entries. A line that
// cannot be read, or a name listed a second time (in any letter case, in any
// manifest), is reported on `errors` and makes the result false.
bool ReadManifest(const std::string& file, std::vector<Entry>& entries, std::map<std::string, std::size_t>& seen,
                  std::string* errors);
// Marks the grey variants: a name whose stem ends in "g" while the stem
// without it is listed too ("earth2rg.jpg" beside "earth2r.jpg").
void MarkGreyVariants(std::vector<Entry>& entries, const std::map<std::string, std::size_t>& seen);
// The captioned buttons of one manifest that share a shape (the narrow
// command plates of a screen, or its wide plates) share one caption size:
// the largest at which every caption of the row fits.
void ShareCaptionSizes(std::vector<Entry>& entries);
// The picture of one entry, drawn by the painter of its kind.
QImage Draw(const Entry& entry);
// The symbol an icon, a logo or a hot spot is drawn with, as the words of its
// name choose it: `symbol` names it ("shield", "glyph ⚖", "rank insignia 3",
// "ship marker large"), `word` is the word of the name that chose it, and
// `own` is false when no word did and the symbol was picked by the name's
// seed. Pictures drawn without a symbol have an empty `symbol`.
struct SymbolChoice {
  std::string symbol;
  std::string word;
  bool own = false;
};
SymbolChoice ChosenSymbol(const Entry& entry);
// Contact sheets: pictures at their real size on pages `pageWidth` wide and at
// most `pageHeight` high, each named beneath it. SheetPages gives, page by
// page, the index into `entries` and the place of every picture.
struct SheetPlace {
  std::size_t entry;
  int x, y;
};
std::vector<std::vector<SheetPlace>> SheetPages(const std::vector<const Entry*>& entries, int pageWidth,
                                                int pageHeight);
// One page; `pictures[i]` is the picture of `page[i]`.
QImage ComposeSheet(const std::vector<SheetPlace>& page, const std::vector<const Entry*>& entries,
                    const std::vector<QImage>& pictures, int pageWidth);

// The shots of gun picture `kind` (1..8) flying `reach` to the right from a
// muzzle flash at `muzzle`; `size` is the width of a bolt (art_ships.cpp).
void PaintGunFire(QPainter& p, QPointF muzzle, double reach, double size, int kind);
// A missile's body and tail fins, nose to the right (art_ships.cpp).
QPainterPath MissileOutline(QPointF tail, double length, double height, double finSpan);
// A ship type's picture as the game names it (art_ships.cpp), for example
// ShipPicture(6, "Pirate", "_l_n.jpg", 300, 200).
QImage ShipPicture(int type, const std::string& faction, const std::string& suffix, int width, int height);
// The same ship alone on a transparent picture, to be laid into a scene.
QImage ShipCutout(int type, const std::string& faction, const std::string& suffix, int width, int height);

}  // namespace art
