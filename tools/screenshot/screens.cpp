#include "tools/screenshot/screens.h"

#include "frontend/start_menu.h"
#include "frontend/dialogs.h"
#include "navigation/flight.h"
#include "navigation/screens/flight_screen.h"
#include "navigation/screens/navigation_screen.h"
#include "navigation/screens/target_window.h"
#include "state/game_state.h"
#include "tools/screenshot/mid_game.h"

namespace {

template <class T, class Fill>
ScreenSample Sample(const char* name, Fill fill) {
  return {name, [fill] {
            auto form = std::make_unique<T>();
            fill(*form);
            return std::unique_ptr<ui::Form>(std::move(form));
          }};
}

}  // namespace

// One row per screen; a screen's issue adds its row here.
const std::vector<ScreenSample>& ScreenSamples() {
  static const std::vector<ScreenSample> samples = {
      Sample<TForm1>("TForm1", [](TForm1& f) {
        f.Interface1.LoadPicture("Start_Interface1.jpg");
        f.Interface2.LoadPicture("Start_Interface2.jpg");
        f.Interface3.LoadPicture("Start_Interface3.jpg");
      }),
      Sample<TFMessage1>("TFMessage1", [](TFMessage1& d) {
        d.Topic.SetCaption("Base raid!");
        d.LabelText.SetCaption("Pirates attacked the outpost while you were away. The defence turrets held, "
                               "but the storage bay lost part of its cargo.");
      }),
      Sample<TFMessage2>("TFMessage2", [](TFMessage2& d) {
        d.Topic.SetCaption("Prisoners");
        d.LabelText.SetCaption("The crew of the captured vessel waits in the cargo hold. What shall be done with them?");
        d.Label1.SetCaption("Ransom");
        d.Label2.SetCaption("Capture");
      }),
      Sample<TFMessage3>("TFMessage3", [](TFMessage3& d) {
        d.Topic.SetCaption("Not enough credits");
        d.LabelText.SetCaption("You can´t afford this upgrade.");
      }),
      // The longest notice of a day.
      Sample<TFMessage3>("TFMessage3_Loan", [](TFMessage3& d) {
        d.Topic.SetCaption("Loan");
        d.LabelText.SetCaption(
            "You have not paid back your debt in time. The loan is automatically renewed with a doubled interest "
            "rate!");
      }),
      Sample<TFMessage3>("TFMessage3_file_error", [](TFMessage3& d) {
        d.Topic.SetCaption("File error");
        d.LabelText.SetCaption(
            "\"/home/mira/Documents/Kestrovan5/GeneralData.int\" could not be read: it is too large "
            "(1099511627776 bytes; at most 2076). Settings and high scores are the defaults for now, and the file is "
            "left as it is.");
      }),
      Sample<TFMessage4>("TFMessage4", [](TFMessage4& d) {
        d.Topic.SetCaption("Quit game?");
        d.LabelText.SetCaption("Do you really want to quit the game? Unsaved progress will be lost.");
      }),
      Sample<TFMessage5>("TFMessage5", [](TFMessage5& d) {
        d.Topic.SetCaption("Hostile encounter!");
        d.Label1.SetCaption("\"Marauder\" class");
        d.Image1.LoadPicture("Message_SampleShip.jpg");
        d.LabelText.SetCaption("A pirate vessel drops out of hyperspace and locks its weapons on your ship.");
      }),
      Sample<TFMessage6>("TFMessage6", [](TFMessage6& d) {
        d.Image1.LoadPicture("Message_SampleReward.jpg");
        d.LabelText.SetCaption("You received 250 experience points.");
      }),
      Sample<TFMessage7>("TFMessage7", [](TFMessage7& d) {
        d.Image1.LoadPicture("Message_SampleReward.jpg");
        d.LabelText.SetCaption("You received 12,500 credits.");
      }),
      // The day tick's tycoon bonus, the longest text this dialog gets from a day.
      Sample<TFMessage7>("TFMessage7_Tycoon", [](TFMessage7& d) {
        d.Image1.LoadPicture("treasurer.jpg");
        d.LabelText.SetCaption(
            "Your different investments (\"Advanced Tycoon ability\") increase your wealth by 10%. You receive $ "
            "1,234,567.");
      }),
      Sample<TFMessage8>("TFMessage8", [](TFMessage8& d) {
        d.Topic.SetCaption("Galactic news");
        d.Topic2.SetCaption("Star date 2453");
        d.Interface3.LoadPicture("Message_SampleEvent.jpg");
        d.LabelText.SetCaption("The Syndicate declared war on the Federation. Traders are advised to avoid the "
                               "border systems until the fleets withdraw.");
      }),
      // A corvette of the Federation on its way, fourteen days out, then nine.
      Sample<TForm4>("TForm4", [](TForm4& f) {
        Flight().scenePicture = "Federation_Shadowcat_scene.jpg";
        Flight().countCaption = FlightCountText(14);
        f.ShowCountdown();
      }),
      Sample<TForm4>("TForm4_NineDays", [](TForm4& f) {
        Flight().scenePicture = "Federation_Shadowcat_scene.jpg";
        Flight().countCaption = FlightCountText(9);
        f.ShowCountdown();
      }),
      Sample<TFMessage10>("TFMessage10", [](TFMessage10& d) {
        d.Image1.LoadPicture("Message_SamplePortrait.jpg");
        d.Label1.SetCaption("A proposal");
        d.Label2.SetCaption("After all these years among the stars, will you settle down and marry?");
        d.Button1.SetCaption("Yes");
        d.Button2.SetCaption("Not yet");
      }),
      // The hub in the middle of a career: a new world two years on.
      Sample<TForm2>("TForm2", [](TForm2& f) {
        Form2 = &f;
        SetUpMidGame();
        f.UpdateTravelScreen(1, PlayerShip[TShipRecord::System]);
      }),
      Sample<TForm35>("TForm35", [](TForm35& f) {
        Form35 = &f;
        SetUpMidGame();
        SelectedLocation = 2;
        TForm2 navigation;
        Form2 = &navigation;
        navigation.ShowTargetDescription();
        f.TargetDescriptionPanel.Show();
        Form2 = nullptr;
      }),
  };
  return samples;
}
