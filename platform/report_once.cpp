/*
 * Remembers every printed text in a set guarded by a mutex, so threads can report together and a
 * repeat prints nothing.
 */
#include "platform/report_once.h"

#include <cstdio>
#include <mutex>
#include <set>

bool ReportOnce(const std::string& text) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  std::lock_guard lock(mutex);
  if (!reported.insert(text).second) return false;
  std::fprintf(stderr, "Kestrovan 5: %s\n", text.c_str());
  return true;
}

void ReportNoSoundDevice() { ReportOnce("No sound device: the game plays without sound"); }
