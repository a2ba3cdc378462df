#pragma once

#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/helpers/enum_names.h"
#include "platform/core/resources.h"

namespace drophop {

// A place in a JSON table. Every read checks what it finds, and a fault is a `FatalError` of one line that names the
// file, the place and what is wrong:  json/SignConfig: [2].coin: must be a whole number from 0 to 500
class Table {
 public:
  // By resource path, such as "json/SignConfig".
  static Table Load(std::string_view path);
  static Table FromText(std::string_view text, std::string_view name = "table");

  // A member that must be there.
  Table operator[](std::string_view key) const;
  // Whether the member is there and not null.
  bool Has(std::string_view key) const;
  // The elements of an array, which must hold at least `fewest`.
  std::vector<Table> Items(size_t fewest = 0) const;
  // The members of an object, in the order of the file.
  std::vector<Table> Members() const;
  // The name under which this member stands.
  const std::string& Key() const { return key; }
  // The key as a whole number; any other key is a fault of the table.
  int WholeKey() const;

  int Int(int min = INT_MIN, int max = INT_MAX) const;
  double Number(double min = -Unbounded, double max = Unbounded) const;
  float Float(double min = -Unbounded, double max = Unbounded) const;
  bool Bool() const;
  std::string Text() const;

  // A member of an enumeration, by number or by name.
  template <NamedEnum E>
  E Enum() const {
    return static_cast<E>(EnumValue(MembersOf<E>()));
  }

  // An array with `read(element)` for each element.
  template <class Read>
  auto List(Read read, size_t fewest = 0) const {
    std::vector<std::invoke_result_t<Read, const Table&>> list;
    for (const Table& item : Items(fewest)) list.push_back(std::invoke(read, item));
    return list;
  }

  void Require(bool condition, std::string_view fault) const;
  [[noreturn]] void Fail(std::string_view fault) const;

 private:
  struct Document;
  static constexpr double Unbounded = std::numeric_limits<float>::max();

  Table(std::string_view name, Json root);
  Table Step(const Json& inner, std::string_view step, std::string_view innerKey) const;
  int EnumValue(std::span<const EnumMember> members) const;

  std::shared_ptr<const Document> document;
  const Json* value;
  std::string place;
  std::string key;
};

}  // namespace drophop
