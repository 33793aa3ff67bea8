/*
 * Answers modal forms on a test's behalf. Expected actions wait in per-form queues, backed by an
 * optional standing answer; the modal hook logs the showing, picks an action and posts it on a
 * zero timer, so that it runs from event processing and not inside the hook. A second timer ends a
 * form that stays open too long. A test listener clears this shared state around each test and
 * reports queued actions left over.
 */
#include "ui/testing/modal_script.h"

#include <deque>
#include <map>

#include <gtest/gtest.h>

#include <QTimer>

#include "ui/keyboard_focus.h"

namespace ui::testing {

namespace {

std::map<std::string, std::deque<std::function<void(Form&)>>> scripts;
std::map<std::string, std::function<void(Form&)>> standing;
std::vector<std::string> modalLog;
int timeoutMs = 5000;

void OnModal(Form& form) {
  modalLog.push_back(form.FormName());
  const std::uint64_t session = form.ModalStamp();
  // The form is each timer's context, so a timer whose form is gone by the
  // time it fires (a test that ends first) never fires.
  Form* f = &form;
  auto& queue = scripts[form.FormName()];
  // A queued script goes first; the standing answer is copied, so it remains for the next showing.
  if (queue.empty() && standing.contains(form.FormName())) queue.push_back(standing[form.FormName()]);
  if (queue.empty()) {
    ADD_FAILURE() << "the form " << form.FormName() << " was shown modally with nothing scripted";
    QTimer::singleShot(0, f, [f] { ForceEndModal(*f); });
    return;
  }
  // Taken off the queue before it runs, so an action that shows the same form again gets the next
  // script.
  auto action = std::move(queue.front());
  queue.pop_front();
  // The stamp ties the timer to this showing: if the form closed and was shown again meanwhile, a
  // leftover timer leaves the new showing alone.
  QTimer::singleShot(0, f, [f, session, action = std::move(action)] {
    // Like the player's input: each event the action sends is handled on its own.
    if (!f->InModalLoop() || f->ModalStamp() != session) return;
    // An exception must not travel through Qt's event loop, so it becomes a test failure here.
    try {
      action(*f);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the scripted action for " << f->FormName() << " threw: " << e.what();
    }
  });
  QTimer::singleShot(timeoutMs, f, [f, session] {
    if (!f->InModalLoop() || f->ModalStamp() != session) return;
    ADD_FAILURE() << "the form " << f->FormName() << " was still modal " << timeoutMs
                  << " ms after its scripted action";
    ForceEndModal(*f);
  });
}

class ScriptCheck : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    scripts.clear();
    standing.clear();
    modalLog.clear();
    keyboard::ForgetFocus();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (auto& [name, queue] : scripts)
      if (!queue.empty()) ADD_FAILURE() << queue.size() << " scripted answer(s) for " << name << " never used";
    scripts.clear();
    standing.clear();
  }
};

}  // namespace

void ExpectModal(std::string formName, std::function<void(Form& form)> action) {
  scripts[std::move(formName)].push_back(std::move(action));
}

void ExpectModalEachTime(std::string formName, std::function<void(Form& form)> action) {
  standing[std::move(formName)] = std::move(action);
}

const std::vector<std::string>& ModalLog() { return modalLog; }

void SetModalTimeout(int milliseconds) { timeoutMs = milliseconds; }

void InstallModalScripting() {
  SetModalHook(&OnModal);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ScriptCheck);
}

}  // namespace ui::testing
