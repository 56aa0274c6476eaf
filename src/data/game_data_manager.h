#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/all_level_data.h"
#include "data/all_weapon_data.h"
#include "data/engine_cfg.h"
#include "data/level_status.h"
#include "data/player_data.h"
#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

template <class C>
class Schema;

/// The game's data store: the level and weapon tables, the player's record, the chosen level, the
/// run's seed and the A/B user group, for the whole process.
class GameDataManager final : public KivaAllScenesSingleton<GameDataManager> {
 public:
  using PlayerData = holdout::PlayerData;
  using WeaponLevelList = holdout::WeaponLevelList;

  /// No content fields: everything it holds comes from the data files.
  static void Describe(Schema<GameDataManager>&) {}

  static constexpr std::string_view backupsPath = "UserData.json";
  static constexpr std::array<std::string_view, 3> levelDataPathByte = {"levelDataB_QV", "levelDataB_QV2",
                                                                        "levelDataB_QV3"};
  static constexpr std::string_view weaponDataPath = "weaponData.json";
  static std::string_view LevelDataBytePath() { return levelDataPathByte[0]; }

  /// Stands in for the host's answer to the device-identifier request when set.
  static inline std::function<std::string()> DeviceIdSource;

  // Start-up steps, in this order. A step that returns false leaves the reason, naming the file, in
  // StartupError(); the program ends its start with it.
  bool LoadEngineCfg();
  bool InitGameData() { return LoadEngineCfg(); }
  void InitPlayerData();
  bool InitLevelData();
  bool InitWeaponData();
  void InitEnemyData();
  void Init();
  const std::string& StartupError() const { return startupError_; }

  // Level choice and queries. Levels and waves count from 1; level -1 is the chosen one.
  void SetCurrChooseLevel(int i);
  const LevelData* CurrLevelData() const;
  const LevelData* GetLevelData(int level) const;
  int GetTotalLevelCount() const;
  int GetTotalWaveCount(int level) const;
  const WaveData* GetWaveData(int level, int wave) const;
  /// The level's own list; an empty one for a level that is not there.
  const std::vector<SurvivorData>& GetSurvivorData(int level) const;
  /// The enemy kinds of the chosen level, first seen first; nothing when the level is missing.
  std::optional<std::vector<int>> GetLevelEnemyList() const;
  bool PropActiveSet(int ID) const;
  const std::vector<EnemyData>& GetEnemyData() const { return enemyData; }
  const ItemData* GetItemData(int level, int wave, int index) const;
  int GetItemData(int level, int wave) const;

  // Seed and user group.
  int GetRandomSeed();
  void SetRandomSeed(int value);
  void ABVersion(const EngineCfg& cfg);
  void calculate();
  int ABTest() const { return _numOfVerKinds + 1; }
  int GetUserGroup() { return SelfData().UserGroup; }

  /// Splits one level-event string into its named fields; throws std::invalid_argument when the kind
  /// is not a whole number.
  static std::map<std::string, std::string> LevelEventAnalysis(std::string_view levelEvent);
  /// The text with every invalid UTF-8 byte replaced, as a round trip through UTF-8 gives it.
  static std::string UTF8String(std::string_view input);

  // The player's record.
  void LoadUserDataList();
  /// False, after logging why, when the file could not be written; the old file then stays.
  bool SaveUserDataList();
  /// The record in use: the replay's copy while a replay plays, else the saved one.
  PlayerData& SelfData();
  void SetPlayerMaxLevelCount(int starCount);
  void SetPlayerMaxLevelCount(int MaxLevelCount, int starCount);
  void SetPlayerdata(int levelCount, int starCount);
  int GetMaxLevelCount() { return SelfData().MaxLevelCount; }
  int currPage() { return SelfData().CurrPage; }
  void SetCurrPage(int page);
  bool GetNeedStartBeignnerLevel() { return SelfData().NeedStartBeginnerLevel; }
  void BeginnerLevelEnd();
  void ReSetSelfData();
  void SetPlayerWeaponList(int ID);
  bool CheckWeaponListByID(int ID) const;
  /// The weapon's upgrade levels in the record in use, the stored list itself; for a weapon not owned
  /// a list of four zeros that belongs to no record.
  std::vector<int>& GetPlayerWeaponListByID(int ID);
  void SetPlayerChooseWeapon(int ID);
  void SetPlayerSecondChooseWeapon(int ID);
  int GetBestWeaponID() const;
  /// Adds a signed amount; the balance stops at the ends of int rather than wrap.
  void SetCoins(int coins);
  int GetCoins() { return SelfData().Coins; }
  void SetPlayerLowPhone(int lowPhone);
  int GetPlayerLowPhone() { return SelfData().LowPhone; }
  void SetPlayerID(const std::string& ID);

  // The assessment's values, from the saved record.
  int GetUserLevel() const { return Saved().UserLevel; }
  int GetUserHitRateCount() const { return Saved().LowHitRateCountSub; }
  int GetUserHeadShotRateCount() const { return Saved().LowHeadShotRateCountSub; }
  int GetUserFaultCount() const { return Saved().FaultCountSub; }
  int GetUserGlodRateCount() const { return Saved().GlodUseCountSub; }
  int GetUserCorrectionLevel() const { return Saved().UserCorrectionLevel; }
  int GetUserFaultCountInThisLevel() const { return Saved().FaultCountInThisLevel; }
  int GetUserContinuedFaultLevelCont() const { return Saved().ContinuedFaultLevelCont; }
  int GetUserPrevLevelCont() const { return Saved().PrevLevelCont; }
  int GetUserTotalShotCount() const { return Saved().TotalShotCount; }
  int GetUserTotalHitCount() const { return Saved().TotalHitCount; }
  int GetUserTotalHeadCount() const { return Saved().TotalHeadCount; }
  int GetUserNGUsefulCount() const { return Saved().NGUsefulCount; }
  int GetUserNGStartCount() const { return Saved().NGStartCount; }
  void SetUserLevelData(int userlvel, int lowHit, int lowHeadShot, int faultCount, int glodUse,
                        int correction, int faultCountthisLevel, int continuedFault, int prevLevelCont,
                        int shotCount, int hitCount, int headCount, int ngUseful, int nhStartCount);

  // The replay's copy of the record.
  void SetTempSelfData(int id, int group, int level, int weaponID, const std::vector<int>& weaponLevel,
                       int randomSeed, int designWidth, int designHeight);
  void SetTempSelfData(LevelStatus levelStatus) { tempLevelStatus = levelStatus; }
  bool TempLevelStatus() const { return tempLevelStatus == LevelStatus::LevelState_finish; }
  const std::vector<int>& TempWeaponLevelList() const { return tempWeaponLevelList; }

  // Weapon rows.
  /// The row with that id and its position; for an unknown id the first row and 0.
  const WeaponData& GetWeaponDatazByID(int ID, int& index) const;
  /// Row `index` counted from 1, or null.
  const WeaponData* GetWeaponData(int index) const;
  const AllWeaponData& GetAllWeaponData() const { return weaponData; }

  // Filled by the start-up steps; the loaders are plain functions so that tests need no scene.
  std::optional<PlayerData> selfData;
  std::optional<PlayerData> tempSelfData;
  LevelStatus tempLevelStatus = static_cast<LevelStatus>(0);
  std::vector<int> tempWeaponLevelList;
  std::optional<AllLevelData> levelsData;
  std::string levelDataPathBuffer;
  AllWeaponData weaponData;
  std::vector<EnemyData> enemyData;
  int currChooseLevel = 1;
  bool isChoosingSpecialLevel = false;
  int randomSeed = 0;
  int LineCount = 5;
  std::optional<std::string> _uuid;
  int _numOfVerKinds = 0;
  std::string _configPath = "ReadWritePath/Config/Engine.cfg";
  bool hasInitLevelData = false;

 private:
  const std::vector<LevelData>* ChosenList() const;
  const PlayerData& Saved() const;
  /// The stars of normal level `level` in the saved record, or null for a level beyond the levels.
  int* StarsOf(int level);
  PlayerData& Saved();
  bool IsReplay() const;

  std::string startupError_;
  bool saveBlocked_ = false;  // a damaged record could not be moved aside, so it must not be overwritten
  std::vector<int> notOwned_;
};

}  // namespace holdout
