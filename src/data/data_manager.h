#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace holdout {

/// The game-wide constants, and the loaders through which every data file reaches the game: the
/// read-only data folder (levels, weapons, configuration) and the player's own folder (the record).
class DataManager {
 public:
  // "INFINITY" itself is a macro of the C library.
  static constexpr int INFINITY_COST = 50000;
  static constexpr int MAXPRICE = 100000000;
  static constexpr int ENEMY_ORDER_IN_LAYER_INVOKE_COUNT = 100;
  static constexpr double PI = 3.14159;
  static constexpr float BASECAMERASIZE = 10;
  static constexpr int PrimAssLevelCount = 6;
  static constexpr int MidAssLevelCount = 13;
  static constexpr int UnGoldCount = 6;
  static constexpr int UnHead = 4;
  static constexpr int UnShot = 3;
  static constexpr int MainLevelUpCount = 4;
  static constexpr std::string_view ButtonAniamtorPath = "Animator/Button";
  static constexpr std::string_view NormalButtonName = "StartButton";
  static constexpr std::string_view HEALTH_HPBAR_COLOR = "C1C44CFF";
  static constexpr std::string_view UNHEALTH_HPBAR_COLOR = "C24C00FF";
  static constexpr int TargetFrameRate = 60;
  static constexpr float MaxButtleCount = 100;
  static constexpr float G = 20;
  static constexpr float GScale = 2;
  static constexpr float V0 = 0;
  static constexpr float EnemyDeleteTime = 30;
  static constexpr float EnemyDeleteTimeLowFPs = 5;
  static constexpr int LevelUpBGTotalCount = 5;
  static constexpr int StartGameNGTotalLevelCount = 5;
  static constexpr float SpeedSlowRate = -0.01f;
  static constexpr float EnemyDamageLowRate = -0.01f;
  static constexpr float BodyDamageHighlyRate = 0.015f;
  static constexpr float GlodHighlyRate = 0.02f;
  static constexpr std::string_view ReplayTextPathMiddlefix = "Framework/Replay";
  static constexpr std::string_view ReplayTextPathPostfix = ".txt";

  /// Where the files are. The program sets them once at start-up; tests point them at their own.
  struct Folders {
    std::filesystem::path readOnly;     // the data folder that the build fills
    std::filesystem::path perUser;      // the player's writable folder
    std::filesystem::path application;  // the program's own files
  };
  static void SetFolders(Folders folders);
  static const Folders& GetFolders();

  static std::string ReplayTextPathPrefix();  // the application folder + "/Resources/"
  static std::string ReplayXmlPart();
  static std::string ReplayTextPath();

  /// The text of a file of the read-only folder without its byte-order mark; nothing when it is
  /// missing or cannot be read.
  static std::optional<std::string> LoadFile(std::string_view filePath);
  /// The exact bytes of a file of the read-only folder; nothing when it is missing or unreadable.
  static std::optional<std::string> LoadByteFile(std::string_view filePath);
  /// The text of a file of the player's folder without its byte-order mark: empty when the file is
  /// missing or empty, nothing when it is there but cannot be read.
  static std::optional<std::string> LoadSelfFile(std::string_view filePath);

  /// The text with a leading UTF-8 byte-order mark removed.
  static std::string StripByteOrderMark(std::string text);
};

}  // namespace holdout
