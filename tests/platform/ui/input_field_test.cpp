/*
 * Feeds an InputField from two sides: pointer frames from UiFixture give and take its focus, while
 * direct calls to Edit stand for typed text, backspace and return. The results are read from the
 * field's own text, the child text that shows it, the placeholder, and ended_, which collects what
 * the end-of-edit event carries.
 */
#include "ui/input_field.h"

#include <string>
#include <vector>

#include "ui/text.h"
#include "ui_fixture.h"

namespace holdout {
namespace {

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() : canvas_(MakeCanvas()) {
    SetScreen({1280, 720});
    Image& box = MakeBox(canvas_.GetNode(), "LevelInput", {0, 0}, {300, 50});
    field_ = box.GetNode().AddComponent<InputField>();
    Node* label = engine_->CreateNode("Text", &box.GetNode());
    label->AddComponent<RectTransform>();
    shown_ = label->AddComponent<Text>();
    Node* hint = engine_->CreateNode("Placeholder", &box.GetNode());
    hint->AddComponent<RectTransform>();
    placeholder_ = hint->AddComponent<Text>();
    field_->SetTextComponent(shown_);
    field_->SetPlaceholder(placeholder_);
    field_->OnEndEdit().AddListener([this](const std::string& text) { ended_.push_back(text); });
    Idle();
  }

  Canvas& canvas_;
  InputField* field_ = nullptr;
  Text* shown_ = nullptr;
  Text* placeholder_ = nullptr;
  std::vector<std::string> ended_;
  // The middle of the 1280 by 720 screen, where the 300 by 50 box is centred.
  const Vec2 onField_{640, 360};
};

TEST_F(InputFieldTest, TypingNeedsFocusAndKeepsToTheContentTypeAndLimit) {
  field_->Edit("ignored", false, false);
  EXPECT_EQ(field_->GetText(), "");
  EXPECT_TRUE(placeholder_->Enabled());

  Press(onField_);
  Release(onField_);
  ASSERT_TRUE(field_->Focused());
  struct Case {
    ContentType type;
    int limit;
    std::string typed;
    bool backspace;
    std::string expected;
  };
  // The rows run in order on one field, so the Standard rows build on each other. In the fourth,
  // the typed space and the backspace cancel out. In the fifth, three characters are already
  // there, so a limit of 4 admits just the A; the limit counts characters, not bytes.
  const Case cases[] = {
      {ContentType::Standard, 0, "关卡 12", false, "关卡 12"},
      {ContentType::Standard, 0, "", true, "关卡 1"},
      {ContentType::Standard, 0, "", true, "关卡 "},
      {ContentType::Standard, 0, " \n", true, "关卡 "},  // control characters never enter a line
      {ContentType::Standard, 4, "ABC", false, "关卡 A"},
      {ContentType::IntegerNumber, 0, "-4x2.5", false, "-425"},
      {ContentType::IntegerNumber, 0, "-", false, "-425"},    // a sign only at the start
      {ContentType::DecimalNumber, 0, "1.5.", false, "1.5"},  // one point
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Compared before SetContentType, since afterwards the types would be equal. The second
    // integer row keeps "-425", which puts its sign at the end.
    if (c.type != field_->GetContentType()) field_->SetText("");  // a new kind of field each time
    field_->SetContentType(c.type);
    field_->SetCharacterLimit(c.limit);
    field_->Edit(c.typed, c.backspace, false);
    EXPECT_EQ(field_->GetText(), c.expected);
    EXPECT_EQ(shown_->GetText(), c.expected);
    EXPECT_FALSE(placeholder_->Enabled());
  }
  EXPECT_TRUE(ended_.empty());
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
  Press(onField_);
  Release(onField_);
  field_->Edit("7", false, true);
  EXPECT_EQ(ended_, (std::vector<std::string>{"7"}));
  EXPECT_FALSE(field_->Focused());

  Press(onField_);  // pressed again while still selected
  Release(onField_);
  ASSERT_TRUE(field_->Focused());
  // The text outlives the first edit, so 8 is added to 7 and the second event carries "78".
  field_->Edit("8", false, false);
  Press({50, 50});
  EXPECT_EQ(ended_, (std::vector<std::string>{"7", "78"}));
  EXPECT_FALSE(field_->Focused());
}

}  // namespace
}  // namespace holdout
