#include "framework/global_manager.h"

#include <fmt/core.h>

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
  f_lastInterval = Time::RealtimeSinceStartup();
}

void GlobalManager::Update() {
  ++i_Frames;
  const double now = Time::RealtimeSinceStartup();
  if (now > f_lastInterval + f_UpdateInterval) {
    f_FPS = static_cast<float>(i_Frames / (now - f_lastInterval));
    i_Frames = 0;
    f_lastInterval = now;
  }
}

void GlobalManager::OnGui() {
  if (!ShowFps) return;
  // The developer labels are drawn once the display is merged in.
}

void GlobalManager::GetObjectStats() {
  verts = 0;
  tris = 0;
  for (Node* root : Engine::Get().AllRoots()) GetObjectStats(*root);
}

void GlobalManager::GetObjectStats(const Node&) {}

void ClickManager::Describe(Schema<ClickManager>&) {}

int ClickManager::GetClickCount() const {
  const GlobalManager* global = GlobalManager::GetInstance();
  return global && global->IsReplay ? 0 : ClickCount;
}

}  // namespace holdout
