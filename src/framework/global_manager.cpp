/*
 * Measures the frame rate, shows it on screen and counts sprite geometry on request. Update counts
 * frames over a stretch of real time and publishes the rate in f_FPS, which OnGui displays and
 * GhostSprite uses to thin out its trails. Until the first interval has passed, f_FPS keeps its
 * initial value. ClickManager reads the replay switch from the same manager.
 */
#include "framework/global_manager.h"

#include <fmt/core.h>

#include "data/game_data_manager.h"
#include "graphics/gui.h"
#include "graphics/sprite_renderer.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {

void GlobalManager::Describe(Schema<GlobalManager>& schema) {
  schema.Field("f_UpdateInterval", &GlobalManager::f_UpdateInterval)
      .Field("UpandDown", &GlobalManager::UpandDown)
      .Field("ShowFps", &GlobalManager::ShowFps)
      .Field("showLog", &GlobalManager::showLog)
      .Field("ShopTest", &GlobalManager::ShopTest)
      .Field("ShowNG", &GlobalManager::ShowNG)
      .Field("IsReplay", &GlobalManager::IsReplay)
      .Field("IsReplayFailOnly", &GlobalManager::IsReplayFailOnly)
      .Field("ChooseInputType", &GlobalManager::ChooseInputType);
}

void GlobalManager::Start() {
  i_Frames = 0;
  f_lastInterval = static_cast<float>(Time::RealtimeSinceStartup());
}

void GlobalManager::Update() {
  ++i_Frames;
  const auto now = static_cast<float>(Time::RealtimeSinceStartup());
  if (now > f_lastInterval + f_UpdateInterval) {
    // Divides by the time that really passed, not by the nominal interval: 31 frames in 0.52
    // seconds give about 59.6.
    f_FPS = static_cast<float>(i_Frames) / (now - f_lastInterval);
    i_Frames = 0;
    f_lastInterval = now;
  }
}

void GlobalManager::OnGui() {
  if (!ShowFps) return;
  const Color white{1, 1, 1, 1};
  Gui::Label(Gui::FromTopLeft({350, 50, 200, 200}), fmt::format("FPS:{:.2f}", f_FPS), white);
  const GameDataManager* data = GameDataManager::GetInstance();
  Gui::Label(Gui::FromTopLeft({350, 100, 200, 200}),
             fmt::format("当前关卡数:{}", data ? data->currChooseLevel : 0), white);
}

void GlobalManager::GetObjectStats() {
  // The overload below adds to these totals for each root, so they have to be cleared first.
  verts = 0;
  tris = 0;
  for (Node* root : Engine::Get().AllRoots()) GetObjectStats(*root);
}

// Sprites are the game's meshes: four corners and two triangles each.
void GlobalManager::GetObjectStats(const Node& object) {
  std::vector<SpriteRenderer*> sprites;
  object.GetComponentsInChildren(sprites, true);
  for (const SpriteRenderer* sprite : sprites)
    if (sprite->GetSprite()) {
      // Renderers without a sprite add nothing; three with one give 12 vertices and 6 triangles.
      verts += 4;
      tris += 2;
    }
}

void ClickManager::Describe(Schema<ClickManager>&) {}

int ClickManager::GetClickCount() const {
  const GlobalManager* global = GlobalManager::GetInstance();
  // A replay hides the count without changing ClickCount; with no manager the real count is
  // returned.
  return global && global->IsReplay ? 0 : ClickCount;
}

}  // namespace holdout
