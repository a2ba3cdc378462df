/*
 * Edits a line of text held as code points, so the caret index counts characters, not bytes.
 * Refresh copies it to the label as UTF-8, and GetText reads the label, so each edit must be
 * followed by Refresh.
 */
#include "platform/ui/input_field.h"

#include <algorithm>

#include "platform/core/utf8.h"
#include "platform/render/text_layout.h"
#include "platform/ui/input.h"

namespace drophop {
namespace {

constexpr int64_t BlinkTicks = 32;

bool IsControl(char32_t character) { return character < U' ' || character == 0x7F; }

}  // namespace

void InputField::SetText(std::string_view text) {
  characters = DecodeUtf8(text);
  caretIndex = characters.size();
  Refresh();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  if (!interactable) return;
  hasFocus = true;
  const float x = label->object.ToLocal(event.position).x;
  caretIndex = 0;
  // Passes each character whose middle lies left of the press. With edges at 0, 10 and 20, a press
  // at 14 passes 5 but not 15, and the caret lands at 1.
  while (caretIndex < characters.size() && (WidthOfFirst(caretIndex) + WidthOfFirst(caretIndex + 1)) / 2 < x) {
    ++caretIndex;
  }
  Refresh();
}

void InputField::OnUpdateSelected() {
  if (!hasFocus) return;
  for (const InputEvent& event : Input::Typing()) {
    if (!hasFocus) break;
    // A copy, since Refresh rewrites the string that GetText refers to.
    const std::string before = GetText();
    event.kind == InputEvent::Kind::Text ? Insert(event.text) : PressKey(event.text);
    Refresh();
    if (GetText() != before) onValueChanged(GetText());
  }
  // On for 32 ticks, then off for 32. Refresh restarts the count, so the caret shows right after
  // an edit.
  caret->SetActive(hasFocus && (Time::Tick() - lastEditTick) / BlinkTicks % 2 == 0);
}

void InputField::Insert(std::string_view typed) {
  std::u32string added = DecodeUtf8(typed);
  std::erase_if(added, IsControl);
  // The inner min keeps the subtraction from wrapping when SetText has exceeded the limit. At 254
  // of 256, a paste of five keeps two.
  added.resize(std::min(added.size(), characterLimit - std::min(characterLimit, characters.size())));
  characters.insert(caretIndex, added);
  caretIndex += added.size();
}

void InputField::PressKey(std::string_view key) {
  if (key == "Backspace" && caretIndex > 0) characters.erase(--caretIndex, 1);
  if (key == "Delete") characters.erase(caretIndex, 1);
  if (key == "Left" && caretIndex > 0) --caretIndex;
  if (key == "Right" && caretIndex < characters.size()) ++caretIndex;
  if (key == "Home") caretIndex = 0;
  if (key == "End") caretIndex = characters.size();
  if (key == "Return" || key == "Escape") EndEdit();
}

void InputField::EndEdit() {
  // Return, deselection and disabling all lead here; only the first to find the focus reports the
  // end.
  if (!std::exchange(hasFocus, false)) return;
  Refresh();
  onEndEdit(GetText());
}

float InputField::WidthOfFirst(size_t count) const {
  return TextWidth(std::u32string_view(characters).substr(0, count), label->style);
}

void InputField::Refresh() {
  lastEditTick = Time::Tick();
  label->text = EncodeUtf8(characters);
  placeholder->SetActive(characters.empty());
  caret->SetActive(hasFocus);
  caret->position.x = WidthOfFirst(caretIndex);

  const float room = label->object.Parent()->LocalRect().Size().x - caret->size.x;
  // The slide at which the text's end meets the right edge: room 100 and text 250 give -150. It
  // stops a gap from opening after deletions; the clamp then keeps the caret in view, and needs
  // `room` not to be negative.
  const float furthest = std::min(0.f, room - WidthOfFirst(characters.size()));
  float& slide = label->object.position.x;
  slide = hasFocus ? std::clamp(std::max(slide, furthest), -caret->position.x, room - caret->position.x) : 0;
}

}  // namespace drophop
