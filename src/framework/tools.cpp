/*
 * Collects independent helpers for angles, rotations, colours, random picks, screen positions,
 * lines and text. Most work from their arguments alone. RandomNum is an exception, drawing from a
 * shared generator that is seeded on first use, and ChangeWorldSpaceToUGUISpace reads the main
 * camera, the HUD and the screen size. The text parsers share small file-local functions that drop
 * braces and turn unreadable numbers into 0.
 */
#include "framework/tools.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "flow/hud/game_ui_manager.h"
#include "graphics/camera.h"
#include "input/input.h"
#include "platform/crypto.h"
#include "platform/text.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"

namespace holdout::Qeth::Util {
namespace {

// Gives 0 to 180 degrees, since acos cannot tell up from down; the callers restore the side from
// the sign of y. For (1, 1) the result is about 45.
float AngleOf(float dx, float dy) {
  const float length = std::sqrt(dx * dx + dy * dy);
  return 180.0f / (3.1415927f / std::acos(dx / length));
}

// Removes at most one brace at each end, and copes with either being absent.
std::string_view StripBraces(std::string_view input) {
  if (input.starts_with('{')) input.remove_prefix(1);
  if (input.ends_with('}')) input.remove_suffix(1);
  return input;
}

int ParsedOrZero(std::string_view text) { return ParseInt(text).value_or(0); }

}  // namespace

float Tools::Angle_360(Vec3 from_, Vec3 to_) { return Angle_360(from_ - to_); }

// Downward directions turn negative: (0, -1) measures 90 and gives -90. Straight left returns
// exactly 180, free of rounding.
float Tools::Angle_360(Vec3 dirct) {
  const float a = AngleOf(dirct.x, dirct.y);
  if (dirct.y < 0) return -a;
  if (dirct.y == 0 && dirct.x < 0) return 180;
  return a;
}

// Differs from Angle_360 below the axis, where a difference of (0, -1) gives 360 - 90 = 270, and
// in allowing y a small tolerance for straight left.
float Tools::Angle_360_2(Vec3 from_, Vec3 to_) {
  const Vec3 d = from_ - to_;
  const float a = AngleOf(d.x, d.y);
  if (d.y < 0) return 360 - a;
  if (std::abs(d.y) < 0.0001f && d.x < 0) return 180;
  return a;
}

double Tools::ConvertDegreesToRadians(double degrees) { return degrees * 0.017453292519943295; }
double Tools::RadiansToConvertDegrees(double radians) { return radians * 57.29577951308232; }

Vec2 Tools::V2RotateAround(Vec2 v2, float angle) {
  // For example, (0, 1) turned by 90 becomes (1, 0), give or take rounding.
  const Vec3 turned = glm::angleAxis(angle * kDegToRad, Vec3(0, 0, -1)) * Vec3(v2, 0);
  return {turned.x, turned.y};
}

Vec3 Tools::V3RotateAround(Vec3 source, Vec3 axis, float angle) {
  // angleAxis expects a unit axis, hence the normalising; callers may pass any non-zero length.
  return glm::angleAxis(angle * kDegToRad, Normalized(axis)) * source;
}

// Finds a unit direction at right angles to dir, lying in the XZ plane: (3, 0, 4) gives (-4/3, 0,
// 1), normalised to (-0.8, 0, 0.6), whose dot product with the input is zero.
Vec3 Tools::GetVerticalDir(Vec3 dir) {
  if (dir.z == 0) return {0, 0, -1};
  if (dir.x == 0) return {1, 0, 0};  // the formula would divide by zero
  return Normalized(Vec3(-dir.z / dir.x, 0, 1));
}

Color Tools::HexToColor(std::string_view hex) {
  // Callers give eight digits; anything that does not read as a colour gives clear black.
  Color color{0, 0, 0, 0};
  // The "#" is added here, so callers pass the digits alone; anything past the eighth is cut off.
  Color::Parse("#" + std::string(hex.substr(0, 8)), color);
  return color;
}

// Channels are expected in 0 to 1, which keeps each at two digits: (1, 0.2, 0, 1) gives
// "FF3300FF".
std::string Tools::ColorToHex(Color color) {
  const auto byte = [](float channel) { return RoundToInt(channel * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::mt19937& Tools::Random() {
  if (!seeded_) {
    std::tm date = Engine::Exists() ? Engine::Get().Clock().LocalTime() : std::tm{};
    // Without an engine, the system clock supplies the seed. Either way it counts whole seconds.
    const std::time_t now = Engine::Exists() ? std::mktime(&date) : std::time(nullptr);
    random.seed(static_cast<std::mt19937::result_type>(now));
    seeded_ = true;
  }
  return random;
}

std::vector<int> Tools::RandomNum(int wantNum, int dataCount) {
  // More than the range holds could never be drawn; ask for what exists.
  wantNum = std::clamp(wantNum, 0, std::max(dataCount + 1, 0));
  // Both ends are included, so RandomNum(10, 3) is cut to four picks and returns 0 to 3 in some
  // order. A negative dataCount asks for nothing, and the max here merely keeps the bounds valid.
  std::uniform_int_distribution<int> draw(0, std::max(dataCount, 0));
  std::vector<int> picked;
  // Repeats are thrown away and drawn again, so the loop ends only because wantNum was limited to
  // the numbers that exist.
  while (static_cast<int>(picked.size()) < wantNum) {
    const int value = draw(Random());
    if (std::find(picked.begin(), picked.end(), value) == picked.end()) picked.push_back(value);
  }
  return picked;
}

Vec3 Tools::ChangeWorldSpaceToUGUISpace(Vec3 from) {
  const Camera* camera = Camera::Main();
  const GameUIManager* hud = GameUIManager::Instance();
  // Without a camera or HUD the result is zero, the same as for a point in the middle of the
  // screen.
  if (!camera || !hud) return Vec3(0);
  const Vec3 s = camera->WorldToScreenPoint(from);
  const Vec2 screen = Input::ScreenSize();
  const int w = static_cast<int>(screen.x);
  const int h = static_cast<int>(screen.y);
  // The middle in whole pixels: on an odd-sized screen it sits half a pixel off the true centre.
  const int halfW = w / 2;
  const int halfH = h / 2;
  const Vec3 scale = hud->GetNode().LocalScale();
  // On a 1920 by 1080 screen, a point at (1440, 540) gives (0.25, 0) before scaling.
  return {scale.x * ((s.x - static_cast<float>(halfW)) / static_cast<float>(w)),
          scale.y * ((s.y - static_cast<float>(halfH)) / static_cast<float>(h)), 0};
}

// A node is tested before its children, and the first match ends the search; a null parent gives
// null.
Node* Tools::FindHideChildGameObject(Node* parent, std::string_view childName) {
  if (!parent) return nullptr;
  if (parent->Name() == childName) return parent;
  for (Node* child : parent->Children())
    if (Node* found = FindHideChildGameObject(child, childName)) return found;
  return nullptr;
}

// Gives the line through both points as Ax + By + C = 0: (0, 1) and (2, 5) yield 4x - 2y + 2 = 0.
// Vertical and horizontal lines get unit coefficients, and two equal points count as vertical.
void Tools::GetABCWithTwoPoint(Vec2 v1, Vec2 v2, float& A, float& B, float& C) {
  if (v1.x == v2.x) {
    A = 1, B = 0, C = -v1.x;
  } else if (v1.y != v2.y) {
    A = v2.y - v1.y, B = v1.x - v2.x, C = v1.y * v2.x - v1.x * v2.y;
  } else {
    A = 0, B = 1, C = -v1.y;
  }
}

// Projects the point onto the line from GetABCWithTwoPoint. For (0, 0) and 4x - 2y + 2 = 0, norm
// is 20 and the foot is (-0.4, 0.2). On false, x and y are left as they were.
bool Tools::FootOfPerpendicular(float x1, float y1, Vec2 v1, Vec2 v2, float& x, float& y) {
  float A = 0, B = 0, C = 0;
  GetABCWithTwoPoint(v1, v2, A, B, C);
  const float norm = A * A + B * B;
  if (norm < 1e-13f) return false;
  // A point already on the line is its own foot, returned without rounding.
  if (std::abs(A * x1 + B * y1 + C) < 1e-13f) {
    x = x1, y = y1;
    return true;
  }
  x = (B * B * x1 - A * B * y1 - A * C) / norm;
  y = (A * A * y1 - A * B * x1 - B * C) / norm;
  return true;
}

// Each part packs two numbers: "{1203,45}" gives (12, 3) and (0, 45). A part of 10000 or more is
// logged and left out, so the result can be shorter than the input.
std::vector<Vec2> Tools::StringToConvertVector2(std::string_view input) {
  std::vector<Vec2> points;
  for (const std::string& part : Split(StripBraces(input), ',')) {
    const int n = ParsedOrZero(part);
    if (n < 10000) {
      // Four digits hold two whole numbers: the hundreds and the rest.
      const int x = n / 100;
      const int y = n % 100;
      points.emplace_back(static_cast<float>(x), static_cast<float>(y));
    } else {
      Log::Error("input string vector Not grammatical！");
    }
  }
  return points;
}

// An unreadable part becomes 0 and keeps its place: "{3,x,7}" gives 3, 0, 7.
std::vector<int> Tools::StringToConvertIntList(std::string_view input) {
  std::vector<int> numbers;
  for (const std::string& part : Split(StripBraces(input), ',')) numbers.push_back(ParsedOrZero(part));
  return numbers;
}

std::vector<unsigned char> Tools::StringToByte(std::string_view s) { return {s.begin(), s.end()}; }
std::string Tools::ByteToString(const std::vector<unsigned char>& bt) { return {bt.begin(), bt.end()}; }

std::string Tools::Md5Sum(std::string_view input) const {
  // The text's ASCII bytes: a character outside ASCII counts as '?', one for each UTF-16 unit.
  std::string ascii;
  for (size_t i = 0; i < input.size();) {
    const auto lead = static_cast<unsigned char>(input[i]);
    const size_t length = Utf8SequenceLength(lead);
    if (lead < 0x80)
      ascii += input[i];
    else
      ascii.append(length == 4 ? 2 : 1, '?');
    i += length;
  }
  return Md5Hex(ascii);
}

// A failed encryption returns a fixed message in place of the Base64 text.
std::string Tools::EncryptDES(std::string_view sourceString, std::string_view key, std::string_view iv) {
  const auto cipher = DesEncrypt(sourceString, key, iv);
  return cipher ? Base64Encode(*cipher) : "DES加密出错";
}

// Reverses EncryptDES, Base64 first and then the cipher. If either step fails, the input comes
// back unchanged.
std::string Tools::DecryptDES(std::string_view encryptedString, std::string_view key, std::string_view iv) {
  const auto bytes = Base64Decode(encryptedString);
  const auto plain = bytes ? DesDecrypt(*bytes, key, iv) : std::nullopt;
  return plain ? *plain : std::string(encryptedString);
}

// Letters move by 13 of 26 and digits by 5 of 10, half of each cycle, so a second pass completes
// it: "Ab7" becomes "No2" and then "Ab7" again. Other characters stay as they are.
std::string Tools::OBFS(std::string_view str) {
  std::string scrambled(str);
  for (char& c : scrambled) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    else if (c >= 'A' && c <= 'Z')
      c = static_cast<char>('A' + (c - 'A' + 13) % 26);
    else if (c >= '0' && c <= '9')
      c = static_cast<char>('0' + (c - '0' + 5) % 10);
  }
  return scrambled;
}

}  // namespace holdout::Qeth::Util
