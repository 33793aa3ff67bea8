/*
 * Puts the game's words and pictures into the shared FMessage forms and shows them modally, by
 * storing one lambda for each form in the ScreenCalls object that Screens() returns. The lambdas
 * capture nothing and read the form pointers when they are called, so the forms must exist by the
 * first call, not by the install. An entry returns once its dialog has closed.
 */
#include "frontend/dialog_calls.h"

#include <string>

#include "frontend/dialogs.h"
#include "state/screen_calls.h"

namespace {

// The notice and the yes/no question: a topic and a text.
template <class Dialog>
void ShowTopicAndText(Dialog* dialog, const std::string& topic, const std::string& text) {
  // A template because the forms are separate types that merely share member names: Topic,
  // LabelText and ShowModal are all it asks of them.
  dialog->Topic.SetCaption(topic);
  dialog->LabelText.SetCaption(text);
  dialog->ShowModal();
}

// The experience and credits dialogs: a picture and a text.
template <class Dialog>
void ShowPictureAndText(Dialog* dialog, const std::string& picture, const std::string& text) {
  dialog->Image1.LoadPicture(picture);
  dialog->LabelText.SetCaption(text);
  dialog->ShowModal();
}

}  // namespace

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
  s.ShowMessage3 = [](const std::string& topic, const std::string& text) { ShowTopicAndText(FMessage3, topic, text); };
  s.ShowMessage4 = [](const std::string& topic, const std::string& text) { ShowTopicAndText(FMessage4, topic, text); };
  s.ShowMessage6 = [](const std::string& picture, const std::string& text) {
    ShowPictureAndText(FMessage6, picture, text);
  };
  s.ShowMessage7 = [](const std::string& picture, const std::string& text) {
    ShowPictureAndText(FMessage7, picture, text);
  };
  // This form keeps its picture in Interface3 and has two topics, so neither helper above fits it
  // and its parts are set one by one.
  s.ShowMessage8 = [](const std::string& picture, const std::string& topic, const std::string& topic2,
                      const std::string& text) {
    FMessage8->Interface3.LoadPicture(picture);
    FMessage8->Topic.SetCaption(topic);
    FMessage8->Topic2.SetCaption(topic2);
    FMessage8->LabelText.SetCaption(text);
    FMessage8->ShowModal();
  };
}
