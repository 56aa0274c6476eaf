#pragma once

#include <string>
#include <vector>

#include "data/java_interface.h"
#include "data/level_status.h"

namespace holdout {

/// The level report: how a level stands or ended, and, once it ended, the packed replay text.
class VeyRecordData final : public JavaDataBase {
 public:
  VeyRecordData() : JavaDataBase(JavaClassName::VeyRecordLevelInfo) {}

  std::vector<JavaField> OwnFields() const override;
  /// The labelled text of the silent log.
  std::string ToString() const;

  int levelType = 0;  // the player's A/B group
  int level = 0;      // negative for a special level
  int levelState = 0;
  int moves = 0;          // the chosen weapon
  int score = 0;          // the hit rate of a win, in percent
  int star = 0;           // the sum of the chosen weapon's upgrade levels
  int curLevelSkill = 0;  // the head-shot rate of a win, in percent
  int skillLv = 0;        // the player's class
  std::string screenInfo;
  int screenInfoLevel = 0;
  int fps = 0;
};

/// A behaviour milestone of the player assessment.
class UserBehaviorData final : public JavaDataBase {
 public:
  UserBehaviorData(int behavior, int value)
      : JavaDataBase(JavaClassName::UserBehaviorRecorder), behavior(behavior), value(value) {}

  std::vector<JavaField> OwnFields() const override { return {{"behavior", behavior}, {"value", value}}; }

  int behavior = 0;
  int value = 0;
};

/// The reports to the phone's host app: one at the start and one at every end of a level, and the
/// assessment's milestones. No level report goes out while a replay plays.
class VeyRecorder {
 public:
  /// The milestone records of one milestone level.
  static constexpr int UserBehaviorLoopCount = 6;

  /// The milestones: six records at each milestone level, and whether a new gun was bought by level 20.
  enum class UserBehavior {
    Buy_New_Gun_In_Level20 = 0,
    Shot_Rate = 1,
    Head_rate = 2,
    Fault_Level_Count = 3,
    Gold_Rate = 4,
    User_Level = 5,
    Level_UP_NG_Use_Rate = 6,
    Shot_Rate_13 = 7,
    Head_rate_13 = 8,
    Fault_Level_Count_13 = 9,
    Gold_Rate_13 = 10,
    User_Level_13 = 11,
    Level_UP_NG_Use_Rate_13 = 12,
    Shot_Rate_20 = 13,
    Head_rate_20 = 14,
    Fault_Level_Count_20 = 15,
    Gold_Rate_20 = 16,
    User_Level_20 = 17,
    Level_UP_NG_Use_Rate_20 = 18,
    Shot_Rate_30 = 19,
    Head_rate_30 = 20,
    Fault_Level_Count_30 = 21,
    Gold_Rate_30 = 22,
    User_Level_30 = 23,
    Level_UP_NG_Use_Rate_30 = 24,
    Shot_Rate_50 = 25,
    Head_rate_50 = 26,
    Fault_Level_Count_50 = 27,
    Gold_Rate_50 = 28,
    User_Level_50 = 29,
    Level_UP_NG_Use_Rate_50 = 30,
    Shot_Rate_80 = 31,
    Head_rate_80 = 32,
    Fault_Level_Count_80 = 33,
    Gold_Rate_80 = 34,
    User_Level_80 = 35,
    Level_UP_NG_Use_Rate_80 = 36,
  };

  /// Sends a level report. `record` is the level's recorded replay lines, or empty for a report that
  /// carries none; `weaponType`, `weaponLevelSub` and `gold` are not reported.
  static void LevelInfoEvent(int level, LevelStatus status, int weaponType, int hitCount, int weaponLevelSub,
                             int headShotCount, int gold, int fps, const std::string& record);
  static void UserDataEvent(int type, int vale);
};

}  // namespace holdout
