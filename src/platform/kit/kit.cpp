/*
 * Builds interface objects in layers: bare groups, then pictures and labels, then the controls,
 * panels and pages composed of them. Nearly everything visible passes through `Picture` or
 * `Label`, so a change there reaches the whole kit. Functions return a reference to the object or
 * component they added, which callers go on to adjust. Positions are measured with y upward.
 */
#include "platform/kit/kit.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace drophop::kit {
namespace {

// The outline's width as a share of the type size: type of 48 gets 4.32.
constexpr float OutlineShare = 0.09f;
constexpr PlateStyle ButtonStyle{.radius = Pill, .depth = 11};

}  // namespace

Object& Layer(std::string_view name, int sortingOrder) {
  Object& layer = Group(Scene::Current().Root(), name);
  layer.Add<Canvas>(sortingOrder);
  return layer;
}

Object& Group(Object& parent, std::string_view name) { return parent.AddChild(name).Stretch(); }

Object& EdgeGroup(Object& parent, std::string_view name, float edge) {
  constexpr Vec2 LeastScreen{1080, 1920};
  // Maps edge -1 to 0 and edge 1 to 1, the anchor's height within the parent.
  const float share = (1 + edge) / 2;
  // The offset puts the group's middle half a least screen inward from its edge. In a parent 2400
  // high, the top edge is 1200 above the middle, so a top group sits 240 above it; at 1920 the
  // offset cancels out and the group is centred.
  Object& group = parent.AddChild(name, {0, -edge * LeastScreen.y / 2}, LeastScreen);
  group.anchors = {{0.5f, share}, {0.5f, share}};
  return group;
}

Image& Picture(Object& parent, std::string_view name, Sprite sprite, const PictureOptions& options) {
  // The width alone decides: with a width of zero, a given height is ignored too.
  Vec2 size = options.size.x > 0 ? options.size : sprite.Size();
  // A sprite of 100 × 50 shown 72 wide becomes 36 high. Without a sprite there is no shape to
  // keep, so the picture is square.
  if (size.y == 0) size.y = sprite ? size.x * sprite.Size().y / sprite.Size().x : size.x;
  auto& image = parent.AddChild(name, options.at, size).Add<Image>(sprite);
  image.color = options.color;
  image.additive = options.additive;
  return image;
}

Image& Symbol(Object& parent, std::string_view name, std::string_view character, Vec2 at, float size) {
  return Picture(parent, name, Sprite::Symbol(character), {.at = at, .size = {size, 0}});
}

Image& Plate(Object& parent, std::string_view name, Vec2 at, Vec2 size, const PlateStyle& style) {
  return Picture(parent, name, PlateSprite(size, style), {.at = at});
}

Image& Dim(Object& parent, float alpha) {
  auto& dim = Group(parent, "dim").Add<Image>();
  dim.color = color::Midnight.WithAlpha(alpha);
  dim.blocksPointer = true;
  return dim;
}

Text& Label(Object& parent, std::string_view name, const LabelOptions& options) {
  const TextStyle style{.size = options.size,
                        .align = options.align,
                        .outline = options.outline.a > 0 ? options.size * OutlineShare : 0,
                        .outlineColor = options.outline};
  auto& text = parent.AddChild(name, options.at, options.room).Add<Text>(options.text, style);
  text.color = options.color;
  return text;
}

// Starts as a label and then overrides its style, so callers that want other settings must change
// them after this returns.
Text& Paragraph(Object& parent, std::string_view name, const LabelOptions& options) {
  Text& text = Label(parent, name, options);
  text.style.weight = FontWeight::Medium;
  text.style.outline = 0;
  text.style.wrap = true;
  return text;
}

drophop::Button& Button(Object& parent, std::string_view name, const ButtonOptions& options) {
  PlateStyle style = ButtonStyle;
  style.tone = options.tone;
  style.rim = options.rim;
  Object& face = Plate(parent, name, options.at, options.size, style).object;

  // The face sits above the plate's dark edge, so its contents are raised to look centred on it: a
  // depth of 11 gives 4.5.
  const float middle = style.depth / 2 - 1;
  const float height = options.size.y;
  const float iconSize = options.icon ? height * 0.6f : 0;
  float iconX = 0;
  if (!options.label.empty()) {
    // The icon's width and a gap. At a height of 124 the icon is 74.4 and the gap 14.88, so 89.28
    // is kept free.
    const float iconRoom = options.icon ? iconSize + height * 0.12f : 0;
    const float width = options.size.x - height * 0.5f - iconRoom;
    const Text& label = Label(face, "label",
                              {.text = options.label,
                               .at = {iconRoom / 2, middle},
                               .size = height * 0.44f,
                               .room = {width, 0},
                               .outline = options.tone.edge});
    // Uses the drawn width of the text, which is capped because long text shrinks to its room.
    // With the sizes above and text 200 wide, the icon's middle is at -107.44: the icon ends at
    // -70.24, the text starts at -55.36, and the pair spans -144.64 to 144.64.
    iconX = (iconSize - iconRoom - std::min(width, label.PreferredSize().x)) / 2;
  }
  if (options.icon) {
    Picture(face, "icon", options.icon, {.at = {iconX, middle}, .size = {iconSize, iconSize}}).preserveAspect = true;
  }
  return face.Add<drophop::Button>();
}

drophop::Button& RoundButton(Object& parent, std::string_view name, Sprite icon, Vec2 at, Tone tone, float size) {
  // The extra height makes up for most of the dark edge under the face: at size 132 the plate is
  // 132 × 138 and its face, rim included, is 126 × 124, nearly round.
  return Button(parent, name, {.at = at, .size = {size, size + 6}, .tone = tone, .icon = icon, .rim = color::Gold});
}

drophop::Button& CloseButton(Object& parent, std::string_view name, Vec2 at) {
  return RoundButton(parent, name, Sprite("ui/close"), at, tone::Red, 104);
}

drophop::Button& BackButton(Object& parent, std::string_view name, Vec2 at) {
  return RoundButton(parent, name, Sprite("ui/back"), at, tone::Purple, 116);
}

Image& Spinner(Object& parent, std::string_view name, Vec2 at, float size) {
  Image& spinner = Picture(parent, name, Sprite("ui/spinner"), {.at = at, .size = {size, size}});
  spinner.object.SetActive(false);
  return spinner;
}

Image& ProgressBar(Object& parent, std::string_view name, Vec2 at, Vec2 size, Tone tone) {
  Object& well = Plate(parent, std::string(name) + "Well", at, size, WellStyle(Pill)).object;
  // The bar is 8 units inside the well on each side, which clears the well's rim of 4 and leaves a
  // gap of 4.
  Image& bar = Plate(well, name, {0, 0}, size - 16.f, {.tone = tone, .radius = Pill, .depth = 0});
  bar.fillAmount = 0;
  return bar;
}

drophop::Toggle& Toggle(Object& parent, std::string_view name, std::string label, Vec2 at) {
  Object& box = Plate(parent, name, at, {68, 68}, WellStyle(16)).object;
  auto& toggle = box.Add<drophop::Toggle>();
  toggle.mark = Picture(box, "mark", Sprite("ui/check"), {.size = {56, 56}}).object;
  // The box reaches 34 from its middle, so the text starts 20 to the right of it.
  Label(box, "label", {.text = std::move(label), .at = {54, 0}, .size = 38, .align = Align::Left});
  return toggle;
}

drophop::InputField& InputField(Object& parent, std::string_view name, std::string placeholder, Vec2 at, Vec2 size) {
  const PlateStyle paper{.tone = tone::Paper, .radius = 24, .rim = color::Violet, .depth = 0, .gloss = false};
  Object& box = Plate(parent, name, at, size, paper).object;
  // Leaves a quarter of the height free at either end, 25 for a field 100 high, and clips longer
  // text there.
  Object& window = box.AddChild("window", {0, 0}, size - Vec2{size.y * 0.5f, 0});
  window.Add<ClipRect>();

  const float textSize = size.y * 0.44f;
  const auto addLine = [&](std::string_view lineName, std::string text, Color lineColor) -> Text& {
    Text& line = Paragraph(window, lineName,
                           {.text = std::move(text), .size = textSize, .color = lineColor, .align = Align::Left});
    line.object.AnchorAt({0, 0.5f});
    // Undoes the wrapping set by `Paragraph`, since the field has a single line, and turns rich
    // text off so that typed markup stays plain characters.
    line.style.wrap = line.style.richText = false;
    return line;
  };

  auto& field = box.Add<drophop::InputField>();
  field.placeholder = addLine("placeholder", std::move(placeholder), tone::Paper.edge).object;
  field.label = addLine("text", "", color::Ink);
  // The caret is a child of the text, so it moves along when the text is shifted within the
  // window.
  field.caret = Picture(field.label->object, "caret", {}, {.size = {4, textSize * 1.1f}, .color = color::Ink}).object;
  field.caret->pivot.x = 0;
  return field;
}

drophop::ScrollView& ScrollView(Object& parent, std::string_view name, Vec2 at, Vec2 size) {
  Object& window = parent.AddChild(name, at, size);
  window.Add<ClipRect>();
  auto& view = window.Add<drophop::ScrollView>();
  // Anchor and pivot are both at the top, so a greater height extends the content downward and
  // leaves its top in place.
  view.content = window.AddChild("content", {0, 0}, size).AnchorAt({0.5f, 1});
  view.content->pivot = {0.5f, 1};
  view.thumb = Picture(window, "thumb", Sprite("ui/thumb"), {.color = color::Violet}).object.AnchorAt({1, 1});
  view.thumb->pivot = {1, 1};
  return view;
}

Object& Ribbon(Object& parent, std::string_view name, const RibbonOptions& options) {
  const PlateStyle style{.tone = options.tone, .radius = options.size.y / 3, .rim = color::Gold, .depth = 12};
  Object& ribbon = Plate(parent, name, options.at, options.size, style).object;
  Label(ribbon, "title",
        {.text = options.title,
         .at = {0, 5},
         .size = options.textSize,
         .room = {options.size.x - 70, 0},
         .outline = options.tone.edge});
  return ribbon;
}

Image& Panel(Object& parent, const PageOptions& options) {
  const PlateStyle night{
      .tone = tone::Night, .radius = 60, .rim = color::Gold, .rimWidth = 8, .depth = 16, .gloss = false};
  Image& panel = Plate(parent, "panel", {0, 0}, options.size, night);
  if (options.title.empty()) return panel;

  Ribbon(panel.object, "ribbon",
         {.title = options.title,
          .at = {0, options.size.y / 2 - 8},
          .size = {std::min(options.size.x - 240, 660.f), 132},
          .tone = options.titleTone});
  return panel;
}

Object& Page(Object& canvas, std::string_view name, const PageOptions& options) {
  Object& page = Group(canvas, name);
  page.SetActive(false);
  page.Add<CanvasGroup>();
  Dim(page);
  // The ribbon is made by `Panel`, so a title given without a width is not shown. The backdrop is
  // added first and is thus the earlier child.
  if (options.size.x > 0) Panel(page, options);
  return page;
}

}  // namespace drophop::kit
