#pragma once
// The boundary between the form layer and the game's event handlers.
//
// Every handler (click, mouse, key, timer, close request, activation) runs
// through RunHandler: an exception that escapes it is named on standard error
// and shown in a message, and the game goes on. Close requests made inside a
// handler take effect when the outermost handler of the running loop returns.

#include <exception>
#include <string>
#include <utility>

namespace ui {

// Depth of handlers running in the current (innermost) event loop.
int HandlerDepth();

class HandlerScope {
 public:
  HandlerScope();
  ~HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
};

// Shows an exception that escaped a handler (the message form, or the hook
// installed by tests).
void ReportHandlerException(std::exception_ptr error);

template <class F>
void RunHandler(F&& handler) {
  HandlerScope scope;
  try {
    std::forward<F>(handler)();
  } catch (...) {
    ReportHandlerException(std::current_exception());
  }
}

// Replaces the message form shown for an escaped exception (tests); nullptr
// restores it.
using ExceptionHook = void (*)(const std::string& what);
void SetExceptionHook(ExceptionHook hook);

}  // namespace ui
