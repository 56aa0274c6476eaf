#pragma once

#include <ctime>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "scene/math.h"

namespace holdout {

class Node;

namespace Qeth::Util {

/// Small static helpers for angles, colours, picks, searches and texts.
class Tools {
 public:
  /// The angle of `from_ - to_` in degrees, -180 to 180.
  static float Angle_360(Vec3 from_, Vec3 to_);
  static float Angle_360(Vec3 dirct);
  /// The same angle in 0 to 360.
  static float Angle_360_2(Vec3 from_, Vec3 to_);
  static double ConvertDegreesToRadians(double degrees);
  static double RadiansToConvertDegrees(double radians);
  static Vec3 Vector2ToVector3(Vec2 origin) { return {origin.x, origin.y, 0}; }
  static Vec2 Vector3ToVector2(Vec3 origin) { return {origin.x, origin.y}; }
  /// Turned by `angle` degrees about (0, 0, -1): clockwise for a positive angle.
  static Vec2 V2RotateAround(Vec2 v2, float angle);
  static Vec3 V3RotateAround(Vec3 source, Vec3 axis, float angle);
  static Vec3 GetVerticalDir(Vec3 dir);
  /// Eight hexadecimal digits, RRGGBBAA.
  static Color HexToColor(std::string_view hex);
  static std::string ColorToHex(Color color);
  /// `wantNum` distinct whole numbers from 0 to `dataCount`, in the order drawn.
  static std::vector<int> RandomNum(int wantNum, int dataCount);
  /// A world point as a position on the HUD: the offset from the screen's middle as a fraction of the
  /// screen, times the HUD rectangle's scale.
  static Vec3 ChangeWorldSpaceToUGUISpace(Vec3 from);
  /// Depth first, inactive nodes included: `parent` itself when its name matches.
  static Node* FindHideChildGameObject(Node* parent, std::string_view childName);
  static void GetABCWithTwoPoint(Vec2 v1, Vec2 v2, float& A, float& B, float& C);
  static bool FootOfPerpendicular(float x1, float y1, Vec2 v1, Vec2 v2, float& x, float& y);
  static std::vector<Vec2> StringToConvertVector2(std::string_view input);
  static std::vector<int> StringToConvertIntList(std::string_view input);
  static std::vector<unsigned char> StringToByte(std::string_view s);
  static std::string ByteToString(const std::vector<unsigned char>& bt);
  /// The MD5 digest of the text's ASCII bytes in upper-case hexadecimal.
  std::string Md5Sum(std::string_view input) const;
  static std::string EncryptDES(std::string_view sourceString, std::string_view key, std::string_view iv);
  static std::string DecryptDES(std::string_view encryptedString, std::string_view key, std::string_view iv);
  /// A keyless scramble that undoes itself.
  static std::string OBFS(std::string_view str);

 private:
  // Not the engine's generator: these picks are never recorded for replays. Seeded by the date at
  // first use, read from the engine's clock, so that a headless run on its simulated clock draws the
  // same every time while a played game still differs from run to run.
  static std::mt19937& Random();
  static inline std::mt19937 random{};
  static inline bool seeded_ = false;
};

}  // namespace Qeth::Util

using Qeth::Util::Tools;

}  // namespace holdout
