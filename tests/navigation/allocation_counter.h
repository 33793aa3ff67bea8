#pragma once
// Heap allocations made by this test program while counting is on: the
// program's operator new counts them (allocation_counter.cpp).

namespace allocation_test {

void StartCounting();
// Stops counting; returns the allocations made since StartCounting.
long StopCounting();

}  // namespace allocation_test
