// The slot machine and its start slot. Lengths are canvas units from the middle of the machine, unless they say
// otherwise.

#include "board/game_manager.h"
#include "board/scene/board_scene.h"
#include "board/scene/slot_symbols.h"
#include "board/slots/ball_ani.h"
#include "board/slots/slot_machine_item.h"
#include "board/slots/slot_machine_manager.h"
#include "board/slots/start_machine_slots_controller.h"
#include "board/view/board_overlay.h"
#include "platform/kit/sparkle.h"
#include "platform/physics/collider.h"
#include "platform/tween/animator.h"
#include "platform/ui/canvas.h"
#include "ui/scene/motion.h"

namespace drophop {
namespace {

using enum Clip::Channel;

constexpr Vec2 Centre{0, 598};
// With windows 168 wide, this leaves 7 units between neighbouring reels.
constexpr float ReelSpacing = 175;
constexpr Vec2 ReelWindow{168, 186}, SymbolSize{146, 146};
constexpr int LeverFrames = 5;
// The canvas order of what must not be hidden by falling balls.
constexpr int OverTheWorld = 1;

// From the top of the frame down one side to its bottom, on the line of the bulbs.
Path HalfFrame(float side) {
  // The line is a rectangle with rounded corners. A side of 1 gives its right half and -1 the
  // mirror image. Both start at the top, so lights moving at one speed go down the two sides
  // together.
  constexpr Vec2 Half{286, 118};
  constexpr float Radius = 38;
  std::vector<Vec2> points{{0, Half.y}};
  for (const float end : {1.f, -1.f}) {
    const Vec2 pivot = (Half - Radius) * Vec2{1, end};
    for (int step = 0; step <= 6; ++step) {
      // Each corner is an arc of six steps of 15 degrees. The upper one turns from 90 to 0
      // degrees, from (248, 118) to (286, 80), and the lower one from 0 to -90. The straight
      // stretches need no points of their own, since they simply join the arcs.
      points.push_back((pivot + Radius * Direction(45 * (end + 1) - 15 * static_cast<float>(step))) * Vec2{side, 1});
    }
  }
  points.emplace_back(0, -Half.y);
  return Path(std::move(points));
}

// Each bulb belongs to one of three groups, which take turns. At rest they do so slowly, while the reels turn quickly,
// and at the end of a spin all flash together.
ClipPlayer& AddBulbs(Object& machine) {
  constexpr int BulbsPerSide = 18, Phases = 3;
  Object& lights = machine.AddChild("lights");
  Object& sockets = lights.AddChild("sockets");
  Object& resting = lights.AddChild("resting");
  Object& spinning = lights.AddChild("spinning");
  // The resting lights loop in an Animator of their own, while the spin and flash clips belong to
  // the player on the parent and decide which of the two groups is active.
  Clip& rest = resting.Add<Animator>().AddState("rest", {.loop = true});
  auto& player = lights.Add<ClipPlayer>();
  Clip& spin = player.AddClip(SlotMachineManager::SpinLights);
  Clip& flash = player.AddClip(SlotMachineManager::RestLights);
  spinning.SetActive(false);
  spin.Track(spinning, Active, {{0, 1}}).Track(resting, Active, {{0, 0}});
  // The spin clip leaves the resting lights off. This clip brings them back after 1.5 seconds, so
  // it has to follow a spin.
  flash.Track(spinning, Active, {{0, 1}, {1.5f, 0, Ease::Hold}})
      .Track(resting, Active, {{0, 0}, {1.5f, 1, Ease::Hold}});

  for (int phase = 0; phase < Phases; ++phase) {
    const auto chase = [phase](float beat) {
      std::vector<Clip::Key> keys;
      // Gives one key per beat, bright on the group's own turn and dim on the others. Phase 1 at a
      // beat of 0.55 gets 0.1, 1, 0.1, 0.1 at 0, 0.55, 1.1 and 1.65 seconds. The extra key at the
      // end repeats the first, so that a loop closes without a jump.
      for (int i = 0; i <= Phases; ++i) keys.push_back({beat * static_cast<float>(i), i % Phases == phase ? 1 : 0.1f});
      return keys;
    };
    Object& slow = resting.AddChild("group");
    Object& fast = spinning.AddChild("group");
    rest.Track(slow, Alpha, chase(0.55f));
    spin.Track(fast, Alpha, chase(0.09f));
    // The keys do not depend on the phase, which is what makes all three groups flash as one.
    flash.Track(fast, Alpha, {{0, 1}, {0.25f, 0}, {0.5f, 1}, {0.75f, 0}, {1, 1}, {1.5f, 0.3f}});
    for (const float side : {-1.f, 1.f}) {
      const Path frame = HalfFrame(side);
      // Every third bulb belongs to this phase: phase 1 takes 1, 4, 7, 10, 13 and 16.
      for (int i = phase; i < BulbsPerSide; i += Phases) {
        // The half step keeps bulbs off both ends of the path, where the two halves meet. The
        // first sits at 1/36 of the length and the last at 35/36, so the gaps across the top and
        // the bottom match the rest.
        const Vec2 at = frame.PositionAt(frame.Length() * (static_cast<float>(i) + 0.5f) / BulbsPerSide);
        kit::Picture(sockets, "bulb", Sprite("slots/bulb"), {.at = at});
        // Each bulb has one dark socket and two lit pictures, one for each set of lights, so the
        // sets can be switched and faded apart.
        for (Object* group : {&slow, &fast}) kit::Picture(*group, "light", Sprite("slots/bulb_lit"), {.at = at});
      }
    }
  }
  return player;
}

BallAni& AddRunningLights(Object& machine, float side, Color color) {
  auto& row = machine.AddChild("ballAni").Add<BallAni>();
  row.m_Path = HalfFrame(side);
  row.endPosition = BallAni::LongestRun;
  // BallAni counts distance in steps. This is the length of one step in canvas units, chosen so
  // that a full run covers the whole half of the frame.
  row.unitLength = row.m_Path.Length() / row.endPosition;
  row.splang = 0.6f;
  row.m_Speed = 16;
  // BallAni::Place puts each light 0.6 steps beyond the one before, so the largest leads by 1.8
  // steps and the smaller ones trail behind it.
  for (const float size : {50.f, 70.f, 90.f, 120.f}) {
    Image& light = kit::Glow(row.object, {0, 0}, size, color);
    light.additive = true;
    row.sp.emplace_back(light.object);
  }
  return row;
}

SlotMachineItem& AddReel(Object& machine, float x, Sprite shown) {
  Object& reel = machine.AddChild("reel", {x, 0}, ReelWindow);
  reel.Add<ClipRect>();
  // One symbol fills the window and the other two wait above and below it, cut off by the clip
  // rectangle.
  for (const float place : {-1.f, 0.f, 1.f}) {
    kit::Picture(reel, "symbol", shown, {.at = {0, place * SlotMachineItem::Pitch}, .size = SymbolSize})
        .preserveAspect = true;
  }
  return reel.Add<SlotMachineItem>();
}

// A caption drops out of the machine, and the prize's picture gushes from its top.
ClipPlayer& AddWinGraphic(Object& front) {
  struct Win {
    const char *clip, *caption, *sprite;
    kit::Tone tone;
    int pieces;
  };
  // The first field is the name under which the player keeps the clip, so it must match the name
  // used to play it.
  constexpr Win Wins[] = {
      {"win_01", "CASH BLOCKS!", "board/blocks/money", kit::tone::Green, 18},
      {"win_03", "FROZEN DOLLARS!", "board/blocks/ice_money", kit::tone::Blue, 18},
      {"win_04", "MORE BALLS!", "icons/ball", kit::tone::Purple, 12},
      {"win_06", "FLASH COINS!", "board/blocks/light_coin", kit::tone::Pink, 36},
      {"win_08", "BALL DROP!", "icons/ball", kit::tone::Orange, 24},
      {"win_09", "JACKPOT!", "icons/money", kit::tone::Green, 36},
      {"win_10", "BALL RAIN!", "icons/ball", kit::tone::Blue, 30},
      {"win_12", "BOMBS AWAY!", "board/blocks/bomb", kit::tone::Red, 12},
  };
  auto& player = front.AddChild("winGraphic").Add<ClipPlayer>();
  for (const Win& win : Wins) {
    auto& fountain = kit::Particles(player.object, "fountain", {0, 0},
                                    {.sprite = Sprite(win.sprite),
                                     .burst = win.pieces,
                                     .lifetime = {1, 1.5f},
                                     .size = {56, 92},
                                     .speed = {450, 950},
                                     .angle = {20, 160},
                                     .area = {420, 60},
                                     .gravity = {0, -1500},
                                     .spin = {-200, 200},
                                     .fadeOut = 0.3f});
    kit::Particles(fountain.object, "stars", {0, 0}, kit::StarBurst(420, win.tone.top, 18));
    Object& caption = player.object.AddChild("caption", {0, -290});
    // All the captions lie at the same spot, so each stays hidden until its clip switches it on.
    caption.SetActive(false);
    kit::Picture(caption, "glow", Sprite("fx/glow"), {.size = {900, 300}, .color = win.tone.top});
    kit::Plate(caption, "plate", {0, 0}, {600, 116}, {.tone = win.tone, .radius = kit::Pill, .rim = kit::color::Gold});
    kit::Label(caption, "text",
               {.text = win.caption, .at = {0, 4}, .size = 64, .room = {530, 0}, .outline = win.tone.edge});
    player.AddClip(win.clip)
        .Cue(0, [&fountain] { fountain.Play(); })
        .Track(caption, Active, {{0, 1}, {1.8f, 0, Ease::Hold}})
        .Track(caption, Y, {{0, -140}, {0.35f, caption.position.y, Ease::OutBack}})
        .Track(caption, Scale, {{0, 0}, {0.35f, 1, Ease::OutBack}, {0.9f, 1.06f}, {1.5f, 1}, {1.8f, 0, Ease::InBack}});
  }
  return player;
}

Image& AddCountDown(Object& front) {
  Object& badge = kit::Picture(front, "countDown", {}, {.at = {-284, -122}, .size = {84, 84}}).object;
  // The plate is a child, but has to lie behind the symbol.
  const kit::PlateStyle style{.tone = kit::tone::Night, .radius = kit::Pill, .depth = 0, .gloss = false};
  // The symbol is drawn by the canvas of "front", one order higher. This order puts the plate
  // under the symbol but still over the falling balls.
  kit::Plate(badge, "plate", {0, 0}, {128, 128}, style).object.Add<Canvas>(OverTheWorld);
  kit::Picture(badge, "Value", Sprite("slots/time_ring")).fill = Image::Fill::Radial;
  return badge.Require<Image>();
}

// In world units, before the game controller's scale.
ParticleSystem& AddMoneyRain(Object& board) {
  // Notes leave within 20 degrees of straight down. At 36 a second for 1.3 seconds, one shower has
  // about 47 of them.
  auto& rain = kit::Particles(board, "allToMoneyFx", layout::ToWorld({0, 700}),
                              {.sprite = Sprite("icons/money"),
                               .rate = 36,
                               .duration = 1.3f,
                               .lifetime = {1.5f, 2},
                               .size = {0.45f, 0.8f},
                               .speed = {1, 2.5f},
                               .angle = {250, 290},
                               .area = {6.2f, 2},
                               .gravity = {0, -3},
                               .spin = {-200, 200},
                               .fadeIn = 0.1f,
                               .fadeOut = 0.25f});
  rain.object.SetScale(1.7f);
  return rain;
}

// In world units.
void BuildStartSlot(Object& board) {
  constexpr float CrossingSeconds = 2.4f;
  const Vec2 left = layout::ToWorld(layout::StartSlotLeft), right = layout::ToWorld(layout::StartSlotRight);
  WorldPicture(board, "startSlotRail", Sprite("slots/rail"), (left + right) / 2.f, depth::Pegs);

  Object& gate = board.AddChild("startMachineSlots", left);
  gate.z = depth::HoleFront;
  kit::Glow(gate, {0, 0}, 2.4f, kit::color::Gold.WithAlpha(0.4f));
  WorldPicture(gate, "face", Sprite("slots/start_slot"));
  // A trigger notices balls without stopping them. It has to follow the object because the tween
  // below keeps moving the gate.
  gate.Add<Collider>(Shape::Box({0.9f, 0.2f}), Collider::Options{.isTrigger = true, .followsObject = true});
  auto& slot = gate.Add<StartMachineSlotsController>();
  slot.psLight = kit::Particles(gate, "psLight", {0, 0}, kit::StarBurst(1.5f));
  kit::Particles(
      slot.psLight->object, "flash", {0, 0},
      {.sprite = Sprite("fx/glow"), .burst = 1, .lifetime = {0.35f}, .size = {2.6f}, .fadeOut = 1, .additive = true});
  // One crossing takes 2.4 seconds and the Yoyo loop then runs it backwards, so the gate is back
  // at the left after 4.8 seconds. The path begins where the gate was created, so it starts
  // without a jump.
  slot.travel = tween::Along(gate, Path({left, right}), CrossingSeconds)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Endless, LoopType::Yoyo);
  GameManager::ins->startMachineSlots = slot;
}

}  // namespace

// Parts of the machine are stacked in the order they are added: the lever goes behind the cabinet,
// the glass over the reels, and the lights and the crest over the glass. GameManager::ins must
// exist, since the start slot is handed to it.
void BuildSlotMachine(const Layers& layers, Object& board) {
  Object& overlay = kit::Group(layers.backdrop, "machineOverlay");
  overlay.Add<BoardOverlay>(board);
  Object& body = overlay.AddChild("slotMachine", Centre);
  auto& machine = body.Add<SlotMachineManager>();
  // Writes into places that are already there and adds none, so ImgList must hold at least as many
  // sprites as there are symbols. It has to come before the reels, which take their first pictures
  // from it.
  std::ranges::transform(SlotSymbols(), machine.ImgList.begin(), &SlotSymbol::sprite);

  kit::Picture(body, "aura", Sprite("fx/glow"), {.size = {1000, 560}, .color = kit::tone::Pink.top.WithAlpha(0.55f)});
  for (int i = 0; i < LeverFrames; ++i) machine.handles.emplace_back("slots/lever" + std::to_string(i));
  machine.handleImg = kit::Picture(body, "handleImg", machine.handles.front(), {.at = {338, 18}, .size = {62, 0}});
  kit::Picture(body, "cabinet", Sprite("slots/cabinet"), {.at = {0, -4}});
  // The reels open on the cherry, the jackpot and the bell, three different symbols, so no win
  // shows before the first spin.
  machine.slotMachineItems = {AddReel(body, -ReelSpacing, machine.ImgList[2]), AddReel(body, 0, machine.ImgList[6]),
                              AddReel(body, ReelSpacing, machine.ImgList[5])};
  kit::Picture(body, "glass", Sprite("slots/glass"));
  machine.lightGraphic = AddBulbs(body);
  // Two lights for each side, left before right and gold before sky.
  machine.ballAnis = {AddRunningLights(body, -1, kit::color::Gold), AddRunningLights(body, -1, kit::color::Sky),
                      AddRunningLights(body, 1, kit::color::Gold), AddRunningLights(body, 1, kit::color::Sky)};
  kit::Picture(body, "crest", Sprite("slots/crest"), {.at = {0, 124}});
  kit::Particles(body, "glints", {0, 0}, kit::Twinkle({620, 280}, 46, 2));
  machine.btnRewardList =
      kit::RoundButton(body, "btnRewardList", Sprite("slots/info"), {290, -122}, kit::tone::Blue, 72);

  Object& front = body.AddChild("front");
  front.Add<Canvas>(OverTheWorld + 1);
  machine.winGraphic = AddWinGraphic(front);
  machine.countDown = AddCountDown(front);
  machine.win = kit::Picture(front, "win", Sprite("slots/win"), {.at = {0, -134}});

  // The rain, the effects and the start slot belong to the board and not to the overlay, which is
  // why the machine's centre is converted to world units for them.
  machine.allToMoneyFx = AddMoneyRain(board);
  machine.effecOrigin = layout::ToWorld(Centre);
  machine.effectHome = board.AddChild("slotMachineEffects");
  BuildStartSlot(board);
}

}  // namespace drophop
