/*
 * Hands each tracked object a slot and the slot's current generation, and raises the generation
 * when the object dies, so that old identities stop matching.
 */
#include "platform/core/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace drophop {
namespace {

struct Slots {
  // Indexed by slot. Counting starts at 1, since 0 marks an identity that never lived.
  std::vector<uint32_t> generations;
  std::vector<uint32_t> free;
};

// Lives as long as the process, so that a handle left over from an earlier scene still reads as empty.
Slots& AllSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // `push_back` may have moved the array that `IsAlive` reads.
    Identity::generations = slots.generations.data();
  }
  identity.slot = slots.free.back();
  identity.generation = slots.generations[identity.slot];
  slots.free.pop_back();
}

Tracked::~Tracked() {
  Slots& slots = AllSlots();
  // After the last generation the count wraps to 0, and the slot is retired rather than repeat an
  // old identity.
  const bool isWornOut = ++slots.generations[identity.slot] == 0;
  if (!isWornOut) slots.free.push_back(identity.slot);
}

void ThrowEmptyHandle(const std::type_info& handleType) {
  // The demangled name comes from `malloc`, hence `std::free`; it is null on failure.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(handleType.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(std::string("followed an empty ") + (name ? name.get() : handleType.name()));
}

}  // namespace drophop
