#pragma once

#include <string>

#include "platform/ui/pointer_target.h"
#include "platform/ui/text.h"

namespace drophop {

// A line of editable text. A press gives it the keyboard; a press elsewhere, Return or Escape takes it away.
class InputField : public Component, public PointerTarget {
 public:
  // Left-aligned and anchored at the left, inside a clipped object; it slides to keep the caret in view.
  Handle<Text> label;
  // Shown while the field is empty.
  Handle<Object> placeholder;
  // A child of the label.
  Handle<Object> caret;
  // In characters; typing and pasting stop there.
  size_t characterLimit = 256;
  bool interactable = true;
  Handlers<const std::string&> onValueChanged;
  Handlers<const std::string&> onEndEdit;

  const std::string& GetText() const { return label->text; }
  // Not bound by the limit, and calls no handler.
  void SetText(std::string_view text);
  bool HasFocus() const { return hasFocus; }

 private:
  void Awake() override { Refresh(); }
  void OnDisable() override { EndEdit(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDeselect() override { EndEdit(); }
  void OnUpdateSelected() override;

  void Insert(std::string_view typed);
  void PressKey(std::string_view key);
  void EndEdit();
  float WidthOfFirst(size_t count) const;
  void Refresh();

  std::u32string characters;
  size_t caretIndex = 0;
  int64_t lastEditTick = 0;
  bool hasFocus = false;
};

}  // namespace drophop
