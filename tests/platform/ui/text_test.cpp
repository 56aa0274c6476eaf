/*
 * Checks Text in two ways: the lines it breaks a string into, measured with DrawList::MeasureText,
 * and the quad it adds to a DrawList. MakeText supplies a centred label of font size 30 for both.
 */
#include "ui/text.h"

#include "graphics/draw_list.h"
#include "ui_fixture.h"

namespace holdout {
namespace {

class TextTest : public UiFixture {
 protected:
  TextTest() : canvas_(MakeCanvas()) { SetScreen({1280, 720}); }

  Text& MakeText(const std::string& text, Vec2 size) {
    RectTransform& rect =
        MakeRect(canvas_.GetNode(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    auto* label = rect.GetNode().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(30);
    return *label;
  }

  Canvas& canvas_;
};

TEST_F(TextTest, LinesWrapAtSpacesOrBetweenChineseCharactersWithinTheWidth) {
  struct Case {
    std::string text;
    size_t minimumLines;
  };
  // Least counts, not exact ones, so the rows do not hang on precise glyph widths. The Chinese row
  // has 16 characters of about 30 pixels, some 480 in all against a width of 150.
  const Case cases[] = {
      {"HOLD THE LINE UNTIL THE LAST WAVE FALLS", 3},
      {"守住防线直到最后一波僵尸倒下为止", 3},
      {"FIRST\nSECOND", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Text& label = MakeText(c.text, {150, 200});
    const std::vector<std::string> lines = label.Lines(150, 30);
    EXPECT_GE(lines.size(), c.minimumLines);
    std::string rejoined;
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.empty());
      EXPECT_LE(DrawList::MeasureText(line, TextStyle{.size = 30}).x, 150) << line;
      rejoined += line;
    }
    // Nothing is lost but the spaces and newlines that the breaks took.
    std::string expected;
    // Going byte by byte is sound in UTF-8, where no byte of a Chinese character equals a space or
    // a newline. Spaces inside a line survive the wrapping, so they are erased from `rejoined`
    // too.
    for (char ch : c.text)
      if (ch != ' ' && ch != '\n') expected += ch;
    std::erase(rejoined, ' ');
    EXPECT_EQ(rejoined, expected);
  }
}

TEST_F(TextTest, ChineseTextIsDrawnInItsRectangleAtTheCanvasScale) {
  Text& label = MakeText("暂停", {200, 60});
  label.SetAlignment(TextAnchor::MiddleCenter);
  // Twice the size of the fixture's screen, so font size 30 comes out at 60 pixels and the centre
  // moves to 1280, 720.
  SetScreen({2560, 1440});
  DrawList list({2560, 1440});
  label.Draw(list, {}, std::nullopt);
  ASSERT_EQ(list.Items().size(), 1u);
  const auto& item = list.Items()[0];
  ASSERT_NE(item.texture, nullptr);
  const Vec2 low = item.corners[0].position, high = item.corners[2].position;
  EXPECT_NEAR((low.x + high.x) / 2, 1280, 1.5f);
  EXPECT_NEAR((low.y + high.y) / 2, 720, 1.5f);
  // Unscaled, the two characters would be only about 60 wide together.
  EXPECT_GT(high.x - low.x, 60) << "two characters at 60 pixels a line";
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
