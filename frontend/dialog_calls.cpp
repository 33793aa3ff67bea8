#include "frontend/dialog_calls.h"

#include <string>

#include "frontend/dialogs.h"
#include "state/screen_calls.h"

void InstallDialogScreenCalls() {
  ScreenCalls& s = Screens();
  s.ShowMessage1 = [](const std::string& topic, const std::string& text, const std::string& picture) {
    FMessage1->Topic.SetCaption(topic);
    FMessage1->LabelText.SetCaption(text);
    FMessage1->Image1.LoadPicture(picture);
    FMessage1->ShowModal();
  };
  s.ShowMessage2 = [](const std::string& topic, const std::string& text, const std::string& picture,
                      const std::string& answer1, const std::string& answer2) {
    FMessage2->Topic.SetCaption(topic);
    FMessage2->LabelText.SetCaption(text);
    FMessage2->Image1.LoadPicture(picture);
    FMessage2->Label1.SetCaption(answer1);
    FMessage2->Label2.SetCaption(answer2);
    FMessage2->ShowModal();
    // The next question starts from the design's answers again.
    FMessage2->Label1.SetCaption("Yes");
    FMessage2->Label2.SetCaption("No");
  };
  s.ShowMessage3 = [](const std::string& topic, const std::string& text) {
    FMessage3->Topic.SetCaption(topic);
    FMessage3->LabelText.SetCaption(text);
    FMessage3->ShowModal();
  };
  s.ShowMessage4 = [](const std::string& topic, const std::string& text) {
    FMessage4->Topic.SetCaption(topic);
    FMessage4->LabelText.SetCaption(text);
    FMessage4->ShowModal();
  };
  s.ShowMessage6 = [](const std::string& picture, const std::string& text) {
    FMessage6->Image1.LoadPicture(picture);
    FMessage6->LabelText.SetCaption(text);
    FMessage6->ShowModal();
  };
  s.ShowMessage7 = [](const std::string& picture, const std::string& text) {
    FMessage7->Image1.LoadPicture(picture);
    FMessage7->LabelText.SetCaption(text);
    FMessage7->ShowModal();
  };
  s.ShowMessage8 = [](const std::string& picture, const std::string& topic, const std::string& topic2,
                      const std::string& text) {
    FMessage8->Interface3.LoadPicture(picture);
    FMessage8->Topic.SetCaption(topic);
    FMessage8->Topic2.SetCaption(topic2);
    FMessage8->LabelText.SetCaption(text);
    FMessage8->ShowModal();
  };
}
