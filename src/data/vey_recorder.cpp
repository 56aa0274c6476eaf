/*
 * Gathers what the player's record holds about a level into a report and hands it to the host app
 * through JavaInterface. LevelInfoEvent stops early during a replay; otherwise LevelInfo fills the
 * fields, the text form goes to the log and the record itself to the host. UserDataEvent sends a
 * single pair of numbers the same way, with no replay check.
 */
#include "data/vey_recorder.h"

#include <fmt/format.h>
#include <numeric>

#include "crypto.h"
#include "data/g_zip.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "player/weapon_type.h"
#include "world/object_base.h"

namespace holdout {

std::vector<JavaField> VeyRecordData::OwnFields() const {
  return {{"levelType", levelType},
          {"level", level},
          {"levelState", levelState},
          {"moves", moves},
          {"score", score},
          {"star", star},
          {"curLevelSkill", curLevelSkill},
          {"skillLv", skillLv},
          {"screenInfo", screenInfo},
          {"screenInfoLevel", screenInfoLevel},
          {"fps", fps}};
}

std::string VeyRecordData::ToString() const {
  return fmt::format(
      "当前关卡数:{} ,\n 关卡状态:{} ,\n 分组:{} ,\n 武器种类:{}"
      " ,\n 命中率:{} ,\n 武器等级和:{} ,\n 爆头率:{} ,\n 金钱数:{}",
      level, levelState, levelType, NameOf(static_cast<WeaponType>(moves)), score, star, curLevelSkill,
      skillLv);
}

namespace {

VeyRecordData LevelInfo(int level, LevelStatus status, int hitCount, int headShotCount, int fps,
                        const std::string& record) {
  GameDataManager* data = GameDataManager::Instance();
  const int weapon = data->SelfData().ChooseWeapon;
  const std::vector<int>& upgrades = data->GetPlayerWeaponListByID(weapon);
  VeyRecordData report;
  // The sign marks a special level, so level 7 goes out as -7 while screenInfoLevel below keeps 7.
  report.level = data->isChoosingSpecialLevel ? -level : level;
  report.levelState = static_cast<int>(status);
  report.moves = weapon;
  report.score = hitCount;
  report.star = std::accumulate(upgrades.begin(), upgrades.end(), 0);
  report.curLevelSkill = headShotCount;
  report.skillLv = data->GetUserLevel();
  // Without recorded lines nothing is packed and the replay calls below are not made.
  if (!record.empty()) {
    ReplayManager* replay = ReplayManager::Instance();
    std::string text = ReplayManager::GetLastRecordString(status) + record;
    ObjectBase::RecordAll();
    text += replay->GetRandomListString();
    // The host expects the replay text in Base64 before it is packed, and the pack in Base64 again.
    report.screenInfo = GZip::Compress(Base64Encode(text)).value_or("");
  }
  report.screenInfoLevel = level;
  // The frame rate goes out only with a replay text; a failed compression leaves the text empty
  // and so gives 0 here too.
  report.fps = report.screenInfo.empty() ? 0 : fps;
  report.levelType = data->GetUserGroup();
  return report;
}

}  // namespace

void VeyRecorder::LevelInfoEvent(int level, LevelStatus status, int, int hitCount, int, int headShotCount,
                                 int, int fps, const std::string& record) {
  const GlobalManager* global = GlobalManager::GetInstance();
  // Returning before LevelInfo also keeps a replay from running RecordAll. With no GlobalManager
  // the report is sent as in normal play.
  if (global && global->IsReplay) return;
  const VeyRecordData report = LevelInfo(level, status, hitCount, headShotCount, fps, record);
  Qeth_Debug::Log(report.ToString());
  JavaInterface::CallJavaMethed(report);
}

void VeyRecorder::UserDataEvent(int type, int vale) {
  JavaInterface::CallJavaMethed(UserBehaviorData(type, vale));
}

}  // namespace holdout
