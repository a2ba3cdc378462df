#pragma once

#include <functional>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace drophop {

// Keys with their weights, walked in the order in which they were added.
template <class Key>
using WeightTable = std::vector<std::pair<Key, double>>;

// The comparison, the fall-back and the shuffle's range in here set the odds of the whole game.
class Q_Mathf {
 public:
  // Picks one of `entries` by `weightOf(entry)`, a function or a field; the last one when no weight is above zero.
  template <class List, class WeightOf>
  static const auto& GetRandNum(const List& entries, WeightOf weightOf) {
    if (std::empty(entries)) throw std::invalid_argument("a weighted pick from an empty table");
    double sum = 0;
    for (const auto& entry : entries) sum += std::invoke(weightOf, entry);
    const double drawn = sum * Random::Value();
    double total = 0;
    for (const auto& entry : entries) {
      total += std::invoke(weightOf, entry);
      if (drawn < total) return entry;
    }
    return *std::rbegin(entries);
  }

  // `probability` receives the picked key's own weight.
  template <class Key>
  static Key GetRandNum(const WeightTable<Key>& setting, double& probability) {
    const auto& [key, weight] = GetRandNum(setting, &std::pair<Key, double>::second);
    probability = weight;
    return key;
  }

  template <class Key>
  static Key GetRandNum(const WeightTable<Key>& setting) {
    return GetRandNum(setting, &std::pair<Key, double>::second).first;
  }

  // Shuffles in place. The last position is never drawn, so the last element always moves.
  template <class List>
  static List& ListRandom(List& myList) {
    const int count = static_cast<int>(std::size(myList));
    for (int i = 0; i < count; ++i) std::swap(myList[i], myList[Random::Int(0, count - 2)]);
    return myList;
  }

  // 12,500 with the units "", "K" and "M" gives "12K". A number beyond the last unit stays in that unit.
  static std::string FormatNum(double number, std::span<const std::string> units);
};

}  // namespace drophop
