/*
 * Turns a text script into a list of timed input events and hands them to an Input. Parse goes
 * line by line: it splits the part before a '#' into words, reads the first as a frame or a time
 * and the second as the kind of event, and appends one or two entries. The first bad line ends the
 * parse with a message and no script. QueueOn then passes the entries on in script order.
 */
#include "input/input_script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace holdout {
namespace {

// The words are views into `line`, so they must not outlive the script's text. Counting '\r' as a
// blank lets files with CRLF line ends parse too.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) return words;
    const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
}

// Whole words only, and never the locale's way of writing numbers.
template <class T>
bool Number(std::string_view word, T& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
  InputScript script;
  int lineNumber = 0;
  // The last line needs no newline: `end` falls back to the text's size, and `start` then steps
  // past it and stops the loop. An empty text gives an empty script, not an error.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
    if (words.empty()) continue;
    const auto fail = [&](std::string_view why) {
      error = fmt::format("line {}: {}", lineNumber, why);
      return std::nullopt;
    };

    Entry when;
    // A trailing 's' chooses time over frames: "90s" is 90 seconds, "90" is frame 90.
    if (words[0].ends_with('s')) {
      when.byFrame = false;
      // from_chars also reads "inf" and "nan" for a double, so the finite check is needed to
      // refuse them.
      if (!Number(words[0].substr(0, words[0].size() - 1), when.seconds) || !std::isfinite(when.seconds) ||
          when.seconds < 0)
        return fail(fmt::format("\"{}\" is not a time in seconds", words[0]));
    } else if (!Number(words[0], when.frame)) {
      // A negative frame ends here as well, because from_chars takes no minus sign for an unsigned
      // type.
      return fail(fmt::format("\"{}\" is neither a frame nor a time such as 1.5s", words[0]));
    }
    if (words.size() < 2) return fail("an event is missing after the frame or time");
    const std::string_view what = words[1];
    const auto add = [&](InputEvent event) {
      Entry entry = when;
      entry.event = std::move(event);
      script.entries_.push_back(std::move(entry));
    };

    if (what == "press" || what == "move" || what == "release" || what == "tap") {
      Vec2 at{0, 0};
      int pointer = InputEvent::kMouse;
      // The fifth word is optional. A finger of 0 is refused, since 0 is kMouse, which is chosen
      // by leaving the word out.
      if (words.size() < 4 || words.size() > 5 || !Number(words[2], at.x) || !Number(words[3], at.y) ||
          (words.size() == 5 && (!Number(words[4], pointer) || pointer < 1)))
        return fail(fmt::format("{} takes x and y in pixels, and a finger from 1", what));
      // A tap adds two entries with the same frame or time, so the press must be added before the
      // release.
      if (what == "press" || what == "tap") add(InputEvent::Press(at, pointer));
      if (what == "move") add(InputEvent::Move(at, pointer));
      if (what == "release" || what == "tap") add(InputEvent::Release(at, pointer));
    } else if (what == "key" || what == "keydown" || what == "keyup") {
      const std::optional<Key> key = words.size() == 3 ? ParseEnum<Key>(words[2]) : std::nullopt;
      if (!key) return fail(fmt::format("{} takes one key's name, such as Escape", what));
      if (what != "keyup") add(InputEvent::KeyDown(*key));
      if (what != "keydown") add(InputEvent::KeyUp(*key));
    } else if (what == "text") {
      // The text is the rest of the line as written, spaces inside it kept.
      const size_t from = line.find_first_not_of(" \t", line.find("text") + 4);
      if (words.size() < 3 || from == std::string_view::npos) return fail("text takes the text typed");
      std::string_view typed = line.substr(from);
      while (!typed.empty() && (typed.back() == '\r' || typed.back() == ' ')) typed.remove_suffix(1);
      add(InputEvent::Typed(std::string(typed)));
    } else {
      return fail(
          fmt::format("\"{}\" is no event: press, move, release, tap, key, keydown, keyup or text", what));
    }
  }
  return script;
}

void InputScript::QueueOn(Input& input) const {
  for (const Entry& entry : entries_) {
    if (entry.byFrame)
      input.QueueAtFrame(entry.frame, entry.event);
    else
      input.QueueAtTime(entry.seconds, entry.event);
  }
}

}  // namespace holdout
