#pragma once

#include <string>

#include "platform/kit/plate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

// The plates, labels and controls from which every screen is built. Each function adds a child of that name to
// `parent`; `at` is from the parent's middle, and all lengths are in the parent's units.
namespace drophop::kit {

// A canvas that covers the screen.
Object& Layer(std::string_view name, int sortingOrder);
// An empty object that covers its parent.
Object& Group(Object& parent, std::string_view name);
// An empty object of the least screen's size, 1080 × 1920, that keeps to its parent's top edge (`edge` 1) or bottom
// edge (-1): what it holds is placed as on the least screen, and a taller window takes it out to its edge.
Object& EdgeGroup(Object& parent, std::string_view name, float edge);

struct PictureOptions {
  Vec2 at{0, 0};
  // Zero for the sprite's native size; a height of zero keeps the sprite's shape.
  Vec2 size{0, 0};
  Color color;
  bool additive = false;
};
Image& Picture(Object& parent, std::string_view name, Sprite sprite, const PictureOptions& options = {});
// One character of the symbol font, `size` wide.
Image& Symbol(Object& parent, std::string_view name, std::string_view character, Vec2 at, float size);
Image& Plate(Object& parent, std::string_view name, Vec2 at, Vec2 size, const PlateStyle& style = {});
// Darkens the screen behind a page, and keeps the pointer from it.
Image& Dim(Object& parent, float alpha = 0.78f);

struct LabelOptions {
  std::string text;
  // The middle of the text's room, whatever the alignment.
  Vec2 at{0, 0};
  float size = 48;
  // The text shrinks to stay within this; a side of 0 sets no limit. With no width, left-aligned text starts at `at`
  // and right-aligned text ends there.
  Vec2 room{0, 0};
  Color color = color::White;
  Align align = Align::Centre;
  // `color::None` for no outline.
  Color outline = color::Ink;
};
// Bold, outlined type.
Text& Label(Object& parent, std::string_view name, const LabelOptions& options);
// Lighter type without an outline, wrapped to the room's width.
Text& Paragraph(Object& parent, std::string_view name, const LabelOptions& options);

struct ButtonOptions {
  std::string label;
  Vec2 at{0, 0};
  Vec2 size{440, 124};
  Tone tone = tone::Green;
  // Left of the label, or alone in the middle.
  Sprite icon;
  Color rim = color::None;
};
// The plate is the button's own image; its children are named "label" and "icon".
drophop::Button& Button(Object& parent, std::string_view name, const ButtonOptions& options);
// A round button with a golden rim.
drophop::Button& RoundButton(Object& parent, std::string_view name, Sprite icon, Vec2 at, Tone tone, float size = 132);
drophop::Button& CloseButton(Object& parent, std::string_view name, Vec2 at);
drophop::Button& BackButton(Object& parent, std::string_view name, Vec2 at);

// The same on a component's object, with one of that component's methods bound to the click.
template <class Page, class Base>
drophop::Button& Button(Page& page, std::string_view name, const ButtonOptions& options, void (Base::*onClick)()) {
  drophop::Button& button = Button(page.object, name, options);
  button.onClick.Add(&page, onClick);
  return button;
}

// The ring that turns while a video is awaited; it starts hidden.
Image& Spinner(Object& parent, std::string_view name, Vec2 at, float size = 72);
// A well with a bar in it. Returns the bar, whose `fillAmount` starts at 0; the well is its parent.
Image& ProgressBar(Object& parent, std::string_view name, Vec2 at, Vec2 size, Tone tone = tone::Green);
drophop::Toggle& Toggle(Object& parent, std::string_view name, std::string label, Vec2 at);
drophop::InputField& InputField(Object& parent, std::string_view name, std::string placeholder, Vec2 at, Vec2 size);
// A clipped window onto `content`. Set the content's height, and anchor its children at its top.
drophop::ScrollView& ScrollView(Object& parent, std::string_view name, Vec2 at, Vec2 size);

struct RibbonOptions {
  std::string title;
  Vec2 at{0, 0};
  Vec2 size{660, 132};
  float textSize = 66;
  Tone tone = tone::Pink;
};
// A title on a golden-rimmed plate. Its label is named "title".
Object& Ribbon(Object& parent, std::string_view name, const RibbonOptions& options);

struct PageOptions {
  // Empty for no ribbon.
  std::string title;
  // Zero for no panel, only the dimmed backdrop.
  Vec2 size{0, 0};
  Tone titleTone = tone::Pink;

  // Where the close button belongs.
  Vec2 Corner() const { return size / 2.f - 22.f; }
};
// A golden-rimmed panel, with a ribbon for the title across its top edge.
Image& Panel(Object& parent, const PageOptions& options);
// An inactive page that covers the screen: a canvas group, a dimmed backdrop and a panel in the middle.
Object& Page(Object& canvas, std::string_view name, const PageOptions& options);

// The same with its component on it.
template <class T>
T& Popup(Object& canvas, std::string_view name, const PageOptions& options) {
  return Page(canvas, name, options).Add<T>();
}

}  // namespace drophop::kit
