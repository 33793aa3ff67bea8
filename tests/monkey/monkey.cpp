#include "tests/monkey/monkey.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "state/compiler_quirks.h"
#include "state/random.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/handler.h"
#include "ui/keyboard_focus.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define KV_MONKEY_SANITIZER 1
#endif

namespace monkey {

namespace {

struct State {
  Options options;
  Result result;
  std::mt19937_64 rng;
  int remaining = 0;
  bool done = false;
  int unwindSteps = 0;
  bool seeded = false, unwound = false;
  std::atomic<std::uint64_t> progress{0};
  std::mutex logMutex;
  std::FILE* logFile = nullptr;
  // Per modal showing (its stamp): the events it has had on top, and how many
  // it may have before the monkey ends it (0: as many as it takes).
  std::map<std::uint64_t, int> modalEvents, modalLimit;
  std::map<std::uint64_t, std::chrono::steady_clock::time_point> modalShown;
  // The input messages of the event under way, one sent per tick.
  std::deque<std::function<void()>> pending;
  // The context of the monkey's own timers: they go with the run, so that
  // none left waiting when it ends reaches the next run in the process.
  QObject timers;
};

State* state = nullptr;

int Pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(state->rng); }

void Log(const std::string& line) {
  std::lock_guard lock(state->logMutex);
  state->result.log.push_back(line);
  if (state->logFile) {
    std::fputs(line.c_str(), state->logFile);
    std::fputc('\n', state->logFile);
    std::fflush(state->logFile);
  }
}

void Fail(const std::string& what) {
  Log("FAILURE: " + what);
  state->result.failures.push_back("event " + std::to_string(state->result.eventsRun) + ": " + what);
}

std::string TailText(const Result& result, const Options& options, std::size_t lines) {
  std::ostringstream out;
  const std::size_t from = result.log.size() > lines ? result.log.size() - lines : 0;
  out << "The monkey's last " << result.log.size() - from << " events of " << result.log.size() << " log lines:\n";
  for (std::size_t i = from; i < result.log.size(); ++i) out << "  " << result.log[i] << '\n';
  out << "Replay: scripts/monkey " << options.events * 2 << ' ' << options.seed << ' ' << options.start << '\n';
  return out.str();
}

// The hub screens are left by the monkey's own clicks; every other modal form
// is ended once it has had its share of events.
bool IsHub(const ui::Form& form) { return form.FormName() == "StartMenu" || form.FormName() == "NavigationScreen"; }

void OnModal(ui::Form& form) {
  Log("  modal " + form.FormName());
  // The game's draws replay too: seeded once the first form is up (the
  // program's launch seeds from the clock before it shows the start menu).
  if (!state->seeded) {
    state->seeded = true;
    RandSeed(state->options.seed);
  }
  state->modalEvents[form.ModalStamp()] = 0;
  state->modalShown[form.ModalStamp()] = std::chrono::steady_clock::now();
  state->modalLimit[form.ModalStamp()] = IsHub(form) ? 0 : 5 + Pick(300);
}

void OnException(const std::string& what) { Fail("an exception escaped a handler: " + what); }

// The one save file of a run, in the temporary folder; the run takes it away.
std::filesystem::path SaveFile() {
  return std::filesystem::temp_directory_path() / ("kv_monkey_game_" + std::to_string(::getpid()) + ".kvx");
}

bool OnFileDialog(ui::FileDialog& dialog, bool save) {
  const std::filesystem::path file = SaveFile();
  const bool chosen = Pick(3) != 0 && (save || std::filesystem::exists(file));
  Log(std::string("  file dialog ") + (save ? "save" : "open") + (chosen ? ": " + file.string() : ": cancelled"));
  if (chosen) dialog.fileName = file.string();
  return chosen;
}

std::string NameOf(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
  return "?";
}

bool Untouchable(const ui::Form& form, const QWidget& w) {
  const std::string name = form.FormName() + "." + w.objectName().toStdString();
  for (const std::string& u : state->options.untouchable)
    if (u == name) return true;
  return false;
}

std::vector<ui::Form*> FormsTakingInput() {
  std::vector<ui::Form*> forms;
  // Forms are no QObject classes of their own: found by their C++ type.
  for (QWidget* w : ui::MainWindow().findChildren<QWidget*>())
    if (auto* f = dynamic_cast<ui::Form*>(w); f && f->Visible() && ui::AcceptsInput(*f)) forms.push_back(f);
  return forms;
}

QObject* Receiver() {
  QWindow* native = ui::MainWindow().windowHandle();
  return native ? static_cast<QObject*>(native) : static_cast<QObject*>(&ui::MainWindow());
}

// Mouse input as the window system gives it: to the main window, which hands
// it to the control under the pointer (or the one holding the mouse).
// Each press, move and release is a message of its own, handled by whatever
// loop runs when it comes (a press that closes a dialog has ended the
// dialog's loop before the release or the double-click arrives).
void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  state->pending.push_back([=] {
    QMouseEvent event(type, QPointF(at), QPointF(at), QPointF(ui::MainWindow().mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(Receiver(), &event);
  });
}

// Whether the focused control, or the control it is part of, is one the
// monkey leaves alone: Enter and Space would press it.
bool FocusIsUntouchable() {
  const QWidget* focused = ui::FocusedWidget();
  const ui::Form* form = nullptr;
  for (const QWidget* w = focused; w && !form; w = w->parentWidget()) form = dynamic_cast<const ui::Form*>(w);
  if (!form) return false;
  for (const QWidget* w = focused; w && w != form; w = w->parentWidget())
    if (Untouchable(*form, *w)) return true;
  return false;
}

void Key(int key, const QString& text) {
  const bool presses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    state->pending.push_back([=] {
      // The focus is where it is when the key comes, not when it was picked.
      if (presses && FocusIsUntouchable()) {
        if (type == QEvent::KeyPress) Log("  the key is left out: the focus is on a control left alone");
        return;
      }
      QKeyEvent event(type, key, Qt::NoModifier, text);
      QApplication::sendEvent(Receiver(), &event);
    });
}

constexpr int kKeys[] = {
    Qt::Key_Up,       Qt::Key_Down,  Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
    Qt::Key_Tab,      Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageUp,
    Qt::Key_PageDown, Qt::Key_F1,    Qt::Key_Plus,      Qt::Key_Minus,  Qt::Key_A,      Qt::Key_M,     Qt::Key_S,
    Qt::Key_Y,        Qt::Key_N,     Qt::Key_0,         Qt::Key_5,      Qt::Key_9};

void KeyEvent(const std::string& where) {
  const int key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
  QString text;
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    text = QChar(key >= Qt::Key_A ? 'a' + (key - Qt::Key_A) : key);
  else if (key == Qt::Key_Space)
    text = " ";
  Log(where + " key " + QKeySequence(key).toString().toStdString());
  Key(key, text);
}

QPoint RandomPoint(const QWidget& w) { return {Pick(std::max(1, w.width())), Pick(std::max(1, w.height()))}; }

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    void
    OneEvent(int n) {
  const std::string number = "#" + std::to_string(n);
  const std::vector<ui::Form*> forms = FormsTakingInput();
  if (forms.empty() || Pick(100) >= 90) {
    KeyEvent(number + (forms.empty() ? " (no form takes input)" : ""));
    return;
  }
  ui::Form* form = forms[Pick(static_cast<int>(forms.size()))];
  ui::Form* active = ui::ActiveForm();
  if (active && std::find(forms.begin(), forms.end(), active) != forms.end() && Pick(10) < 8) form = active;

  QWidget& outer = form->Outer();
  std::vector<QWidget*> widgets{&outer};
  for (QWidget* w : outer.findChildren<QWidget*>())
    if (w->isVisible() && w->width() > 0 && w->height() > 0 && !Untouchable(*form, *w)) widgets.push_back(w);
  QWidget* target = widgets[Pick(static_cast<int>(widgets.size()))];
  const QPoint local = RandomPoint(*target);
  const QPoint at = target->mapTo(&ui::MainWindow(), local);
  // The point may lie under another control: the one that is there gets it.
  const QWidget* under = ui::MainWindow().childAt(at);
  if (under && Untouchable(*form, *under)) {
    KeyEvent(number + " " + form->FormName());
    return;
  }
  const std::string where = number + " " + form->FormName() + " " + NameOf(target) + " " + std::to_string(local.x()) +
                            "," + std::to_string(local.y());
  const int kind = Pick(100);
  if (kind < 40) {
    Log(where + " click");
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  } else if (kind < 52) {
    Log(where + " double-click");
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  } else if (kind < 64) {
    const QPoint to = at + QPoint(Pick(301) - 150, Pick(301) - 150);
    Log(where + " drag to " + std::to_string(to.x()) + "," + std::to_string(to.y()) + " of the window");
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 3; ++step)
      Mouse(QEvent::MouseMove, at + (to - at) * step / 3, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  } else if (kind < 70) {
    Log(where + " right click");
    Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
  } else if (kind < 74) {
    const int delta = Pick(2) == 0 ? 120 : -120;
    Log(where + " wheel " + std::to_string(delta));
    state->pending.push_back([=] {
      QWheelEvent wheel(QPointF(at), QPointF(ui::MainWindow().mapToGlobal(at)), QPoint(), QPoint(0, delta),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(Receiver(), &wheel);
    });
  } else if (kind < 82) {
    Log(where + " move");
    Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  } else {
    KeyEvent(number + " " + form->FormName());
  }
}
KV_STRING_COPY_WARNINGS_ON

void Unwind();

// Events a modal form may have on top, and the time it may stay, before it
// counts as never ending (a long flight ends by its timer alone).
constexpr int kHangEvents = 5000;
constexpr auto kHangTime = std::chrono::seconds(60);
// The pause between events on a modal form that has had its share.
constexpr int kPatienceMs = 2;

KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    void
    Tick() {
  ++state->progress;
  if (!state->pending.empty()) {
    QTimer::singleShot(0, &state->timers, &Tick);
    auto message = std::move(state->pending.front());
    state->pending.pop_front();
    message();
    return;
  }
  if (state->remaining <= 0) {
    if (!state->done) {
      state->done = true;
      Log("events done: every modal loop is ended");
    }
    Unwind();
    return;
  }
  // The next event first: one that opens a modal form goes on inside its loop.
  // A modal form past its share that stays (a flight waits for its countdown)
  // gets its events more slowly, so that its timers rather than the monkey's
  // events carry it on.
  int delay = 0;
  if (const ui::Form* top = ui::TopModalForm()) {
    const int limit = state->modalLimit[top->ModalStamp()];
    if (limit > 0 && state->modalEvents[top->ModalStamp()] >= limit) delay = kPatienceMs;
  }
  QTimer::singleShot(delay, &state->timers, &Tick);
  // The events start once the start has shown its first form.
  if (!state->seeded) {
    if (++state->unwindSteps > 1000000) {
      Fail("the start shows no form");
      QCoreApplication::exit(1);
    }
    return;
  }
  --state->remaining;
  const int n = ++state->result.eventsRun;
  if (ui::Form* top = ui::TopModalForm()) {
    // A modal form that has had its share of events is asked to close, as
    // its close box or the window's close would (it may refuse and stay for
    // its own buttons); one that never ends is a hang.
    const int limit = state->modalLimit[top->ModalStamp()];
    const int had = ++state->modalEvents[top->ModalStamp()];
    const auto shown = state->modalShown[top->ModalStamp()];
    if (limit > 0 && had > kHangEvents && std::chrono::steady_clock::now() - shown > kHangTime) {
      Fail(top->FormName() + " is still modal after " + std::to_string(had) + " events");
      ui::ForceEndModal(*top);
      return;
    }
    if (limit > 0 && had > limit && (had - limit) % 10 == 1) {
      Log("#" + std::to_string(n) + " " + top->FormName() + " asked to close");
      top->Close();
      return;
    }
  }
  OneEvent(n);
}
KV_STRING_COPY_WARNINGS_ON

void Unwind() {
  ++state->progress;
  if (state->unwindSteps > 0 && !state->unwound) state->unwindSteps = 0;
  state->unwound = true;
  if (ui::Form* top = ui::TopModalForm()) {
    if (++state->unwindSteps > 10000) {
      Fail("the modal loops do not end: " + top->FormName() + " keeps coming back");
      QCoreApplication::exit(1);
      return;
    }
    Log("  end " + top->FormName());
    QTimer::singleShot(0, &state->timers, &Unwind);
    ui::ForceEndModal(*top);
    return;
  }
  QCoreApplication::exit(0);
}

void DumpOnDeath() {
  if (!state) return;
  // The main thread died inside an event: what led there.
  std::fputs(TailText(state->result, state->options, 60).c_str(), stderr);
}

}  // namespace

bool Done() { return !state || state->done; }

std::string Tail(const Result& result, const Options& options, std::size_t lines) {
  return TailText(result, options, lines);
}

Options FromEnvironment(Options o) {
  if (const char* v = std::getenv("KV_MONKEY_EVENTS"); v && *v) o.events = std::atoi(v);
  if (const char* v = std::getenv("KV_MONKEY_SEED"); v && *v) o.seed = std::strtoull(v, nullptr, 10);
  if (const char* v = std::getenv("KV_MONKEY_LOG"); v && *v) o.logFile = v;
  if (const char* v = std::getenv("KV_MONKEY_STALL"); v && *v) o.stallSeconds = std::atoi(v);
  return o;
}

Result Run(const Options& options, const std::function<void()>& start) {
  State s;
  s.options = options;
  s.rng.seed(options.seed);
  s.remaining = options.events;
  if (!options.logFile.empty()) s.logFile = std::fopen(options.logFile.c_str(), "w");
  state = &s;
  Log("monkey: " + std::to_string(options.events) + " events, seed " + std::to_string(options.seed));

  ui::SetModalHook(&OnModal);
  ui::SetExceptionHook(&OnException);
  ui::SetFileDialogHook(&OnFileDialog);
#ifdef KV_MONKEY_SANITIZER
  __sanitizer_set_death_callback(&DumpOnDeath);
#endif

  std::atomic<bool> stop{false};
  std::thread watchdog([&] {
    std::uint64_t last = s.progress;
    int idle = 0;
    while (!stop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      const std::uint64_t now = s.progress;
      if (now != last) {
        last = now;
        idle = 0;
      } else if (++idle >= options.stallSeconds * 4) {
        std::fprintf(stderr, "The monkey hangs: no event for %d s.\n", options.stallSeconds);
        DumpOnDeath();
        std::fflush(stderr);
        std::abort();
      }
    }
  });

  QTimer::singleShot(0, &s.timers, start);
  QTimer::singleShot(0, &s.timers, &Tick);
  QApplication::exec();

  stop = true;
  watchdog.join();
  ui::SetModalHook(nullptr);
  ui::SetExceptionHook(nullptr);
  ui::SetFileDialogHook(nullptr);
#ifdef KV_MONKEY_SANITIZER
  __sanitizer_set_death_callback(nullptr);
#endif
  if (s.logFile) std::fclose(s.logFile);
  std::error_code ignored;
  std::filesystem::remove(SaveFile(), ignored);
  state = nullptr;
  return std::move(s.result);
}

}  // namespace monkey
