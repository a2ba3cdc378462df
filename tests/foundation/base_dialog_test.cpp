/*
 * Closes a dialog at rest, while opening and while hidden, and checks when it is destroyed. The
 * fixture writes each event into one string, so a test compares their order as well as their
 * number.
 */
#include "foundation/dialog/base_dialog.h"

#include "support/bare_scene.h"

namespace drophop {
namespace {

class Dialog : public BareScene {
 protected:
  Dialog() {
    scene.Root().Instantiate([this](Object& object) {
      auto& animator = object.Add<Animator>();
      animator.AddState("Idle", {});
      // Opening takes 0.3 seconds, so a test that waits 0.5 finds the dialog at rest.
      animator.AddState("Show", {.next = "Idle"}).Last(0.3f);
      animator.AddState("Hide", {}).Last(0.4f);
      animator.AddTrigger("show", "Show");
      animator.AddTrigger("hide", "Hide");
      dialog = object.Add<BaseDialog>();
    });
    dialog->hidingAnimation = "Hide";
    dialog->onDialogOpened.Add(&scene.Root(), [this](BaseDialog&) { steps += "opened "; });
    dialog->onDialogClosed.Add(&scene.Root(), [this](BaseDialog&) { steps += "closed "; });
    dialog->onDialogCompleteClosed.Add(&scene.Root(), [this] { steps += "gone "; });
    dialog->Show();
  }

  Handle<BaseDialog> dialog;
  std::string steps;
};

TEST_F(Dialog, AtRestItIsDestroyedAfterItsClosingClip) {
  Wait(0.5);
  dialog->Close();
  // The closing clip lasts 0.4 seconds: at 0.35 the dialog still exists, at 0.45 it is gone.
  Wait(0.35);
  EXPECT_EQ(steps, "opened closed ");
  EXPECT_TRUE(dialog);
  Wait(0.1);
  EXPECT_EQ(steps, "opened closed gone ");
  EXPECT_FALSE(dialog);
}

TEST_F(Dialog, WhileItIsStillOpeningItIsDestroyedAtOnce) {
  dialog->Close();
  scene.Tick();
  // Without a clip to wait for, gone comes before closed.
  EXPECT_EQ(steps, "opened gone closed ");
  EXPECT_FALSE(dialog);
}

TEST_F(Dialog, ClosedWhileHiddenItIsNotLeftBehind) {
  Wait(0.5);
  dialog->Hide();
  dialog->Close();
  scene.Tick();
  EXPECT_FALSE(dialog);
}

}  // namespace
}  // namespace drophop
