#include "foundation/helpers/routine_controller.h"

#include "support/bare_scene.h"

namespace drophop {
namespace {

using Controller = BareScene;

Routine Count(int* count) {
  for (*count = 0;; ++*count) co_await Seconds(1);
}

TEST_F(Controller, PausesResumesStopsAndRestartsItsRoutine) {
  int count = -1;
  RoutineController controller(Spawn<Component>(), [&] { return Count(&count); });
  for (auto [step, expected] : {std::pair{&RoutineController::Pause, 0},
                                {&RoutineController::Resume, 3},
                                {&RoutineController::Stop, 3},
                                {&RoutineController::Restart, 2}}) {
    (controller.*step)();
    Wait(2.5);
    EXPECT_EQ(count, expected);
  }
}

}  // namespace
}  // namespace drophop
