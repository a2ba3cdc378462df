/*
 * Builds the template of the cash-out dialog as a tree of objects: a dimmed backdrop, a body
 * holding six panels, and a toast. BuildGiftCardDialog is the entry point; it makes the host
 * component, then calls one builder per panel. A builder adds its component to a panel object,
 * stores references to the controls in it and returns it, so that the host can point at it.
 * Children are added from back to front, which makes the order of the calls part of the layout.
 * The country picks the language while the tree is built, so another country needs a new build of
 * the dialog.
 */
#include "platform/kit/sparkle.h"
#include "reward/dialog/gift_card_dialog.h"
#include "reward/dialog/gift_card_ui.h"
#include "reward/dialog/ranking_list_ui.h"
#include "reward/dialog/submit_panels.h"
#include "reward/scene/reward_face_scene.h"
#include "ui/tips_ui.h"

namespace drophop {
namespace {

// Places inside a panel are measured from its middle, with y upwards. A height of 1160 therefore
// runs from 580 down to -580, and the buttons at -420 sit near the foot.
constexpr Vec2 PanelSize{900, 1160};
// Leaves a margin of 70 on either side of a panel 900 wide.
constexpr float LineWidth = 760;

// A panel of the dialog, with its title and a close button in its corner.
template <class T>
std::pair<T&, Button&> AddPanel(Object& body, std::string_view name, const char* title,
                                kit::Tone tone = kit::tone::Pink) {
  // The options outlive the call to kit::Panel because Corner() derives the close button's place
  // from the same size.
  const kit::PageOptions options{.title = title, .size = PanelSize, .titleTone = tone};
  Object& panel = body.AddChild(name);
  kit::Panel(panel, options);
  // The pair holds references, so callers that unpack it with `auto [form, back]` still work on
  // the component in the tree, not on a copy.
  return {panel.Add<T>(), kit::CloseButton(panel, "BtnBack", options.Corner())};
}

// The returned text lets a caller adjust its style or fill it later; `height` is the room for
// wrapped lines around `y`.
Text& AddNote(Object& panel, std::string_view name, std::string text, float y, float height,
              Color color = kit::color::Lilac) {
  return kit::Paragraph(
      panel, name, {.text = std::move(text), .at = {0, y}, .size = 42, .room = {LineWidth, height}, .color = color});
}

// The text starts at -760 / 2 + 12 = -368, 12 in from the left edge of the field or plate below
// it.
void AddCaption(Object& panel, const char* text, float y) {
  kit::Label(
      panel, "caption",
      {.text = text, .at = {-LineWidth / 2 + 12, y}, .size = 42, .color = kit::color::Gold, .align = Align::Left});
}

// The glow is added first so that it lies behind the symbol. It is 2.1 times as large: a symbol of
// 170 gets a glow of 357.
void AddEmblem(Object& panel, std::string_view symbol, float y, float size, Color light) {
  kit::Glow(panel, {0, y}, size * 2.1f, light.WithAlpha(0.5f));
  kit::Symbol(panel, "emblem", symbol, {0, y}, size);
}

// The form and the confirmation share these two captions, so a field is called the same in both.
const char* EmailCaption(Country country) { return InLanguage(country, "E-mail", "电子邮箱"); }
const char* AccountCaption(Country country) { return InLanguage(country, "Payout account", "收款账号"); }

// A caption stands 90 above the middle of its field: 230 over 140, and 30 over -60.
SubmitUI& BuildForm(Object& body, Country country) {
  auto [form, back] = AddPanel<SubmitUI>(body, "submitUI", InLanguage(country, "Cash Out", "提现"));
  Object& panel = form.object;
  form.BtnBack = back;
  AddEmblem(panel, "📨", 380, 170, kit::color::Sky);
  AddCaption(panel, EmailCaption(country), 230);
  form.txtEmail = kit::InputField(panel, "txtEmail", "name@example.com", {0, 140}, {LineWidth, 104});
  AddCaption(panel, AccountCaption(country), 30);
  form.txtPaypal = kit::InputField(panel, "txtPaypal", "name@example.com", {0, -60}, {LineWidth, 104});
  AddNote(panel, "note",
          InLanguage(country, "This build pays no real money, so a made-up address will do.",
                     "本版本不支付真实现金，可以填写虚构的地址。"),
          -225, 130);
  form.btnSubmit = kit::Button(panel, "btnSubmit",
                               {.label = InLanguage(country, "Submit", "提交"), .at = {0, -420}, .size = {500, 136}});
  // The bubble takes the place of the note at -225, so it is added after the note in order to
  // cover it while shown.
  form.Tiptext = BuildTipBubble(panel, {0, -230});
  // BuildTipBubble returns the text, but it is the parent that was switched off. Tip must be that
  // parent, since activating the text alone would leave it hidden.
  form.Tip = form.Tiptext->object.Parent();
  return form;
}

// AddPanel would put a close button in the corner, so this panel is put together by hand and is
// left through btnBack or btnOk.
SubmitConfigUI& BuildConfirmation(Object& body, Country country) {
  auto& confirmation = body.AddChild("configUI").Add<SubmitConfigUI>();
  Object& panel = confirmation.object;
  kit::Panel(panel, {.title = InLanguage(country, "Confirm", "确认"), .size = PanelSize});
  AddEmblem(panel, "🔎", 380, 170, kit::color::Sky);
  // Adds a caption, a sunken plate and an empty text on top of it, in that order so that the plate
  // stays behind the text. The text is 712 wide on a plate of 760, which leaves 24 at either end.
  const auto entry = [&panel](std::string_view name, const char* caption, float y) -> Text& {
    AddCaption(panel, caption, y + 100);
    kit::Plate(panel, "well", {0, y}, {LineWidth, 124}, kit::WellStyle(28));
    Text& text = kit::Paragraph(panel, name, {.at = {0, y}, .size = 46, .room = {LineWidth - 48, 104}});
    // An address with angle brackets is shown as typed, not read as formatting.
    text.style.richText = false;
    // One that is too long for its room ends in dots instead of running over the plate.
    text.style.ellipsis = true;
    return text;
  };
  // At 130 the plate spans 192 to 68 with its caption at 230; at -90 it spans -28 to -152 with its
  // caption at 10, so the two entries stay apart.
  confirmation.txtEmail = entry("txtEmail", EmailCaption(country), 130);
  confirmation.txtPaypal = entry("txtPaypal", AccountCaption(country), -90);
  AddNote(panel, "note", InLanguage(country, "Is everything right?", "信息是否正确？"), -250, 70);
  // Two buttons 360 wide at -200 and 200 leave a gap of 40 between them.
  constexpr Vec2 ButtonSize{360, 136};
  confirmation.btnBack =
      kit::Button(panel, "btnBack", {InLanguage(country, "Back", "返回"), {-200, -420}, ButtonSize, kit::tone::Purple});
  confirmation.btnOk = kit::Button(panel, "btnOk", {InLanguage(country, "OK", "确定"), {200, -420}, ButtonSize});
  return confirmation;
}

// Shared by the submitted and warning panels, at the same place and size as the form's own submit
// button.
Button& AddOk(Object& panel, Country country) {
  return kit::Button(panel, "btnSubmit",
                     {.label = InLanguage(country, "OK", "确定"), .at = {0, -420}, .size = {500, 136}});
}

SubmitSuccessUI& BuildSubmitted(Object& body, Country country) {
  auto [done, back] =
      AddPanel<SubmitSuccessUI>(body, "successUI", InLanguage(country, "Submitted", "已提交"), kit::tone::Green);
  Object& panel = done.object;
  done.BtnBack = back;
  // Added before the picture, which has the same centre and must lie on top.
  kit::Rays(panel, {0, 280}, 560, kit::color::Mint);
  kit::Picture(panel, "emblem", Sprite("ui/check"), {.at = {0, 280}, .size = {250, 250}});
  AddNote(panel, "note",
          InLanguage(country, "Your request has been noted. This build pays no real money and issues no gift card.",
                     "申请已记录。本版本不支付真实现金，也不发放礼品卡。"),
          10, 170, kit::color::White);
  // Starts empty and keeps a room 170 high, from -125 to -295, above the OK button, whose top edge
  // is at -352.
  done.txtEmail = AddNote(panel, "txtEmail", "", -210, 170);
  done.txtEmail->style.richText = false;
  done.txtEmail->style.ellipsis = true;
  done.btnSubmit = AddOk(panel, country);
  return done;
}

// The two paragraphs are 170 high around 10 and -200, which leaves 40 between them. A longer
// translation has to fit the same rooms.
WarningUI& BuildWarning(Object& body, Country country) {
  auto [warning, back] = AddPanel<WarningUI>(body, "warningUI", InLanguage(country, "Warning", "警告"), kit::tone::Red);
  Object& panel = warning.object;
  warning.BtnBack = back;
  AddEmblem(panel, "⚠", 280, 280, kit::color::Gold);
  AddNote(panel, "reason",
          InLanguage(country, "The reward server has flagged this profile, so cashing out is closed.",
                     "奖励服务器已标记此存档，提现功能已关闭。"),
          10, 170, kit::color::White);
  AddNote(panel, "note",
          InLanguage(country, "Nothing of value is lost: this build pays no real money. You can play on as before.",
                     "您没有任何损失：本版本不支付真实现金。您可以继续游戏。"),
          -200, 170);
  warning.btnSubmit = AddOk(panel, country);
  return warning;
}

// Fading acts on the dialog, backdrop included, while scaling acts on the body alone, so the
// backdrop keeps its full size as the panels grow or shrink.
Animator& BuildAnimator(Object& dialog, Object& body) {
  using enum Clip::Channel;
  auto& animator = dialog.Add<Animator>();
  animator.AddState("Idle", {});
  // Lasts 0.3 seconds, the length of its longer track, and then passes to Idle. OutBack carries
  // the scale a little beyond 1 before it settles.
  animator.AddState("Showing", {.next = "Idle"})
      .Track(dialog, Alpha, {{0, 0}, {0.2f, 1}})
      .Track(body, Scale, {{0, 0.85f}, {0.3f, 1, Ease::OutBack}});
  // Has no next state, so the dialog stays transparent after the fade until another trigger comes.
  animator.AddState("Hiding", {}).Track(dialog, Alpha, {{0, 1}, {0.2f, 0}}).Track(body, Scale, {{0, 1}, {0.2f, 0.9f}});
  animator.AddTrigger("show", "Showing");
  animator.AddTrigger("hide", "Hiding");
  return animator;
}

}  // namespace

Text& BuildTipBubble(Object& panel, Vec2 at) {
  const kit::PlateStyle style{
      .tone = kit::tone::Red, .radius = 36, .rim = kit::color::White, .rimWidth = 4, .gloss = false};
  Object& bubble = kit::Plate(panel, "Tip", at, {800, 150}, style).object;
  bubble.SetActive(false);
  // Callers reach the bubble through this text's parent, so the text must remain a direct child of
  // it.
  Text& text = kit::Paragraph(bubble, "Tiptext", {.at = {0, 4}, .size = 44, .room = {740, 116}});
  text.style.weight = FontWeight::Bold;
  return text;
}

void BuildGiftCardDialog(Object& dialog, Country country) {
  // The group gives the dialog a common alpha, which the animator's fade needs in order to reach
  // the children too.
  dialog.Stretch().Add<CanvasGroup>();
  auto& host = dialog.Add<GiftCardDialog>();
  // Comes before the body, so that the panels are drawn over it.
  kit::Dim(dialog);
  Object& body = kit::Group(dialog, "body");
  host.anim = BuildAnimator(dialog, body);
  // Must match the name of the state added in BuildAnimator.
  host.hidingAnimation = "Hiding";
  host.isTop = true;

  // The panels are siblings that overlap in the middle of the body. Nothing in this function
  // chooses which of them is visible.
  host.cardUI = BuildCardPanel(body, country);
  host.submitUI = BuildForm(body, country);
  host.configUI = BuildConfirmation(body, country);
  host.successUI = BuildSubmitted(body, country);
  host.warningUI = BuildWarning(body, country);
  host.rankingListUI = BuildRankingPanel(body, country);

  const kit::PlateStyle toast{.tone = kit::tone::Well, .radius = kit::Pill, .rim = kit::color::Gold, .gloss = false};
  // The toast comes last and so lies over the panels. Its top edge is at -840 + 58 = -782, below
  // even the ranking panel, which is 1520 high and ends at -760.
  host.tipsUI = kit::Plate(body, "tipsUI", {0, -840}, {760, 116}, toast).object.Add<TipsUI>();
  host.tipsUI->text = kit::Paragraph(host.tipsUI->object, "text", {.at = {0, 4}, .size = 46, .room = {680, 80}});
}

}  // namespace drophop
