// The compatibility mode's text labels are readable where they stand: each
// shows its whole text inside its own box and its box inside its window, and
// the faction screen's switch label leaves the screen's title free.

#include <string>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "career/career_services.h"
#include "frontend/faction_screen.h"
#include "state/game_state.h"
#include "state/records.h"
#include "state/screen_calls.h"
#include "tests/frontend/program_screens_test.h"
#include "trade/equipment_offers.h"
#include "trade/screens/equipment_screen.h"
#include "ui/controls.h"
#include "ui/font.h"
#include "ui/form.h"

namespace {

class ScreenReaderLabels : public ProgramScreensTest {
 protected:
  void TearDown() override {
    BlindCompatibilityMode = 0;
    ShowAll();
  }
  // Every screen shows or hides its labels as the mode now stands.
  static void ShowAll() {
    const ScreenCalls& calls = Screens();
    for (void (*update)() : {calls.UpdateTravelScreenReaderLabels, calls.UpdateCombatScreenReaderLabels,
                             calls.UpdateSkillTreeScreenReaderLabels, calls.UpdateRaceScreenReaderLabels,
                             calls.UpdateShipyardScreenReaderLabels, calls.UpdateEquipmentScreenReaderLabels})
      if (update) update();
  }
};

// The compatibility mode's labels, named "...ReaderLabel..." or
// "BlindCompatibility_Label...".
bool IsReaderLabel(const ui::Label& label) {
  const QString name = label.objectName();
  return (name.contains("ReaderLabel") || name.startsWith("BlindCompatibility_Label")) && !label.isHidden() &&
         !label.Text().empty();
}

// Checks every shown label's text against its box, its box against the boxes
// it is drawn in, and the shown labels of one box against each other.
int CheckShownReaderLabels() {
  int checked = 0;
  for (ui::Label* label : ui::MainWindow().findChildren<ui::Label*>()) {
    if (!IsReaderLabel(*label)) continue;
    ++checked;
    const QWidget* form = label;
    while (form && !dynamic_cast<const ui::Form*>(form)) form = form->parentWidget();
    const std::string name = (form ? form->objectName().toStdString() : std::string()) + "." +
                             label->objectName().toStdString() + " \"" + label->Text() + "\"";
    const QFontMetrics metrics(ui::ToQFont(label->GetFont()));
    const QRect area = label->TextArea();
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 0), Qt::TextWordWrap,
                                              QString::fromStdString(ui::DisplayedCaption(label->Text())));
    EXPECT_LE(needed.height(), area.height()) << name << " needs " << needed.height() << " of " << area.height();
    EXPECT_LE(needed.width(), area.width()) << name << " has a word wider than its box";
    for (const QWidget* in = label; in->parentWidget() && !dynamic_cast<const ui::Form*>(in); in = in->parentWidget())
      EXPECT_TRUE(in->parentWidget()->rect().contains(in->geometry()))
          << name << ": " << in->objectName().toStdString() << " runs out of "
          << in->parentWidget()->objectName().toStdString();
    for (const QObject* sibling : label->parentWidget()->children()) {
      const auto* other = dynamic_cast<const ui::Label*>(sibling);
      if (other && other != label && IsReaderLabel(*other)) {
        EXPECT_FALSE(label->geometry().intersects(other->geometry()))
            << name << " overlaps " << other->objectName().toStdString();
      }
    }
  }
  return checked;
}

TEST_F(ScreenReaderLabels, ShowTheirWholeTextInsideTheirWindow) {
  // A Shadowcat at the equipment screen with the gun offers open, so the
  // offer labels carry the longest model names.
  PlayerShip[TShipRecord::ShipType] = 6;
  FitDefaultEquipment();
  Player[TPlayerRecord::Credits] = 48'250;
  BlindCompatibilityMode = 1;
  equipmentScreen->SetupEquipmentScreen();
  equipmentScreen->ShowFittedEquipment(ecGuns);
  equipmentScreen->UpgradeClick();
  factionScreen->SetupRaceScreenLogos();
  // Every profession's skill tree names its own nodes.
  for (int profession = 1; profession <= 6; ++profession) {
    SCOPED_TRACE("profession " + std::to_string(profession));
    Player[TPlayerRecord::Profession] = profession;
    BuildSkillTree();
    ShowAll();
    EXPECT_GT(CheckShownReaderLabels(), 40);
  }
}

// The title glyphs of the faction screen's top band are its brightest rows.
TEST_F(ScreenReaderLabels, TheFactionScreensSwitchLeavesTheTitleFree) {
  BlindCompatibilityMode = 1;
  ShowAll();
  const QImage band = factionScreen->HeaderBackground.grab().toImage();
  int firstTitleRow = -1, lastTitleRow = -1;
  for (int y = 0; y < band.height(); ++y) {
    int bright = 0;
    for (int x = 0; x < band.width(); ++x) bright += qGray(band.pixel(x, y)) > 190;
    if (bright > 20) {
      if (firstTitleRow < 0) firstTitleRow = y;
      lastTitleRow = y;
    }
  }
  ASSERT_GE(firstTitleRow, 0) << "the title band shows no title";
  const QRect title(0, factionScreen->HeaderBackground.y() + firstTitleRow, factionScreen->width(),
                    lastTitleRow - firstTitleRow + 1);
  ASSERT_FALSE(factionScreen->BlindCompatibility_LabelSwitch.isHidden());
  EXPECT_FALSE(factionScreen->BlindCompatibility_LabelSwitch.geometry().intersects(title))
      << "the switch at rows " << factionScreen->BlindCompatibility_LabelSwitch.y() << ".."
      << factionScreen->BlindCompatibility_LabelSwitch.geometry().bottom() << " covers the title's rows " << title.top()
      << ".." << title.bottom();
}

}  // namespace
