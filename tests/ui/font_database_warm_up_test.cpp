// The font database filled on a worker while the program starts.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

#include <gtest/gtest.h>

#include "ui/font_database_warm_up.h"

namespace {

// Finishes the warm-up, or ends the test program as failed when its worker
// does not stop: nothing could end the test cleanly then.
void FinishOrFail(ui::FontDatabaseWarmUp& fonts) {
  auto finished = std::async(std::launch::async, [&fonts] { fonts.Finish(); });
  if (finished.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return;
  std::fprintf(stderr, "The font warm-up's worker did not stop.\n");
  std::_Exit(1);
}

// The worker starts before the application is told of, and stops whether or
// not it was: a start that ends before the application is made must not wait
// for ever for it.
TEST(FontDatabaseWarmUp, EndsWhetherOrNotTheApplicationWasMade) {
  ui::FontDatabaseWarmUp early;
  FinishOrFail(early);

  ui::FontDatabaseWarmUp fonts;
  fonts.ApplicationMade();
  FinishOrFail(fonts);
  fonts.Finish();  // again, and then the destructor's: nothing more to wait for
}

}  // namespace
