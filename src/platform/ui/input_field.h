#pragma once

#include <string>

#include "scene/enum_names.h"
#include "ui/listeners.h"
#include "ui/selectable.h"

namespace holdout {

class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

template <>
struct EnumNames<ContentType> {
  static constexpr EnumName<ContentType> kNames[] = {{"Standard", ContentType::Standard},
                                                     {"IntegerNumber", ContentType::IntegerNumber},
                                                     {"DecimalNumber", ContentType::DecimalNumber}};
};

/// A line of text that takes what the player types once pressed, while it stays selected. Return or a press
/// elsewhere ends the edit and tells the end-edit listeners.
class InputField : public Selectable {
 public:
  static void Describe(Schema<InputField>& schema);

  const std::string& GetText() const { return text_; }
  /// Shown at once; no listener is told.
  void SetText(std::string text);
  bool Focused() const { return focused_; }
  void SetTextComponent(Text* text);
  void SetPlaceholder(Graphic* placeholder);
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit; }
  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType type) { contentType_ = type; }

  Listeners<const std::string&>& OnValueChanged() { return onValueChanged_; }
  Listeners<const std::string&>& OnEndEdit() { return onEndEdit_; }

  /// One frame of keyboard while it is focused: text typed, whether backspace and return went down.
  /// Update feeds it from Input.
  void Edit(std::string_view typed, bool backspace, bool submit);

  void OnPointerDown(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  /// Appends what was typed, keeping to the content type and the limit; true when the text changed.
  bool Type(std::string_view typed);
  bool Backspace();
  void EndEdit();
  void Show();

  std::string text_{};
  Ref<Text> textComponent_{};   // shows the text
  Ref<Graphic> placeholder_{};  // shown while the text is empty
  int characterLimit_ = 0;      // 0: none
  ContentType contentType_ = ContentType::Standard;
  bool focused_ = false;
  Listeners<const std::string&> onValueChanged_{};
  Listeners<const std::string&> onEndEdit_{};
};

}  // namespace holdout
