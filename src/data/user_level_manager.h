#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

template <class C>
class Schema;

/// The player classes that the assessment keeps in the player's record.
enum class UserLevel {
  DEFAULT_PLAYER = 0,
  NORMAL_PLAYER = 1,
  UNHEAD_PLAYER = 2,
  OLD_PLAYER = 3,
  NOT_A_PLAYER = 4,
  BEST_PLAYER = 5,
  PLAYER_PALYER = 6,
  UNHEAD_NORMAL_PLAYER = 7,
  UNHEAD_PLAYER_PLAYER = 8,
  OLD_NORMAL_PLAYER = 9,
  OLD_PLAYER_PLAYER = 10,
  NOT_A_NORMAL_PLAYER = 11,
  NOT_A_MAN = 12,
};

/// What a player of an early level hits on average, in percent.
struct UserLevelReference {
  UserLevelReference(float hitRateAvg, float headShotRateAvg)
      : HitRateAvg(hitRateAvg), HeadShotRateAvg(headShotRateAvg) {}

  float HitRateAvg = 0;
  float HeadShotRateAvg = 0;
};

/// Where and when a level was lost, for the collection server's map of hard places.
struct HotPoint {
  /// The record as the server reads it.
  std::string ToJson() const;

  int version = 4;
  std::string packname;
  int floorid = 0;
  std::vector<std::array<int, 3>> positions;  // each: time + kills x 10000, 1, 1
};

/// The player assessment on the "Global" object. After every level it measures the player and keeps
/// a class and a fault counter in the record; the counter eases or stiffens the game through the
/// multipliers below, as strongly as the player's A/B group says. Group 0 is the control group.
class UserLevelManager final : public KivaAllScenesSingleton<UserLevelManager> {
 public:
  static void Describe(Schema<UserLevelManager>&) {}

  /// The manager made at start-up, or null after logging that there is none. It never creates one:
  /// a fresh one would start with an empty assessment.
  static UserLevelManager* Instance();

  /// Loads the assessment from the saved record; once, at start-up.
  void Init();
  /// The end-of-level assessment; the rates are in percent.
  void UserLevelStatistics(float hitRate, float headShotRate, bool isWin, int shotCount, int hitCount,
                           int headCount);

  // Multipliers; exactly 1 in group 0.
  float SpeedSlowLevel() const;
  float AttackLowLevel() const;
  float BodyDamageHighlyLevel() const;
  float GoldHighlyLevel() const;

  void SetBGUsefultCount();
  void SetNGStartCount();
  void SetFailtCount(int i);
  int GetFaultCount() const { return _currFaultCountSub; }
  UserLevel GetUserLevel() const { return _userLevel; }
  void SaveUserLevelData();
  /// Reports a lost level: its number, the game time of the loss in whole seconds and the kills by
  /// then. Nothing waits for the answer.
  void SendHotPointData(int levelCount, int time, int index);

  /// The collection server, as scheme and host; nothing is sent while it is empty.
  static inline std::string hotPointHost;
  /// The package identifier that hot positions carry.
  static inline std::string packageName = "com.quorvix.tolmire";

  // The assessment's state, as the record keeps it. Public for the developer test menu.
  int _currHitRateCountSub = 0;
  int _currHeadShotRateCountSub = 0;
  int _currFaultCountSub = 0;
  int _currGlodUseCountSub = 0;
  int _NGUsefulCount = 0;  // NOLINT(bugprone-reserved-identifier): the assessment's own name
  int _NGStartCount = 0;   // NOLINT(bugprone-reserved-identifier): the assessment's own name
  int _correctionLevel = 0;
  int _faultCountInThisLevel = 0;
  int _continuedFaultLevelCont = 0;
  int _prevLevelCont = 0;
  int _totalShotCount = 0;
  int _totalHitCount = 0;
  int _totalHeadCount = 0;
  UserLevel _userLevel = UserLevel::DEFAULT_PLAYER;

 private:
  bool CheckGoldUse() const;
  void PrimaryAssess();
  void MiddleAssess();
  void ContinuedAssess(bool isWin);
  /// Sends the milestone records after a won level that is a milestone.
  void UserDataEventCheck();
  /// The player's group's bonus on the fault counter for the classes listed.
  int Extra(std::initializer_list<UserLevel> classes) const;
  static int Group();

  std::vector<UserLevelReference> _userAvgReferenceList;
};

}  // namespace holdout
