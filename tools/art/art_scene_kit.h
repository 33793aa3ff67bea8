#pragma once
// The pieces the scene pictures are built from (art_scene_kit.cpp): a space
// backdrop without a planet of its own, ships laid in alone, rocks, glows and
// bursts, lamps and the thin rim every scene carries.

#include <initializer_list>
#include <string>
#include <utility>

#include "tools/art/art.h"

namespace art::kit {

constexpr double kPi = 3.14159265358979323846;

QColor Mix(QColor a, QColor b, double t);
QColor WithAlpha(QColor c, int alpha);

// Deep space: a dark gradient, a nebula of the given strength and stars.
void Space(QImage& image, Rng& rng, double nebula = 0.7, double stars = 1.0);

// A ship of the type laid into the scene on its own (none of its picture's
// backdrop comes with it), turned `angle` degrees about the middle of `at`.
void LayShip(QPainter& p, int type, const std::string& faction, const std::string& suffix, QRectF at, double angle = 0);

void Rock(QPainter& p, Rng& rng, QPointF c, double r);
// A round glow fading out through the given colour stops.
void Blob(QPainter& p, QPointF c, double r, std::initializer_list<std::pair<double, QColor>> stops);
void Burst(QPainter& p, QPointF c, double r);
// A firework of sparks: rays of dots from the centre in one colour.
void Sparks(QPainter& p, QPointF c, double r, QColor colour, Rng& rng);
// The soft cone of a hanging lamp: the lamp at `top`, the pool of light
// `spread` wide at height `bottom`.
void LampLight(QPainter& p, QPointF top, double bottom, double spread, QColor light);
// Lines of light standing for text (a headline, a ticker): no words are drawn.
void TextBars(QPainter& p, const QRectF& box, int lines, QColor colour, Rng& rng);

// The thin glowing rim of a scene picture.
void Rim(QPainter& p, double w, double h);

// The scenes of the other files, chosen by the picture painter by name
// (`file` is the lower-case file name).
// art_interiors.cpp: the boarding rooms "crewcombat_<colour>_<room>_normal",
// the bar, the card game, the age drug, the news and the weddings.
void PaintBoardingRoom(QImage& image, const std::string& file);
void PaintBar(QImage& image, Rng& rng);
void PaintCardGame(QImage& image, Rng& rng);
void PaintAgeDrug(QImage& image, Rng& rng);
void PaintNews(QImage& image, Rng& rng);
void PaintWedding(QImage& image, const std::string& file, Rng& rng);
// art_sites.cpp: a company's farm, mine or factory ("company_mining").
void PaintCompanySite(QImage& image, const std::string& file, Rng& rng);
// art_munitions.cpp: missiles and mines in flight ("..._side_l", "..._missile_r")
// and gun fire ("..._firing_r"); false for any other name.
bool PaintMunition(QImage& image, const std::string& file);

}  // namespace art::kit
