#include "services/damaged_save_notice.h"

#include "platform/storage/pref_store.h"
#include "ui/tips_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

constexpr float NoticeSeconds = 6;

}  // namespace

void DamagedSaveNotice::Start() {
  if (PrefStore::Current().WasFoundDamaged()) StartRoutine(Tell());
}

Routine DamagedSaveNotice::Tell() {
  co_await Until([] { return UIManager::ins && UIManager::ins->IsLoadingClosed(); });
  UIManager::ins->tipsUI->Show("Your saved game was damaged.\nThe game starts afresh.", NoticeSeconds);
}

}  // namespace drophop
