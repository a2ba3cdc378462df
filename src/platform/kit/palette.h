#pragma once

#include "platform/core/geometry.h"

namespace drophop::kit {

// The colours of one kind of plate: its face runs from `top` to `bottom`, over a darker `edge`.
struct Tone {
  Color top, bottom, edge;
};

namespace tone {

constexpr Tone Orange{Color::Rgb(0xFFD95A), Color::Rgb(0xFF9016), Color::Rgb(0xA84A00)};
constexpr Tone Green{Color::Rgb(0x7DF26E), Color::Rgb(0x17AE4B), Color::Rgb(0x0A642B)};
constexpr Tone Blue{Color::Rgb(0x62D4FF), Color::Rgb(0x1C78E6), Color::Rgb(0x0F3F94)};
constexpr Tone Pink{Color::Rgb(0xFF6DB2), Color::Rgb(0xCB2284), Color::Rgb(0x7A0F52)};
constexpr Tone Purple{Color::Rgb(0xB588FF), Color::Rgb(0x7032DE), Color::Rgb(0x3B168A)};
constexpr Tone Red{Color::Rgb(0xFF7F72), Color::Rgb(0xE02646), Color::Rgb(0x85102A)};
constexpr Tone Grey{Color::Rgb(0xA9ADC9), Color::Rgb(0x6A6E8E), Color::Rgb(0x383A56)};
constexpr Tone Paper{Color::Rgb(0xFFFFFF), Color::Rgb(0xDFD9F7), Color::Rgb(0x9488C9)};
// The face of a page.
constexpr Tone Night{Color::Rgb(0x5228B8), Color::Rgb(0x2A136E), Color::Rgb(0x150838)};
// A hollow in a page or in the backdrop: counters, lists, bars.
constexpr Tone Well{Color::Rgb(0x150A3C), Color::Rgb(0x22125A), Color::Rgb(0x150A3C)};

}  // namespace tone

namespace color {

constexpr Color White = Color::Rgb(0xFFFFFF);
constexpr Color Gold = Color::Rgb(0xFFDC64);
constexpr Color Mint = Color::Rgb(0x8CF7A0);
constexpr Color Sky = Color::Rgb(0x8FE0FF);
constexpr Color Rose = Color::Rgb(0xFF8FB8);
// Quiet text on a dark plate.
constexpr Color Lilac = Color::Rgb(0xD6C8FF);
// The rim of a well.
constexpr Color Violet = Color::Rgb(0x8763FF);
// Outlines, and text on a light plate.
constexpr Color Ink = Color::Rgb(0x24104F);
// What shows where nothing is drawn.
constexpr Color Midnight = Color::Rgb(0x0E0630);
constexpr Color None{0, 0, 0, 0};

}  // namespace color
}  // namespace drophop::kit
