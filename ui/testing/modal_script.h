#pragma once
// Modal forms in tests: a test says beforehand what happens when a form
// becomes modal. A modal form shown with nothing scripted fails the test with
// the form's name and is ended at once; a scripted form still open a while
// after its action fails too. No test can hang on a modal form.
//
//   ui::testing::ExpectModal("YesNoQuestion", [&](ui::Form&) { ui::testing::Click(yesNoQuestion->NoButton); });
//   yesNoQuestion->ShowModal();

#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"

namespace ui::testing {

// Scripts, per form name, in the order they are used.
void ExpectModal(std::string formName, std::function<void(Form& form)> action);
// A standing answer: every showing of the form for which no script waits,
// until the test ends (a notice the rules show as often as a turn needs).
void ExpectModalEachTime(std::string formName, std::function<void(Form& form)> action);
// The names of the forms shown modally since the test began, in order.
const std::vector<std::string>& ModalLog();
// How long a scripted modal form may stay open after its action (default 5 s).
void SetModalTimeout(int milliseconds);

// Called by the test main: installs the hook and the check after each test
// that every script was used.
void InstallModalScripting();

}  // namespace ui::testing
