#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "app/components.h"
#include "app/scene_list.h"
#include "data/data_manager.h"
#include "host/host.h"
#include "input/input.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "support/test_folder.h"
#include "ui/canvas.h"
#include "ui/rect_transform.h"

namespace holdout::support {

/// The shipped game, headless over the real data folder, driven by real presses and keys. The player
/// record is written first when one is given, so a test can start as a returning player.
class MenuRun {
 public:
  explicit MenuRun(const std::string& name, const std::string& record = {})
      : user_(Fresh(name, record)),
        host_(Host::Options{.headless = true,
                            .dataFolder = HOLDOUT_DATA_FOLDER,
                            .userFolder = user_,
                            .scenes = SceneList(),
                            .sound = false}) {
    RegisterComponents();
    DataManager::SetFolders({.readOnly = HOLDOUT_DATA_FOLDER, .perUser = user_});
    Log::ResetFaultCount();
  }

  Engine& GetEngine() { return host_.GetEngine(); }
  void Frames(int count) { host_.RunFrames(count); }
  template <class Condition>
  bool RunUntil(Condition condition, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      host_.RunFrames(1);
    }
    return condition();
  }

  /// A touch down on the middle of a node's rectangle in the next frame; Release lifts it where it is.
  void Press(const Node& node) { Press(Centre(node)); }
  void Press(Vec2 at) {
    at_ = at;
    Queue(InputEvent::Press(at));
  }
  void MoveTo(Vec2 at) {
    at_ = at;
    Queue(InputEvent::Move(at));
  }
  void Release() { Queue(InputEvent::Release(at_)); }
  /// A press and a release, over two frames, and a frame for the action to land.
  void Tap(const Node& node) {
    Press(node);
    Frames(1);
    Release();
    Frames(2);
  }
  void Key(holdout::Key key) {
    Queue(InputEvent::KeyDown(key));
    Frames(1);
    Queue(InputEvent::KeyUp(key));
    Frames(1);
  }

  static Vec2 Centre(const Node& node) {
    Canvas::LayoutAll();
    const Rect bounds = node.GetComponent<RectTransform>()->ScreenBounds();
    return bounds.Center();
  }

 private:
  static std::filesystem::path Fresh(const std::string& name, const std::string& record) {
    const std::filesystem::path user = TestFolder(name);
    std::filesystem::remove_all(user);
    std::filesystem::create_directories(user);
    if (!record.empty()) std::ofstream(user / "UserData.json") << record;
    return user;
  }
  void Queue(InputEvent event) { host_.GetInput().QueueAtFrame(GetEngine().FrameCount() + 1, event); }

  std::filesystem::path user_;
  Host host_;
  Vec2 at_{0, 0};
};

}  // namespace holdout::support
