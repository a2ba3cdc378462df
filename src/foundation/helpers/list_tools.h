/*
 * Reorders a list in place, either by rotating the stretch between two positions or by random
 * swaps.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/core/random.h"

namespace drophop {

class BTools {
 public:
  // Moves one element; those in between close up. An index outside the array moves nothing.
  template <class Array>
  static void ArrayMove(Array& array, int fromIndex, int toIndex) {
    if (std::min(fromIndex, toIndex) < 0 || std::max(fromIndex, toIndex) >= std::ssize(array)) return;
    const auto from = std::begin(array) + fromIndex;
    const auto to = std::begin(array) + toIndex;
    if (to < from) {
      // Moving 3 to 1 turns a, b, c, d into a, d, b, c.
      std::rotate(to, from, from + 1);
    } else {
      // Moving 0 to 2 turns a, b, c, d into b, c, a, d. Equal indexes end up here and change
      // nothing.
      std::rotate(from, from + 1, to + 1);
    }
  }

  template <class List>
  static void ListMove(List& list, int fromIndex, int toIndex) {
    ArrayMove(list, fromIndex, toIndex);
  }
};

class Q_List {
 public:
  template <class List>
  static void Shuffle(List& list) {
    // An empty list never reaches the pick.
    for (auto& element : list) std::swap(element, Random::Pick(list));
  }
};

}  // namespace drophop
