/*
 * Builds the objects that run the app's services, and the screen that stands in for an advert.
 * BuildServices hangs one child object per service under the scene root, except the reminders,
 * whose two components share an object. The advert is split in two: AdvertService lives among the
 * services, while the placeholder lies on the advert canvas. The service reaches the placeholder
 * through its events, and the placeholder's buttons call the service back.
 */
#include "services/scene/services_scene.h"

#include "platform/kit/kit.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings.h"
#include "services/advert_placeholder.h"
#include "services/attribution_start_up.h"
#include "services/damaged_save_notice.h"
#include "services/notifications.h"
#include "services/q_ad_controller.h"
#include "services/q_sdk.h"
#include "services/ta_setting.h"

namespace drophop {
namespace {

namespace color = kit::color;
namespace tone = kit::tone;

// The stand-in for an advert's picture: a row of balls that bounce on a shelf.
void BuildFilm(AdvertPlaceholder& placeholder, AdvertService& service) {
  // The film reads placeholder.screen, which has to be set by then.
  Object& film = kit::Plate(*placeholder.screen, "btnAdvert", {0, 150}, {780, 520}, kit::WellStyle(44)).object;
  auto& button = film.Add<Button>();
  button.showsState = false;
  button.onClick.Add(&service, &AdvertService::Click);

  kit::Label(film, "caption", {.text = "ADVERT PLACEHOLDER", .at = {0, -190}, .size = 54, .color = color::Gold});
  kit::Plate(film, "shelf", {0, -122}, {660, 26}, {.tone = tone::Purple, .radius = kit::Pill, .depth = 6});
  Object& row = film.AddChild("balls", {0, -62});
  // Five balls at a pitch of 128 stand at -256, -128, 0, 128 and 256, so the row is centred; at 96
  // wide, they leave gaps of 32.
  float x = -256;
  for (const kit::Tone& paint : {tone::Pink, tone::Orange, tone::Green, tone::Blue, tone::Paper}) {
    placeholder.balls.emplace_back(
        kit::Plate(row, "ball", {x, 0}, {96, 96}, {.tone = paint, .radius = kit::Pill, .depth = 5}).object);
    x += 128;
  }
}

// The component goes on the canvas and not on the screen, so it stays active while the screen is
// switched off.
void BuildPlaceholder(Object& canvas, AdvertService& service) {
  auto& placeholder = canvas.Add<AdvertPlaceholder>();
  service.onOpen.Add(&placeholder, &AdvertPlaceholder::Open);
  service.onPlay.Add(&placeholder, &AdvertPlaceholder::Play);
  service.onClose.Add(&placeholder, &AdvertPlaceholder::Close);

  Object& screen = kit::Group(canvas, "advert");
  screen.SetActive(false);
  placeholder.screen = screen;
  kit::Dim(screen, 1);
  const kit::PageOptions page{.title = "Advert", .size = {920, 1120}, .titleTone = tone::Blue};
  kit::Panel(screen, page);
  placeholder.title = screen.Find("title")->Require<Text>();
  BuildFilm(placeholder, service);

  placeholder.hint = kit::Label(screen, "hint", {.at = {0, -200}, .size = 46, .room = {800, 0}});
  placeholder.progress = kit::ProgressBar(screen, "progress", {-65, -315}, {650, 56});
  // The bar runs from -390 to 260 and the dial from 279 to 391, so the two stand centred as a pair
  // with a gap of 19.
  Object& dial =
      kit::Plate(screen, "dial", {335, -315}, {112, 112}, {.tone = tone::Orange, .radius = kit::Pill}).object;
  placeholder.countdown = kit::Label(dial, "countdown", {.at = {0, 4}, .size = 68});
  kit::Paragraph(screen, "note",
                 {.text = "This build shows no real adverts.",
                  .at = {0, -450},
                  .size = 38,
                  .room = {800, 60},
                  .color = color::Lilac});
  // The corner comes from the same page options as the panel, so the button follows a change of
  // the page's size.
  kit::CloseButton(screen, "btnClose", page.Corner()).onClick.Add(&service, &AdvertService::CloseEarly);
}

}  // namespace

void BuildServices(Object& advertCanvas) {
  const Settings& settings = Settings::Current();
  Object& services = Scene::Current().Root().AddChild("services");

  // First, so that every event of the start carries the common properties.
  services.AddChild("TaSetting").Add<TaSetting>();
  auto& attribution = services.AddChild("attribution").Add<AppsFlyerObjectScript>();
  attribution.devKey = settings.keys.attribution;
  attribution.isDebug = settings.developer.showLog;

  // The service is added while the argument is evaluated, so its events exist before the
  // placeholder subscribes to them.
  BuildPlaceholder(advertCanvas, services.AddChild("advertService").Add<AdvertService>());
  services.AddChild("Q_AdController").Add<Q_AdController>();
  services.AddChild("Q_SDK").Add<Q_SDK>().showLog = settings.developer.showLog;

  services.AddChild("damagedSaveNotice").Add<DamagedSaveNotice>();

  Object& reminders = services.AddChild("reminders");
  reminders.Add<PushDataSetting>();
  reminders.Add<IOSPushData>();
}

}  // namespace drophop
