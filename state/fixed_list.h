#pragma once
// A list of at most N values kept in place (an array and a count): for the
// day tick and other daily rules, which must not touch the heap. Each user
// states why its N is enough; adding to a full list is a fault of that bound,
// so it is refused (and asserted in debug builds) rather than written past
// the end.

#include <array>
#include <cassert>
#include <cstddef>
#include <span>

template <class T, std::size_t N>
class FixedList {
 public:
  void push_back(const T& value) {
    assert(count_ < N && "FixedList: the capacity bound does not hold");
    if (count_ < N) items_[count_++] = value;
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + count_; }
  operator std::span<const T>() const { return {items_.data(), count_}; }

 private:
  std::array<T, N> items_{};
  std::size_t count_ = 0;
};
