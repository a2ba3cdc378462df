/*
 * Fades a rating request in on activation, and on closing fades it out and deactivates it.
 */
#include "ui/pages/appraise_ui.h"

#include "platform/standins/host.h"
#include "platform/storage/settings.h"
#include "platform/tween/tween.h"
#include "services/q_sdk.h"

namespace drophop {
namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void AppraiseUI::Awake() {
  Btn_Go->onClick.Add(this, &AppraiseUI::OnGo);
  Btn_Close->onClick.Add(this, &AppraiseUI::OnClose);
}

void AppraiseUI::OnEnable() {
  auto& group = object.Require<CanvasGroup>();
  // Closing leaves alpha at 0 and scale at 1.1, so each activation starts from set values.
  group.alpha = 0;
  object.SetScale(1);
  tween::Fade(group, 1, FadeSeconds);
}

void AppraiseUI::OnGo() {
  Host::OpenUrl(Settings::Current().application.storeUrl + "/store/apps/details?id=" + Q_SDK::PackageName());
  // Goes through the button's event, so other listeners of the close button run too.
  Btn_Close->onClick();
}

void AppraiseUI::OnClose() {
  tween::Fade(object.Require<CanvasGroup>(), 0, FadeSeconds);
  tween::Scale(object, 1.1f, FadeSeconds).OnComplete([this] { object.SetActive(false); });
}

}  // namespace drophop
