#include "foundation/helpers/numbers.h"
#include "foundation/scene/node_kit.h"
#include "platform/kit/sparkle.h"
#include "ui/scene/motion.h"
#include "ui/scene/shell_scene.h"
#include "ui/ui_manager.h"
#include "ui/welcome_ui.h"

namespace drophop {
namespace {

using enum Clip::Channel;

constexpr float OpensAt = 0.85f;
constexpr float StandbySeconds = 2;

struct Note {
  Vec2 at;
  float size, tilt;
};

constexpr Note Notes[] = {{{-115, 255}, 190, 30}, {{115, 255}, 190, -40}, {{0, 285}, 250, 0}};

// A box that drops in, wriggles, and bursts open with banknotes.
ClipPlayer& BuildGift(Object& page, Vec2 foot) {
  Object& gift = page.AddChild("skeleton", foot);
  auto& player = gift.Add<ClipPlayer>();
  Clip& appear = player.AddClip(WelcomeUI::AppearClip);
  Clip& standby = player.AddClip(WelcomeUI::StandbyClip);
  Clip& disappear = player.AddClip(WelcomeUI::DisappearClip);

  Object& light = gift.AddChild("light", {0, 260});
  kit::Rays(light, {0, 0}, 860);
  kit::Particles(light, "glints", {0, 0}, kit::Twinkle({680, 520}, 64, 9));
  motion::PopIn(appear, light, OpensAt);

  Object& body = gift.AddChild("body");
  appear.Track(body, Y, {{0, 260}, {0.25f, 0, Ease::InQuad}})
      .Track(body, ScaleY, {{0.22f, 1}, {0.32f, 0.8f}, {0.45f, 1}, {0.7f, 1}, {OpensAt, 0.82f}, {1, 1.08f}, {1.2f, 1}})
      .Track(body, Rotation, {{0.42f, 0}, {0.5f, 6}, {0.6f, -6}, {0.7f, 4}, {0.78f, 0}});
  motion::Sway(standby, body, ScaleY, 1, 1.03f, StandbySeconds);

  for (const auto& [at, size, tilt] : Notes) {
    Object& note = kit::Picture(body, "note", Sprite("icons/money"), {.at = at, .size = {size, size}}).object;
    note.rotation = tilt;
    motion::PopIn(appear, note, OpensAt);
    appear.Track(note, Y, {{OpensAt, 130}, {OpensAt + 0.45f, at.y, Ease::OutBack}});
    motion::Sway(standby, note, Y, at.y, at.y + size / 12, StandbySeconds);
    motion::Sway(standby, note, Rotation, tilt, tilt * 0.6f, StandbySeconds);
  }
  kit::Picture(body, "box", Sprite("shell/gift_box"), {.at = {0, 110}, .size = {340, 0}});

  constexpr Vec2 LidAjar{235, 455};
  constexpr float LidTilt = -32;
  Object& lid = kit::Picture(body, "lid", Sprite("shell/gift_lid"), {.size = {378, 0}}).object;
  appear.Track(lid, X, {{OpensAt, 0}, {OpensAt + 0.45f, LidAjar.x, Ease::OutQuad}})
      .Track(lid, Y, {{OpensAt, 295}, {OpensAt + 0.45f, LidAjar.y, Ease::OutBack}})
      .Track(lid, Scale, {{OpensAt, 1}, {OpensAt + 0.45f, 0.72f}})
      .Track(lid, Rotation, {{OpensAt, 0}, {OpensAt + 0.45f, LidTilt, Ease::OutBack}});
  motion::Sway(standby, lid, Y, LidAjar.y, LidAjar.y + 14, StandbySeconds);
  motion::Sway(standby, lid, Rotation, LidTilt, LidTilt + 7, StandbySeconds);

  auto& confetti = kit::Particles(gift, "confetti", {0, 260}, kit::Confetti(520, 80));
  appear.Cue(OpensAt, [&confetti] { confetti.Play(); });

  appear.Track(gift, Scale, {{0, 1}});
  disappear.Track(gift, Scale, {{0, 1}, {0.3f, 0, Ease::InBack}});
  return player;
}

}  // namespace

void BuildWelcomeGift(Object& canvas, UIManager& ui) {
  auto& welcome = kit::Popup<WelcomeUI>(canvas, "welcomeUI", {.title = "Welcome!", .size = {880, 1280}});
  ui.popups.welcomeUI = welcome;
  ui.UISecondPage.emplace_back(welcome.object);
  Object& page = welcome.object;

  welcome.skeleton = BuildGift(page, {0, -70});
  kit::Label(page, "amount",
             {.text = "$" + TwoDecimalsText(WelcomeUI::FirstBigGiftMoneyNum / 100.0),
              .at = {0, -200},
              .size = 150,
              .color = kit::color::Mint});
  kit::Paragraph(page, "note",
                 {.text = "Some play money to get you started!",
                  .at = {0, -325},
                  .size = 44,
                  .room = {780, 60},
                  .color = kit::color::Lilac});
  welcome.btnClose =
      kit::NodeButton(kit::Button(page, "btnClose", {.label = "COLLECT", .at = {0, -485}, .size = {520, 144}}), welcome,
                      &WelcomeUI::OnBtnClose);
}

}  // namespace drophop
