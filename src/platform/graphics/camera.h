#pragma once

#include <cstdint>
#include <vector>

#include "graphics/rect.h"
#include "scene/component.h"
#include "scene/math.h"

namespace holdout {

template <class C>
class Schema;

/// An orthographic camera looking down +z at the plane of the game. Its view is `orthographicSize`
/// units above and below its centre, and as wide as the window's shape makes it.
class Camera final : public Component {
 public:
  static void Describe(Schema<Camera>& schema);
  ~Camera() override;

  /// The camera tagged "MainCamera", or else the first shown one; null when there is none.
  static Camera* Main();
  /// Shown and enabled cameras in the order they are drawn: by depth, then creation.
  static std::vector<Camera*> AllEnabled();

  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  Color BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  /// Clears its part of the screen to the background colour before drawing; otherwise draws over.
  bool ClearsBackground() const { return clear_; }
  void SetClearsBackground(bool clear) { clear_ = clear; }
  /// Node layers it draws, one bit each.
  uint32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
  /// Its part of the screen as fractions of it, from the bottom left.
  Rect ViewportFraction() const { return viewport_; }
  void SetViewportFraction(const Rect& fraction) { viewport_ = fraction; }

  /// Its part of the screen in pixels, from the bottom left.
  Rect PixelRect() const;
  float Aspect() const;
  /// Screen pixels per world unit.
  float PixelsPerUnit() const;
  /// What it sees, in world units (the bounding rectangle when it is turned).
  Rect WorldRect() const;
  /// World units to screen pixels (y up); z is the distance in front of the camera.
  Mat4 WorldToScreenMatrix() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// A screen point (pixels, y up) to the world, `screen.z` units in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
  float depth_ = 0;
  bool clear_ = true;
  uint32_t cullingMask_ = 0xFFFFFFFFu;
  Rect viewport_{0, 0, 1, 1};
  static uint64_t NextOrder();
  uint64_t order_ = NextOrder();  // creation, for drawing cameras of equal depth
};

}  // namespace holdout
