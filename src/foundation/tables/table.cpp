/*
 * Reads JSON through small `Table` values, each pointing at one place in a shared document.
 * `operator[]`, `Items` and `Members` go down a level through `Step`, which extends the path as it
 * goes. The typed reads check the value before converting it, and their faults end in `Fail`,
 * which puts the document's name and that path before the message.
 */
#include "foundation/tables/table.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/text/strings.h"

namespace drophop {
namespace {

// Starts with a space so that it can follow "must be a number" directly: 0 and 500 give " from 0
// to 500", and no bounds give nothing.
std::string RangeText(double min, double max, bool hasMin, bool hasMax) {
  if (hasMin && hasMax) return fmt::format(" from {} to {}", min, max);
  if (hasMin) return fmt::format(" of at least {}", min);
  return hasMax ? fmt::format(" of at most {}", max) : "";
}

bool IsNumberWithin(const Json& value, double min, double max) {
  // The type is tested first because `get` on a text would throw the JSON library's own error
  // instead of a `FatalError`.
  return value.is_number() && value.get<double>() >= min && value.get<double>() <= max;
}

}  // namespace

// Shared by every table taken from it, so an inner table keeps the whole tree alive after the
// outer one is gone.
struct Table::Document {
  std::string name;
  Json root;
};

Table::Table(std::string_view name, Json root)
    : document(std::make_shared<Document>(std::string(name), std::move(root))), value(&document->root) {}

Table Table::Load(std::string_view path) { return Table(path, Resources::LoadJson(path)); }

Table Table::FromText(std::string_view text, std::string_view name) {
  // With exceptions off, a failed parse yields a discarded value, which the next line turns into a
  // `FatalError`.
  Table table(name, Json::parse(text, nullptr, false));
  table.Require(!table.value->is_discarded(), "not valid JSON");
  return table;
}

// `inner` must lie within this table's document, because only a pointer to it is kept. From place
// "[2]", the step ".coin" gives "[2].coin".
Table Table::Step(const Json& inner, std::string_view step, std::string_view innerKey) const {
  Table table = *this;
  table.value = &inner;
  table.place += step;
  table.key = innerKey;
  return table;
}

Table Table::operator[](std::string_view member) const {
  Require(value->is_object(), "must be an object");
  const auto found = value->find(std::string(member));
  if (found == value->end()) Fail(fmt::format("lacks the key \"{}\"", member));
  return Step(*found, fmt::format("{}{}", place.empty() ? "" : ".", member), member);
}

bool Table::Has(std::string_view member) const {
  // On a value that is not an object `find` gives the end, so the answer is false and not a fault.
  const auto found = value->find(std::string(member));
  return found != value->end() && !found->is_null();
}

std::vector<Table> Table::Items(size_t fewest) const {
  Require(value->is_array(), "must be an array");
  if (value->size() < fewest) Fail(fmt::format("must hold at least {} {}", fewest, fewest == 1 ? "entry" : "entries"));
  std::vector<Table> items;
  // The size before the push is the element's index, so the first is "[0]". Elements get an empty
  // key.
  for (const Json& item : *value) items.push_back(Step(item, fmt::format("[{}]", items.size()), ""));
  return items;
}

std::vector<Table> Table::Members() const {
  Require(value->is_object(), "must be an object");
  std::vector<Table> members;
  // Going through `operator[]` gives each member its path and its key, which `WholeKey` needs.
  for (const auto& member : value->items()) members.push_back((*this)[member.key()]);
  return members;
}

int Table::Int(int min, int max) const {
  // 3.0 passes and reads as 3, while 2.5 fails. The range test also ensures that the value fits an
  // `int`.
  if (!IsNumberWithin(*value, min, max) || std::fmod(value->get<double>(), 1) != 0) {
    Fail("must be a whole number" + RangeText(min, max, min != INT_MIN, max != INT_MAX));
  }
  return value->get<int>();
}

double Table::Number(double min, double max) const {
  if (!IsNumberWithin(*value, min, max)) {
    // A bound left at its default is not mentioned, though it still holds: it is the largest
    // `float`, which keeps the cast in `Float` within range.
    Fail("must be a number" + RangeText(min, max, min != -Unbounded, max != Unbounded));
  }
  return value->get<double>();
}

float Table::Float(double min, double max) const { return static_cast<float>(Number(min, max)); }

bool Table::Bool() const {
  Require(value->is_boolean(), "must be true or false");
  return value->get<bool>();
}

std::string Table::Text() const {
  Require(value->is_string(), "must be a text");
  return value->get<std::string>();
}

int Table::EnumValue(std::span<const EnumMember> members) const {
  // A value that is not a text is looked up by its JSON form, so the number 3 is sought as "3".
  if (const auto found = detail::ValueAmong(members, value->is_string() ? Text() : value->dump())) return *found;
  std::string names;
  for (const EnumMember& member : members) names += fmt::format("{}{}", names.empty() ? "" : ", ", member.name);
  Fail(fmt::format("{} is none of {}", value->dump(), names));
}

void Table::Require(bool condition, std::string_view fault) const {
  if (!condition) Fail(fault);
}

void Table::Fail(std::string_view fault) const {
  // At the root the place is empty and its colon is left out, as in "table: not valid JSON".
  throw FatalError(fmt::format("{}: {}{}{}", document->name, place, place.empty() ? "" : ": ", fault));
}

int Table::WholeKey() const {
  const std::optional<int> number = ParseNumber<int>(Key());
  Require(number.has_value(), "the key must be a whole number");
  return *number;
}

}  // namespace drophop
