#include "services/damaged_save_notice.h"

#include "platform/storage/pref_store.h"
#include "ui/tips_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

constexpr float NoticeSeconds = 6;
constexpr float SavedAgainSeconds = 3;
// A save that fails for less than this, say while another program reads the file, is not worth a word.
constexpr double PatienceSeconds = 1;
// How often the warning comes back while nothing can be saved.
constexpr int RepeatSeconds = 60;

bool IsShowingPages() { return UIManager::ins && UIManager::ins->IsLoadingClosed(); }
bool IsFailing() { return PrefStore::Current().IsFailing(); }

}  // namespace

void DamagedSaveNotice::Start() {
  if (PrefStore::Current().WasFoundDamaged()) StartRoutine(Tell());
  StartRoutine(WatchSaving());
}

Routine DamagedSaveNotice::Tell() {
  co_await Until(IsShowingPages);
  UIManager::ins->tipsUI->Show("Your saved game was damaged.\nThe game starts afresh.", NoticeSeconds);
}

Routine DamagedSaveNotice::WatchSaving() {
  co_await Until(IsShowingPages);
  for (;;) {
    co_await Until(IsFailing);
    co_await Seconds(PatienceSeconds);
    if (!IsFailing()) continue;
    while (IsFailing()) {
      UIManager::ins->tipsUI->Show(PrefStore::Current().IsDiskFull()
                                       ? "The disk is full: your progress is not being saved.\nFree some space, "
                                         "and the game saves it."
                                       : "Your progress cannot be saved just now.\nThe game keeps trying.",
                                   NoticeSeconds);
      for (int second = 0; second < RepeatSeconds && IsFailing(); ++second) co_await Seconds(1);
    }
    UIManager::ins->tipsUI->Show("Your progress is saved again.", SavedAgainSeconds);
  }
}

}  // namespace drophop
