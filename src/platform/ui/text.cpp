/*
 * Breaks UTF-8 text into lines that fit a width and hands them to the draw list as one string with
 * newlines. Tokens splits the text, Lines packs the tokens greedily, and Draw keeps the joined
 * result until the text, width or pixel size changes.
 */
#include "ui/text.h"

#include <cmath>

#include "platform/text.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "ui/rect_transform.h"

namespace holdout {

namespace {

/// The parts a line may break between: words, single spaces, newlines, and each character of scripts
/// that are written without spaces (three-byte sequences from U+2E80 up, such as Chinese).
std::vector<std::string_view> Tokens(std::string_view text) {
  // The views point into the caller's text, which must outlive them.
  std::vector<std::string_view> tokens;
  size_t word = std::string_view::npos;
  const auto endWord = [&](size_t at) {
    if (word != std::string_view::npos) tokens.push_back(text.substr(word, at - word));
    word = std::string_view::npos;
  };
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A sequence cut off at the end of the text is shortened to the bytes left, so nothing is read
    // past the end.
    const size_t length = std::min(Utf8SequenceLength(lead), text.size() - i);
    // U+2E80 is E2 BA 80, so a lead of E2 needs a look at the second byte: a curly quote, E2 80
    // 9C, stays part of its word. The length test comes first to keep that read in bounds.
    const bool wide =
        length >= 3 && (lead > 0xE2 || (lead == 0xE2 && static_cast<unsigned char>(text[i + 1]) >= 0xBA));
    if (text[i] == ' ' || text[i] == '\n' || wide) {
      endWord(i);
      tokens.push_back(text.substr(i, length));
    } else if (word == std::string_view::npos) {
      word = i;
    }
    i += length;
  }
  endWord(text.size());
  return tokens;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += '\n';
    joined += lines[i];
  }
  return joined;
}

}  // namespace

void Text::Describe(Schema<Text>& schema) {
  schema.Inherit<Graphic>()
      .Field("text", &Text::text_)
      .Field("fontSize", &Text::fontSize_)
      .Field("alignment", &Text::alignment_)
      .Field("wrap", &Text::wrap_);
}

// Empty text gives one empty line, and a final newline adds one after it.
std::vector<std::string> Text::Lines(float widthPixels, float sizePixels) const {
  const TextStyle style{.size = sizePixels};
  std::vector<std::string> lines;
  std::string line;
  const auto finish = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(std::move(line));
    // A moved-from string has no specified content, so it is emptied explicitly.
    line.clear();
  };
  for (std::string_view token : Tokens(text_)) {
    if (token == "\n") {
      finish();
      continue;
    }
    std::string candidate = line + std::string(token);
    // A token too wide for the line is still placed when the line is empty, and then overflows
    // instead of being split.
    if (wrap_ && !line.empty() && DrawList::MeasureText(candidate, style).x > widthPixels) {
      finish();
      // The space at which the line broke is dropped, so the next line does not start indented.
      if (token != " ") line = token;
    } else {
      line = std::move(candidate);
    }
  }
  finish();
  return lines;
}

void Text::Draw(DrawList& list, SortKey key, const std::optional<Rect>& clip) const {
  const Color color = DrawnColor();
  const RectTransform* rect = GetRectTransform();
  if (text_.empty() || color.a <= 0 || !rect) return;
  const Rect bounds = rect->ScreenBounds();
  const TextStyle style{.size = fontSize_ * std::abs(GetNode().LossyScale().y), .color = color};
  if (style.size <= 0) return;
  // Wrapping is not compared here; SetWrap clears shownFor_ instead, which forces a new layout
  // because empty text has already returned above.
  if (shownFor_ != text_ || shownAt_ != Vec2(bounds.width, style.size)) {
    shown_ = Joined(Lines(bounds.width, style.size));
    shownFor_ = text_;
    shownAt_ = {bounds.width, style.size};
  }
  const Vec2 measured = DrawList::MeasureText(shown_, style);

  // Anchors count row by row from the upper left: 5 gives column 2 and row 1, the middle of the
  // right edge.
  const int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
  constexpr TextAlign kAlign[3] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
  const float x = column == 0 ? bounds.x : column == 1 ? bounds.Center().x : bounds.Right();
  // The y axis points up: text 40 high centred on 100 has its top at 120.
  const float top = row == 0   ? bounds.Top()
                    : row == 1 ? bounds.Center().y + measured.y / 2
                               : bounds.y + measured.y;
  list.AddText(shown_, style, {x, top}, kAlign[column], key, clip);
}

}  // namespace holdout
