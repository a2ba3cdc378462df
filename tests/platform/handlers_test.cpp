#include "platform/core/handlers.h"

#include <gtest/gtest.h>

#include <string>

namespace drophop {
namespace {

struct Listener : Tracked {
  Listener(std::string& calls, char name) : calls(calls), name(name) {}
  void Hear() { calls += name; }
  void HearOnce() {
    Hear();
    list->Remove(this, &Listener::HearOnce);
  }

  std::string& calls;
  char name;
  Handlers<>* list = nullptr;
};

TEST(Handle, ReadsAsEmptyOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
  auto first = std::make_unique<Tracked>();
  const Handle<Tracked> handle = *first;
  EXPECT_EQ(handle.Get(), first.get());
  first.reset();
  const Tracked second;
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Id(), std::logic_error);
}

TEST(Handlers, HoldsAMethodOfATargetOnceAndMovesItToTheEnd) {
  std::string calls;
  Listener a(calls, 'a'), b(calls, 'b');
  Handlers<> list;
  list.Add(&a, &Listener::Hear);
  list.Add(&b, &Listener::Hear);
  list.Add(&a, &Listener::Hear);
  list();
  EXPECT_EQ(calls, "ba");
}

TEST(Handlers, MayBeChangedWhileItIsCalled) {
  std::string calls;
  Handlers<> list;
  Listener once(calls, 'o'), late(calls, 'l');
  auto doomed = std::make_unique<Listener>(calls, 'd');
  once.list = &list;
  list.Add(&once, &Listener::HearOnce);
  list.Add(&once, [&] {
    doomed.reset();
    list.Add(&late, &Listener::Hear);
  });
  list.Add(doomed.get(), &Listener::Hear);
  list();
  EXPECT_EQ(calls, "o");
  list();
  EXPECT_EQ(calls, "ol");
}

}  // namespace
}  // namespace drophop
