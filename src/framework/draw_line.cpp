/*
 * Samples a curve once in Awake, then moves a ball from sample to sample on a timer. Moving the
 * three control nodes later has no effect, and an empty table leaves the ball still.
 */
#include "framework/draw_line.h"

#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

// The curve runs over the first hundred points; the second hundred rest on its end.
constexpr float kPointsPerCurve = 100;

}  // namespace

void DrawLine::Describe(Schema<DrawLine>& schema) {
  schema.Field("gameOjbet_tran", &DrawLine::gameOjbet_tran)
      .Field("ball", &DrawLine::ball)
      .Field("Time1", &DrawLine::Time1);
}

void DrawLine::Awake() {
  point.clear();
  if (gameOjbet_tran.size() < 3 || !gameOjbet_tran[0] || !gameOjbet_tran[1] || !gameOjbet_tran[2]) return;
  const Vec3 start = gameOjbet_tran[0]->Position();
  const Vec3 control = gameOjbet_tran[1]->Position();
  const Vec3 end = gameOjbet_tran[2]->Position();
  for (int n = 0; n < kPointCount; ++n) {
    // At n = 50, t is 0.5 and the point is a quarter start, half control and a quarter end.
    const float t = static_cast<float>(n) / kPointsPerCurve;
    point.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
  }
}

void DrawLine::Update() {
  Timer += Time::DeltaTime();
  if (Timer <= Time1 || point.empty()) return;
  Timer = 0;
  if (ball) ball->SetLocalPosition(point[static_cast<size_t>(i)]);
  // Wraps to 1, the index's initial value, so point 0 is skipped on each lap.
  if (++i >= static_cast<int>(point.size())) i = 1;
}

}  // namespace holdout
