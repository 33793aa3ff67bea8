// The message an exception that escaped a handler is shown in.

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/handler.h"

namespace ui {

namespace {

ExceptionHook exceptionHook = nullptr;

class ErrorMessageForm : public Form {
 public:
  ErrorMessageForm() : Form("ErrorMessage", 400, 190, FormStyle{.color = Rgb(24, 10, 12)}) {
    Frame.SetColor(Rgb(24, 10, 12));
    Frame.SetBorderColor(Rgb(200, 70, 60));
    Topic.SetFont(Font{"Tahoma", 11, 0, true, false, false, Rgb(255, 120, 100)});
    Text.SetWordWrap(true);
    Text.SetFont(Font{"Tahoma", 9});
    Ok.OnClick = [this] { Close(); };
  }
  // Members are built in the order declared, so Frame exists before the three controls that take
  // its address as their parent.
  Panel Frame{this, "Frame", 0, 0, 400, 190};
  Label Topic{&Frame, "Topic", 16, 12, 368, 24, "Error"};
  Label Text{&Frame, "Text", 16, 44, 368, 90};
  Button Ok{&Frame, "Ok", 150, 146, 100, 28, "OK"};
};

}  // namespace

void SetExceptionHook(ExceptionHook hook) { exceptionHook = hook; }

void ReportHandlerException(std::exception_ptr error) {
  std::string what = "An unknown error occurred.";
  // Rethrowing is how the held exception's type is found again; one not derived from
  // std::exception keeps the general text above.
  try {
    std::rethrow_exception(std::move(error));
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::fprintf(stderr, "kestrovan: error in an event handler: %s\n", what.c_str());
  if (exceptionHook) {
    exceptionHook(what);
    return;
  }
  static ErrorMessageForm* form = nullptr;
  if (!form) form = new ErrorMessageForm;  // lives as long as the main window
  // The message's own loop can run a handler that throws too: its text has gone to stderr already,
  // and a second ShowModal on this form would throw.
  if (form->InModalLoop()) return;         // one message at a time
  form->Text.SetCaption(what);
  try {
    form->ShowModal();
  } catch (...) {
  }
}

}  // namespace ui
