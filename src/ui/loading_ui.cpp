/*
 * Runs the loading bar and hands over to the game. The filled bar calls Close, which hides the
 * screen, shows the money display, starts the sounds and reports the balances.
 */
#include "ui/loading_ui.h"

#include "board/game_manager.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/storage/settings.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

constexpr float LoadingSeconds = 2.5f;

// The search goes on behind the inserted value, so a value that contains the placeholder can't
// cause an endless loop.
void FillIn(std::string& text, std::string_view placeholder, std::string_view value) {
  for (size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

void LoadingUI::OnCreate() {
  const auto& application = Settings::Current().application;
  txt_v->text = "V" + application.version;
  FillIn(txt_i->text, "[GameName]", application.productName);
  FillIn(txt_i->text, "[Platform]", "Google");
  img_value->Create().SetProgress(0);
  SetProgressFull(LoadingSeconds);
}

void LoadingUI::SetProgressFull(float dua) {
  img_value->Progress(dua, 1).SetEase(Ease::Linear);
  img_value->Finish([this] { Close(); });
  img_value->Sequence();
}

// Takes 0 to 100, while the bar takes 0 to 1: 50 becomes 0.5.
void LoadingUI::SetProgress(float percent) {
  img_value->Progress(0.1f, percent / 100);
  img_value->Sequence();
}

void LoadingUI::Close() {
  // The flag is set first, so a close that comes again, such as from the bar's end, does nothing.
  if (std::exchange(isCloseLoading, true)) return;
  Q_SDK::FunctionTrigger("loadingOver", "enterRedivi");
  if (!object.IsActive()) return;

  img_value->SetProgress(1);
  img_value->StopTweens(true);
  Hide();
  RewardGiftSDK::ShowMoneyUI(true);
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::MainBGM);
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::LoadingOver);
  GameManager::ReportBalances();
}

}  // namespace drophop
