/*
 * Turns typed UTF-8 text into edits of one stored string and mirrors that string to a text
 * component and a placeholder. A press or a selection gives the field focus; Update then hands
 * each frame's keyboard state to Edit, which filters the characters, refreshes the display and
 * tells the listeners. Return or a deselection ends the edit.
 */
#include "ui/input_field.h"

#include "input/input.h"
#include "platform/text.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "ui/event_system.h"
#include "ui/text.h"

namespace holdout {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once against the limit.
int CodePoints(std::string_view text) {
  int count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
  schema.Inherit<Selectable>()
      .Field("text", &InputField::text_)
      .Field("textComponent", &InputField::textComponent_)
      .Field("placeholder", &InputField::placeholder_)
      .Field("characterLimit", &InputField::characterLimit_)
      .Field("contentType", &InputField::contentType_);
}

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  Show();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::Start() { Show(); }

void InputField::Show() {
  if (Text* shown = textComponent_.Get()) shown->SetText(text_);
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (Interactable()) focused_ = true;
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  if (Interactable()) focused_ = true;
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  if (focused_) EndEdit();
}

void InputField::EndEdit() {
  // Focus goes first, so a listener that deselects the field does not cause a second end through
  // OnDeselect.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

bool InputField::Type(std::string_view typed) {
  bool changed = false;
  for (size_t i = 0; i < typed.size();) {
    const size_t length =
        std::min(Utf8SequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
    const std::string_view character = typed.substr(i, length);
    i += length;
    const char c = character[0];
    if (length == 1 && static_cast<unsigned char>(c) < 0x20) continue;  // no control characters in one line
    // With a limit of 3 and "ab" stored, typing "cde" adds the c and stops at the d.
    if (characterLimit_ > 0 && CodePoints(text_) >= characterLimit_) break;
    const bool digit = c >= '0' && c <= '9';
    // A minus is taken only as the first character: "1-2" typed into an empty number field gives
    // "12".
    const bool sign = c == '-' && text_.empty();
    if (contentType_ == ContentType::IntegerNumber && !digit && !sign) continue;
    if (contentType_ == ContentType::DecimalNumber && !digit && !sign && !(c == '.' && !Contains(text_, ".")))
      continue;
    text_ += character;
    changed = true;
  }
  return changed;
}

bool InputField::Backspace() {
  if (text_.empty()) return false;
  // Steps back over continuation bytes to the lead byte, so a whole character goes and no broken
  // sequence stays.
  size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  text_.erase(end);
  return true;
}

void InputField::Update() {
  Selectable::Update();
  if (focused_) Edit(Input::TextTyped(), Input::GetKeyDown(Key::Backspace), Input::GetKeyDown(Key::Return));
}

void InputField::Edit(std::string_view typed, bool backspace, bool submit) {
  if (!focused_) return;
  bool changed = Type(typed);
  // Backspace stands left of the || so that it runs even when typing has already changed the text.
  if (backspace) changed = Backspace() || changed;
  if (changed) {
    Show();
    onValueChanged_.Invoke(text_);
  }
  if (submit) EndEdit();
}

}  // namespace holdout
