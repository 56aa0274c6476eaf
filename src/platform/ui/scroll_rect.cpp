/*
 * Scrolls a content rectangle by changing its anchored position, from pointer drags and from
 * motion of its own. A drag records where pointer and content began, and each drag event places
 * the content from that start, held back at the edges. LateUpdate measures the speed while
 * dragging, then uses it to glide or spring once the drag ends. Both paths ask CalculateOffset how
 * far the content is out of place and move it through SetContentAnchoredPosition, which tells the
 * listeners.
 */
#include "ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "ui/rect_transform.h"

namespace holdout {

namespace {

/// How far content dragged `overStretch` past the edge of a view of `viewSize` actually goes: less and
/// less the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches the view's size but never reaches it: in a view of 100, a pull of 100
  // gives about 35.5.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Sign(overStretch);
}

/// Moves towards `target` as a critically damped spring that takes about `smoothTime` to get there.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // No overshoot past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    // The result was just set to the target, so this brings the velocity to zero. It divides by
    // dt, which LateUpdate has made sure is positive.
    velocity = (result - target) / dt;
  }
  return result;
}

}  // namespace

void ScrollRect::Describe(Schema<ScrollRect>& schema) {
  schema.Field("content", &ScrollRect::content_)
      .Field("viewport", &ScrollRect::viewport_)
      .Field("horizontal", &ScrollRect::horizontal_)
      .Field("vertical", &ScrollRect::vertical_)
      .Field("movementType", &ScrollRect::movementType_)
      .Field("elasticity", &ScrollRect::elasticity_)
      .Field("inertia", &ScrollRect::inertia_)
      .Field("decelerationRate", &ScrollRect::decelerationRate_);
}

void ScrollRect::SetContent(RectTransform* content) { content_ = content; }

RectTransform* ScrollRect::ViewRect() const {
  if (viewport_) return viewport_.Get();
  return GetNode().GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds(Bounds& view, Bounds& content) const {
  const RectTransform* viewRect = ViewRect();
  const RectTransform* contentRect = content_.Get();
  if (!viewRect || !contentRect) return;
  const Rect v = viewRect->LocalRect();
  view = {v.Min(), v.Max()};
  // The content's corners in the view's units.
  Vec2 corners[4];
  contentRect->ScreenCorners(corners);
  // Starts inverted, so that the first corner sets both bounds.
  Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  for (const Vec2& corner : corners) {
    Vec2 local{0, 0};
    if (!viewRect->ScreenToLocal(corner, local)) return;
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  Vec2 size = high - low, centre = (low + high) / 2.0f;
  const Vec2 viewSize = view.max - view.min;
  const Vec2 pivot = contentRect->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = viewSize[axis] - size[axis];
    if (excess > 0) {
      // Shifts the centre so that the padded bounds grow around the pivot. With a view of 100 and
      // content from 0 to 40 with pivot 0, the centre goes from 20 to 50 and the bounds become 0
      // to 100, keeping the low edge.
      centre[axis] -= excess * (pivot[axis] - 0.5f);
      size[axis] = viewSize[axis];
    }
  }
  content = {centre - size / 2.0f, centre + size / 2.0f};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{0, 0};
  if (movementType_ == MovementType::Unrestricted) return offset;
  Bounds view, content;
  UpdateBounds(view, content);
  const bool axes[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    const float low = content.min[axis] + delta[axis], high = content.max[axis] + delta[axis];
    // A negative low offset means a gap at the low edge, a positive high offset one at the high
    // edge. Adding the offset to the position closes the gap. The padding in UpdateBounds makes
    // content at least as large as the view, so the two do not compete.
    const float lowOffset = view.min[axis] - low, highOffset = view.max[axis] - high;
    if (lowOffset < -0.001f)
      offset[axis] = lowOffset;
    else if (highOffset > 0.001f)
      offset[axis] = highOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Vec2 now = content->AnchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  // Without a real move there is no call to the listeners.
  if (position == now) return;
  content->SetAnchoredPosition(position);
  onValueChanged_.Invoke(position);
}

void ScrollRect::OnInitializeDrag(const PointerEvent&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || !content_) return;
  const RectTransform* view = ViewRect();
  // The start is kept in the view's units, which do not shift as the content moves under the
  // pointer.
  if (!view || !view->ScreenToLocal(event.position, pointerStart_)) return;
  contentStart_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !IsActiveAndEnabled() || !content_) return;
  const RectTransform* view = ViewRect();
  Vec2 local{0, 0};
  if (!view || !view->ScreenToLocal(event.position, local)) return;
  Vec2 position = contentStart_ + (local - pointerStart_);
  // The bounds are measured where the content is now, so the offset needs the step from there, not
  // from the start of the drag.
  const Vec2 offset = CalculateOffset(position - content_->AnchoredPosition());
  // This first pulls the content fully back to the edge; the elastic case below then lets it out
  // again by the damped distance.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    const Vec2 viewSize = view->Size();
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
  }
  SetContentAnchoredPosition(position);
}

// The velocity is kept, so that LateUpdate can carry on with the glide.
void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();
  if (dt <= 0) return;
  const Vec2 offset = CalculateOffset({0, 0});
  if (!dragging_ && (offset != Vec2(0, 0) || velocity_ != Vec2(0, 0))) {
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        // The target is the position at which the edges meet, and the elasticity is the spring's
        // smoothing time.
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
        velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
      } else if (inertia_) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.135,
        // a speed of 1000 falls to 135. Below 1 it is cut to zero, so that the glide ends.
        velocity_[axis] *= std::pow(decelerationRate_, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType_ == MovementType::Clamped)
      position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_) {
    const Vec2 now = content->AnchoredPosition();
    const Vec2 velocity = (now - previousPosition_) / dt;
    // Blends towards the newest speed instead of taking it whole, which evens out jerky pointer
    // steps. A frame of 0.02 seconds moves it a fifth of the way; from 0.1 seconds on it is
    // replaced.
    velocity_ = velocity_ + (velocity - velocity_) * std::min(1.0f, dt * 10);
  }
  // Recorded last and also when no drag is on, so the first frame of a drag measures only its own
  // movement.
  previousPosition_ = content->AnchoredPosition();
}

}  // namespace holdout
