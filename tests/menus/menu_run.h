#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "graphics/camera.h"
#include "graphics/display.h"
#include "input/input.h"
#include "scene/node.h"
#include "support/game_run.h"
#include "support/test_folder.h"
#include "ui/canvas.h"
#include "ui/rect_transform.h"

namespace holdout::support {

/// The shipped game driven by real presses and keys, at a chosen screen size. The player record is
/// written first when one is given, so that a test can start as a returning player.
class MenuRun : public GameRun {
 public:
  explicit MenuRun(const std::string& name, const std::string& record = {}, int width = 1280,
                   int height = 720, const std::filesystem::path& data = HOLDOUT_DATA_FOLDER)
      : GameRun(Fresh(name, record), data, width, height) {}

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

  /// Draws the next frame, so that drawing itself is tested, and with `HOLDOUT_SCREENSHOTS=FOLDER`
  /// keeps it there as NAME.png.
  void Shot(const std::string& name) {
    GetHost().GetDisplay().DrawNextFrame();
    Frames(1);
    if (const char* folder = std::getenv("HOLDOUT_SCREENSHOTS"))
      GetHost().GetDisplay().SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
  }

  /// Where a point of the level shows on the screen.
  static Vec2 OnScreen(Vec3 world) {
    const Vec3 screen = Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  static Vec2 Centre(const Node& node) {
    Canvas::LayoutAll();
    return node.GetComponent<RectTransform>()->ScreenBounds().Center();
  }

 private:
  static std::filesystem::path Fresh(const std::string& name, const std::string& record) {
    const std::filesystem::path user = TestFolder(name);
    std::filesystem::remove_all(user);
    std::filesystem::create_directories(user);
    if (!record.empty()) std::ofstream(user / "UserData.json") << record;
    return user;
  }
  void Queue(InputEvent event) { GetInput().QueueAtFrame(GetEngine().FrameCount() + 1, event); }

  Vec2 at_{0, 0};
};

}  // namespace holdout::support
