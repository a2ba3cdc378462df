/*
 * Prepares the board's effects as recipes, functions that furnish an Object, and gives each recipe
 * to a pool. The auras, sparks and hit values belong to one Elements object at the scene's root,
 * while the flying coins, balls and money cards hang in a group on the flights layer and are
 * reached through GameManager. The recipes run after the functions that return them have ended, so
 * they hold their settings by value. BuildEffects ties it all together and also sets up how
 * UIManager makes its rising numbers.
 */
#include "board/game_manager.h"
#include "foundation/scene/node_kit.h"
#include "platform/kit/sparkle.h"
#include "platform/scene/scene.h"
#include "ui/effects/eff_node.h"
#include "ui/effects/elements.h"
#include "ui/effects/money_card.h"
#include "ui/scene/shell_scene.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

// The effects on the blocks, in world units.

void AddEffect(Object& object, Emitter emitter) {
  constexpr float InFrontOfBlock = -0.5f;
  object.z = InFrontOfBlock;
  auto& particle = object.Add<ParticleSystem>(std::move(emitter));
  // EffNode is given the object's own particle system. Additional ones, such as the flash of
  // HitSparks, are children of the object.
  kit::HiddenNode<EffNode>(object).particle = particle;
}

// One picture that grows and fades.
Emitter Flash(std::string_view sprite, float size, float growth, float seconds, Color color) {
  return {.sprite = Sprite(sprite),
          .burst = 1,
          .lifetime = {seconds},
          .size = {size},
          .endScale = growth,
          .colors = {color},
          .fadeOut = 0.9f,
          .additive = true};
}

Template Aura(Color color) {
  // The colour is captured by value because the parameter is gone by the time a pool calls the
  // recipe.
  return [color](Object& object) {
    Emitter glints = kit::Twinkle({0.95f, 0.95f}, 0.42f, 5);
    glints.colors = {kit::color::White, color};
    AddEffect(object, glints);
    // The object lies at -0.5, so a z of 1 within it puts the glow at 0.5, behind the block, where
    // it shows round the edges while the glints stay in front.
    kit::Glow(object, {0, 0}, 1.9f, color.WithAlpha(0.75f)).object.z = 1;
  };
}

void HitSparks(Object& object) {
  Emitter sparks = kit::StarBurst(1.15f, kit::color::Gold, 9);
  sparks.lifetime = {0.25f, 0.5f};
  AddEffect(object, sparks);
  kit::Particles(object, "flash", {0, 0}, Flash("fx/glow", 1, 1.5f, 0.2f, kit::color::White.WithAlpha(0.7f)));
}

void AppearRing(Object& object) {
  // The ring grows from 0.5 to 0.5 * 2.6 = 1.3 units within 0.45 seconds, and the glints burst out
  // along with it.
  AddEffect(object, Flash("fx/ring", 0.5f, 2.6f, 0.45f, kit::color::Sky));
  Emitter glints = kit::StarBurst(0.7f, kit::color::Sky, 5);
  glints.sprite = Sprite("fx/glint");
  glints.size = {0.2f, 0.34f};
  kit::Particles(object, "glints", {0, 0}, glints);
}

// The rest is in canvas units.

void AddValueText(Object& object, float size, Color color) {
  // The outline grows with the letters: size 39 gets 4.29 and size 60 gets 6.6.
  object.Add<Text>("", TextStyle{.size = size, .outline = size * 0.11f, .outlineColor = kit::color::Ink}).color = color;
}

Template HitValue(Color color) {
  return [color](Object& object) {
    AddValueText(object, 39, color);
    kit::HiddenNode<Vrex::Entities::Text>(object);
  };
}

Template FlyingIcon(std::string_view sprite, float size) {
  // The Sprite is made once, here, and kept in the recipe. Keeping the string_view instead would
  // rely on its text still existing when the recipe runs.
  return [sprite = Sprite(sprite), size](Object& object) {
    object.size = {size, size};
    object.Add<Image>(sprite);
  };
}

void FlyingMoneyCard(Object& object) {
  auto& card = object.Add<MoneyCard>();
  // The rays come before the money picture, which is thus drawn over them. The glints are children
  // of the rays and follow whatever is done to them.
  card.light = kit::Picture(object, "light", Sprite("fx/rays"), {.size = {720, 720}, .color = kit::color::Gold}).object;
  kit::Particles(*card.light, "glints", {0, 0}, kit::Twinkle({640, 640}, 80, 24));
  card.icon = kit::Picture(object, "money", Sprite("icons/money"), {.size = {480, 480}}).object;
  card.value = kit::Label(object, "value", {.at = {0, -300}, .size = 140, .color = kit::color::Mint});
}

Vrex::Pool& AddPool(Object& parent, std::string_view name, Template recipe) {
  return parent.AddChild(name).Add<Vrex::Pool>(std::move(recipe));
}

IconPool& AddIconPool(Object& parent, std::string_view name, Template icon) {
  auto& pool = parent.AddChild(name, {0, 0}, {620, 520}).Add<IconPool>();
  pool.icon = std::move(icon);
  return pool;
}

}  // namespace

void BuildEffects(const Layers& layers, GameManager& game, UIManager& ui) {
  auto& elements = Scene::Current().Root().AddChild("elements").Add<Elements>();
  game.elements = elements;
  elements.psCoin = AddPool(elements.object, "psCoin", Aura(kit::color::Gold));
  elements.psMoney = AddPool(elements.object, "psMoney", Aura(kit::color::Sky));
  elements.psObstacleHit = AddPool(elements.object, "psObstacleHit", HitSparks);
  elements.psObstacleShow = AddPool(elements.object, "psObstacleShow", AppearRing);
  elements.coinHitValue = AddPool(elements.object, "coinHitValue", HitValue(kit::color::Gold));
  elements.moneyHitValue = AddPool(elements.object, "moneyHitValue", HitValue(kit::color::Mint));

  ui.hitValueTipsParent = kit::Group(layers.floating, "hitValueTipsParent");
  ui.hitValueTipOffset = {0, 70};
  // This recipe needs no captures, as its size and colour are fixed.
  ui.AddNumTextPrefabs = [](Object& object) { AddValueText(object, 60, kit::color::Gold); };

  Object& layer = kit::Group(layers.flights, "effectCg");
  // The mask and all three icon pools hang below this group, so its one CanvasGroup affects all of
  // them together.
  ui.effectCg = layer.Add<CanvasGroup>();
  game.effctFlyMask = kit::Group(layer, "effctFlyMask").Add<Image>();
  // Only the image is switched off, not its object. It precedes the pools, so the icons fly in
  // front of it when it is on.
  game.effctFlyMask->SetEnabled(false);
  game.effectCoinsPool = AddIconPool(layer, "EffectCoinsRoot", FlyingIcon("icons/coin", 104));
  game.effectBallsPool = AddIconPool(layer, "EffectBallRoot", FlyingIcon("icons/ball", 76));
  game.effectMoneysPool = AddIconPool(layer, "EffectMoneyRoot", FlyingMoneyCard);
}

}  // namespace drophop
