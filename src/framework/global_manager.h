#pragma once

#include "framework/kiva_all_scenes_singleton.h"
#include "player/input_type.h"

namespace holdout {

template <class C>
class Schema;

/// The developer switches set on the "Global" object and read across the game, and the measured
/// frame rate.
class GlobalManager final : public KivaAllScenesSingleton<GlobalManager> {
 public:
  static void Describe(Schema<GlobalManager>& schema);

  float GetSceneAveFPS() const { return f_FPS; }
  /// Counts the drawn vertices and triangles of the loaded scenes; sprites are quads.
  void GetObjectStats();
  void GetObjectStats(const Node& object);

  float f_UpdateInterval = 0.5f;
  bool UpandDown = false;
  float f_lastInterval = 0;
  int i_Frames = 0;
  float f_FPS = 0;
  static inline int verts = 0;
  static inline int tris = 0;
  bool ShowFps = false;
  bool showLog = false;
  bool ShopTest = false;
  bool ShowNG = true;
  bool IsReplay = false;
  bool IsReplayFailOnly = true;
  InputType ChooseInputType = InputType::TouchOnly;

 protected:
  void Start() override;
  void Update() override;
  void OnGui() override;
};

/// Lets at most one tappable object take a tap in a frame.
class ClickManager final : public KivaAllScenesSingleton<ClickManager> {
 public:
  static void Describe(Schema<ClickManager>& schema);

  void ClickCountAdd() { ++ClickCount; }
  /// 0 while a replay plays, so that every object under the point takes it.
  int GetClickCount() const;

  int ClickCount = 0;

 protected:
  void LateUpdate() override { ClickCount = 0; }
};

}  // namespace holdout
