#pragma once
// Days of the laid-out galaxy with every rule call the game installs wired in
// (the mission boards, the fights, the career), put back to none after each test.

#include "frontend/install_rule_calls.h"
#include "state/rule_calls.h"
#include "tests/navigation/counted_days.h"

namespace galaxy_test {

class EveryRuleCallDays : public GalaxySimTest {
 protected:
  void SetUp() override {
    GalaxySimTest::SetUp();
    Rules() = RuleCalls{};
    InstallEveryRuleCall();
  }
  void TearDown() override {
    Rules() = RuleCalls{};
    GalaxySimTest::TearDown();
  }
};

}  // namespace galaxy_test
