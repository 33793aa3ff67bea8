/*
 * Builds the single table of rule calls, its routines unset, on first use.
 */
#include "state/rule_calls.h"

RuleCalls& Rules() {
  static RuleCalls calls;
  return calls;
}
