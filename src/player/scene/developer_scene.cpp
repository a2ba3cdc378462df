/*
 * Builds the developer tools in code: a text overlay and a cheat page with the button that opens
 * it. Two tables list the overlay's labels and the page's input fields, each with a pointer to the
 * member that must receive the new widget. Loops create the widgets from top to bottom and store
 * them through those pointers, so that the two components can reach them later.
 */
#include "player/scene/developer_scene.h"

#include "platform/kit/kit.h"
#include "platform/storage/settings.h"
#include "player/debbug_ui.h"
#include "player/debug_log_page.h"

namespace drophop {
namespace {

struct OverlayLine {
  const char* name;
  Handle<Text> DebugLogPage::*field;
  // Height to keep free, in lines of text, for a label whose text may wrap or hold several lines.
  int rows = 1;
};

// The order is the order on screen. A label added to DebugLogPage needs a row here to be created
// by the loop in BuildOverlay.
constexpr OverlayLine OverlayLines[] = {{"TypeABText", &DebugLogPage::TypeABText},
                                        {"HoleText", &DebugLogPage::HoleText},
                                        {"Give10ballText", &DebugLogPage::Give10ballText},
                                        {"moneybuyballText", &DebugLogPage::moneybuyballText},
                                        {"buyBallAngelText", &DebugLogPage::buyBallAngelText},
                                        {"LoginDayText", &DebugLogPage::LoginDayText},
                                        {"OnHookeTimeText", &DebugLogPage::OnHookeTimeText},
                                        {"Hole1", &DebugLogPage::Hole1},
                                        {"Hole2", &DebugLogPage::Hole2},
                                        {"Hole3", &DebugLogPage::Hole3},
                                        {"maxConfigText", &DebugLogPage::maxConfigText, 3},
                                        {"prizeTimesText", &DebugLogPage::prizeTimesText, 3},
                                        {"adText", &DebugLogPage::adText, 2},
                                        {"slotMachineTypeText", &DebugLogPage::slotMachineTypeText},
                                        {"NoClickTimeText", &DebugLogPage::NoClickTimeText}};

// The name identifies the object, the caption is what the user reads, and the field is where the
// panel keeps the input.
struct CheatField {
  const char* name;
  const char* caption;
  Handle<InputField> DebbugUI::*field;
};

constexpr CheatField CheatFields[] = {
    {"coin", "Coins", &DebbugUI::coin},
    {"money", "Cents", &DebbugUI::money},
    {"Ball", "Balls", &DebbugUI::Ball},
    {"time", "Minutes today", &DebbugUI::time},
    {"day", "Login days", &DebbugUI::day},
    {"point", "Card points", &DebbugUI::point},
    {"todayScratchCardUseTime", "Cards used today", &DebbugUI::todayScratchCardUseTime},
    {"cardCoin", "Coins from cards", &DebbugUI::cardCoin},
    {"cardMoney", "Cents from cards", &DebbugUI::cardMoney},
    {"cardPoint", "Points from cards", &DebbugUI::cardPoint}};

void BuildOverlay(Object& canvas) {
  // One row takes 30 * 1.2 = 36 units. The table adds up to 20 rows, or 720 units, which fits the
  // shade's height of 750; a 21st row would need 756 and a taller shade.
  constexpr float Size = 30, Pitch = Size * 1.2f;
  auto& overlay = canvas.AddChild("debugLogPage", {-500, 320}).Add<DebugLogPage>();
  overlay.isUseLocalTime = Settings::Current().developer.isUseLocalTime;
  kit::Picture(overlay.object, "shade", {},
               {.at = {230, -360}, .size = {490, 750}, .color = kit::color::Midnight.WithAlpha(0.6f)});
  float y = 0;
  for (const auto& [name, field, rows] : OverlayLines) {
    overlay.*field = kit::Label(overlay.object, name, {.at = {0, y}, .size = Size, .align = Align::Left});
    (overlay.*field)->style.verticalAlign = VerticalAlign::Top;
    // Moves down by the rows of the label just placed, so a label with 3 rows pushes the next one
    // 108 units lower.
    y -= Pitch * static_cast<float>(rows);
  }
}

void BuildCheatPanel(Object& canvas) {
  Button& opener =
      kit::Button(canvas, "btnCheat", {.label = "Cheat", .at = {440, 300}, .size = {170, 72}, .tone = kit::tone::Grey});
  const kit::PageOptions options{.title = "Cheats", .size = {940, 1640}, .titleTone = kit::tone::Grey};
  auto& panel = kit::Popup<DebbugUI>(canvas, "debbugUI", options);
  Object& page = panel.object;
  // Both click handlers hold the page by reference, so they must not run after it is destroyed.
  opener.onClick.Add(&page, [&page] { page.SetActive(true); });
  kit::CloseButton(page, "btnClose", options.Corner()).onClick.Add(&page, [&page] { page.SetActive(false); });

  // Ten fields, 92 apart, run from 670 down to -158. An eleventh would sit at -250 and, being 80
  // high, run into the Save button at -290.
  float y = 670;
  for (const auto& [name, caption, field] : CheatFields) {
    kit::Label(page, "caption", {.text = caption, .at = {-410, y}, .size = 40, .align = Align::Left});
    panel.*field = kit::InputField(page, name, "0", {200, y}, {420, 80});
    y -= 92;
  }
  panel.btnSave = kit::Button(page, "btnSave", {.label = "Save", .at = {0, -290}});

  // Makes one button of the lower grid and returns it for the panel to keep. Centres at -212 and
  // 212 with a width of 400 leave a gap of 24 between the columns.
  const auto action = [&page](std::string_view name, std::string label, Vec2 at) -> Button& {
    return kit::Button(page, name, {.label = std::move(label), .at = at, .size = {400, 100}, .tone = kit::tone::Blue});
  };
  panel.启动老虎机 = action("启动老虎机", "Spin the slots", {-212, -445});
  panel.随机生效一个承接物 = action("随机生效一个承接物", "Pay a hole", {212, -445});
  panel.增加球库存 = action("增加球库存", "Add balls", {-212, -565});
  panel.打开积分墙 = action("打开积分墙", "Offerwall", {212, -565});
  panel.colliderSwitchToggle = kit::Toggle(page, "colliderSwitchToggle", "Colliders", {-330, -700});
  panel.adSwitchToggle = kit::Toggle(page, "adSwitchToggle", "Adverts", {100, -700});
  // The toggles take their first state from the panel's own flags, so what they show agrees with
  // what the panel holds.
  panel.colliderSwitchToggle->SetOn(panel.colliderSwitch);
  panel.adSwitchToggle->SetOn(panel.adSwitch);
}

}  // namespace

// The settings are read once, at this call, and each tool depends on its own flag; changing one
// later neither adds nor removes anything here.
void BuildDeveloperTools(Object& canvas) {
  const auto& developer = Settings::Current().developer;
  if (developer.debugOverlay) BuildOverlay(canvas);
  if (developer.cheatPanel) BuildCheatPanel(canvas);
}

}  // namespace drophop
