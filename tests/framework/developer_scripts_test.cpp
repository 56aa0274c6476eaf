#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "animation/skeleton.h"
#include "animation/skeleton_data.h"
#include "framework/draw_line.h"
#include "framework/screenshot.h"
#include "framework/set_marrow_skin.h"
#include "framework/write_xml.h"
#include "graphics/display.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "input/input.h"
#include "resources/prefs.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/log.h"
#include "scene/node.h"
#include "support/data_folder.h"
#include "support/game_run.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;
using support::FreshFolder;
using support::GameRun;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The width and height of a baseline or progressive JPEG, or 0 by 0 when it is not one.
std::pair<int, int> JpegSize(const std::string& bytes) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8 || byte(bytes.size() - 2) != 0xFF ||
      byte(bytes.size() - 1) != 0xD9)
    return {0, 0};
  for (size_t at = 2; at + 9 < bytes.size() && byte(at) == 0xFF;) {
    const uint8_t marker = byte(at + 1);
    if (marker == 0xC0 || marker == 0xC2)
      return {byte(at + 7) << 8 | byte(at + 8), byte(at + 5) << 8 | byte(at + 6)};
    at += 2 + (byte(at + 2) << 8 | byte(at + 3));
  }
  return {0, 0};
}

/// The shipped game of a returning player, waiting in the main scene.
class DeveloperScripts : public ::testing::Test {
 protected:
  void Boot() {
    fs::create_directories(user_);
    if (!fs::exists(user_ / "UserData.json"))
      std::ofstream(user_ / "UserData.json") << R"({"NeedStartBeginnerLevel": false})";
    run_.reset();
    run_ = std::make_unique<GameRun>(user_);
    ASSERT_TRUE(run_->RunUntil([&] { return run_->State() == StateID::S_MainScene; }, 3000));
  }
  void Key(Key key) {
    Input& input = run_->GetInput();
    input.QueueAtFrame(run_->GetEngine().FrameCount() + 1, InputEvent::KeyDown(key));
    run_->Frames(1);
    input.QueueAtFrame(run_->GetEngine().FrameCount() + 1, InputEvent::KeyUp(key));
    run_->Frames(1);
  }
  Node* Place(const char* path) {
    Node* node = Resources::Load<Template>(path)->Instantiate();
    run_->Frames(1);
    return node;
  }

  fs::path user_ = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<GameRun> run_;
};

// F10 starts saving the screen as numbered JPEG files of its size, at most 30 a second, until F12.
TEST_F(DeveloperScripts, TheCaptureKeysWriteNumberedPictures) {
  Screenshot::captureFolder = user_ / "captures";
  Boot();
  Key(Key::F10);
  run_->Frames(58);
  Key(Key::F12);
  run_->Frames(3);

  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(Screenshot::captureFolder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_GE(names.size(), 15u);
  EXPECT_LE(names.size(), 32u);
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i], fmt::format("{:08}.jpg", i));
    EXPECT_EQ(JpegSize(Bytes(Screenshot::captureFolder / names[i])), std::make_pair(1280, 720)) << names[i];
  }
  EXPECT_EQ(run_->Logged("Complete"), 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The chosen front arm is remembered in the settings and worn again after a restart. With nothing
// stored the mannequin wears its working skin and writes nothing; a stored name no skin owns is an
// error that changes nothing, and a choice stored for the empty slot changes no slot.
TEST_F(DeveloperScripts, TheChosenAttachmentSurvivesARestart) {
  const auto arm = [](Node* mannequin) {
    return mannequin->Find("Figure/Torso/ArmFront")->GetComponent<SpriteRenderer>()->GetSprite();
  };
  const auto plain = [] { return Resources::Load<Sprite>("textures/characters/survivor/armUpperFront"); };
  const auto soldier = [] {
    return Resources::Load<Sprite>("textures/characters/survivor_soldier/armUpperFront");
  };

  Boot();
  Node* first = Place("Developer/Mannequin");
  EXPECT_EQ(arm(first), plain());
  EXPECT_FALSE(Prefs::HasKey("slot201"));
  SetMarrowSkin& choice = *first->GetComponent<SetMarrowSkin>();
  EXPECT_EQ(choice.SlotAttachments().at(ESlot::EIFront), "jianquan/EIFront");
  choice.LChangeSkinBaseOnDynamicSkin(ESkin::duanshou, ESlot::EIFront);
  EXPECT_EQ(arm(first), soldier());
  Prefs::SetString("slot200", "jianquan/EIFront");  // for the slot with no name

  Boot();
  Node* again = Place("Developer/Mannequin");
  EXPECT_EQ(arm(again), soldier());
  EXPECT_EQ(again->GetComponent<SetMarrowSkin>()->SlotAttachments().at(ESlot::EIFront), "duanshou/EIFront");
  EXPECT_EQ(Prefs::GetString("slot201"), "duanshou/EIFront");

  Prefs::SetString("slot201", "hat/EIFront");
  Prefs::DeleteKey("slot200");
  Node* unknown = Place("Developer/Mannequin");
  EXPECT_EQ(arm(unknown), plain());
  EXPECT_EQ(run_->Logged("Eskin 不存在与=数据表_skinContainAttachments中"), 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The bench's scripts run in the game: the ranking table is made once in the user folder and keeps
// the five best scores; the item keys make food and a gun; the zombie woman changes her look; the
// ball hops along its curve; the event and cipher demo raises its event every frame without a fault.
TEST_F(DeveloperScripts, TheTestBenchWorksInTheGame) {
  Boot();
  Node* bench = Place("Developer/TestBench");
  const fs::path table = user_ / "RankingList.xml";
  ASSERT_TRUE(fs::exists(table));
  EXPECT_EQ(run_->Logged("createxml ok"), 1);

  Key(Key::Z);
  Key(Key::C);
  Key(Key::X);
  EXPECT_EQ(run_->Logged("Eat T_Cherees"), 1);
  EXPECT_EQ(run_->Logged("Use Weapon T_Gun"), 1);
  EXPECT_EQ(bench->Find("ZombieWoman")->GetComponent<Skeleton>()->CurrentSkin()->Name(),
            "ZombieWomanWaitress");
  const DrawLine& curve = *bench->Find("Curve")->GetComponent<DrawLine>();
  ASSERT_EQ(curve.point.size(), 200u);
  EXPECT_EQ(curve.point[199], curve.point[100]);
  EXPECT_GT(curve.i, 1);
  EXPECT_EQ(bench->Find("Curve/Ball")->LocalPosition(), curve.point[static_cast<size_t>(curve.i - 1)]);

  if (const char* folder = std::getenv("HOLDOUT_SCREENSHOTS")) {
    run_->GetHost().GetDisplay().DrawNextFrame();
    run_->Frames(1);
    run_->GetHost().GetDisplay().SaveScreenshot(fs::path(folder) / "test_bench.png");
  }

  Place("Developer/TestBench");
  EXPECT_EQ(run_->Logged("文件存在"), 1);
  WriteXML& ranking = WriteXML::Instance();
  const auto scores = [&] {
    std::vector<std::string> all;
    for (const WriteXML::Ranking& entry : ranking.scoreList) all.push_back(entry.score);
    return all;
  };
  EXPECT_EQ(scores(), (std::vector<std::string>{"2000", "1800", "1600", "1400", "1200"}));
  ranking.UpdateXml("ace", 1000, 9);
  EXPECT_EQ(scores(), (std::vector<std::string>{"2000", "1800", "1600", "1400", "1200"}));
  ranking.UpdateXml("ace", 1300, 9);
  EXPECT_EQ(scores(), (std::vector<std::string>{"2000", "1800", "1600", "1400", "1300"}));
  EXPECT_EQ(ranking.scoreList.back().name, "ace");
  EXPECT_EQ(Log::FaultCount(), 0);
}

// A nod down and back, then up and back, makes a full nod; a head held turned too long takes its angle
// as the new straight ahead, so turning back from it is a turn the other way.
TEST_F(DeveloperScripts, TheHeadDemoTellsNodsAndLongTurns) {
  Boot();
  Node* head = Place("Developer/TestBench")->Find("Head");
  const auto pose = [&](Vec3 degrees, int frames = 3) {
    head->SetLocalEuler(degrees);
    run_->Frames(frames);
  };
  pose({15, 0, 0});
  pose({0, 0, 0});
  pose({-15, 0, 0});
  pose({8, 0, 0});
  for (const char* line : {"tilt down at 15", "nod down", "tilt up", "nod up 8", "full nod"})
    EXPECT_EQ(run_->Logged(line), 1) << line;
  pose({0, 20, 0}, 4 * 60);
  EXPECT_EQ(run_->Logged("head held left too long"), 0);
  EXPECT_EQ(run_->Logged("turn right"), 1);
  EXPECT_EQ(run_->Logged("head held right too long"), 1);
  pose({0, 0, 0});
  EXPECT_EQ(run_->Logged("turn left"), 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
