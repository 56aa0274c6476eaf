/*
 * Runs a road band: an accelerating one spawns streaks at a steady interval, and a time-limited
 * one fades its ice and then destroys its own node. Start measures the width and the opening
 * alphas that Update works from, and puts a listener on the catch area that leads back to this
 * band. The speed rate is only held here, not applied.
 */
#include "world/acceleration_bands.h"

#include <cmath>

#include "graphics/particle_system.h"
#include "graphics/sprite_renderer.h"
#include "physics/box_collider.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

/// About one streak a second for every this many units of width.
constexpr float kWidthPerStreak = 5;
constexpr float kStreakLife = 2;
constexpr float kStreakMinScale = 0.4f;
constexpr float kStreakMaxScale = 0.7f;

}  // namespace

void AccelerationBands::Describe(Schema<AccelerationBands>& schema) {
  schema.Inherit<PropBase>()
      .Field("CatchArea", &AccelerationBands::CatchArea)
      .Field("SpeedRate", &AccelerationBands::SpeedRate)
      .Field("LeftPoint", &AccelerationBands::LeftPoint)
      .Field("RightPoint", &AccelerationBands::RightPoint)
      .Field("UpPoint", &AccelerationBands::UpPoint)
      .Field("DownPoint", &AccelerationBands::DownPoint)
      .Field("PPPrefab", &AccelerationBands::PPPrefab)
      .Field("IsAcc", &AccelerationBands::IsAcc)
      .Field("IsTimeLimit", &AccelerationBands::IsTimeLimit)
      .Field("LimitTime", &AccelerationBands::LimitTime)
      .Field("IcePar", &AccelerationBands::IcePar)
      .Field("IceImage", &AccelerationBands::IceImage);
}

void AccelerationBands::Start() {
  if (IsTimeLimit) {
    if (SpriteRenderer* ice = IceImage.Get()) {
      ice->SetEnabled(true);
      ice->GetNode().SetActive(true);
      // The fade is a share of this opening alpha, so it has to be read before Update lowers it.
      iceImageAlpha = ice->GetColor().a;
    }
    if (const ParticleSystem* sparkle = IcePar.Get()) iceParAlpha = sparkle->startColor.a;
  }
  if (IsAcc && LeftPoint && RightPoint) {
    const float width = std::fabs(LeftPoint->Position().x - RightPoint->Position().x);
    // A band 20 units wide gets 5 / 20 = 0.25 s between streaks. Without both end points or any
    // width the interval stays at 1 s.
    if (width > 0) ppProductInvoke = kWidthPerStreak / width;
  }
  if (BoxCollider* area = CatchArea.Get(); area && !area->GetNode().GetComponent<AccelerationBandsListener>())
    area->GetNode().AddComponent<AccelerationBandsListener>()->SetOwner(this);
}

void AccelerationBands::Update() {
  const float dt = Time::DeltaTime();
  if (IsAcc) {
    ppProductTimer += dt;
    if (ppProductTimer > ppProductInvoke) {
      // Restarts from zero, dropping any excess, so a long frame still yields a single streak.
      ppProductTimer = 0;
      SpawnStreak();
    }
  }
  if (!IsTimeLimit) return;
  currLimitTime += dt;
  if (ParticleSystem* sparkle = IcePar.Get()) sparkle->startColor.a -= iceParAlpha / LimitTime * dt;
  if (SpriteRenderer* ice = IceImage.Get()) {
    Color c = ice->GetColor();
    // Linear fade: from alpha 0.8 with a limit of 10 s, a 0.02 s frame takes off 0.0016, reaching
    // zero as the time runs out.
    c.a -= iceImageAlpha / LimitTime * dt;
    ice->SetColor(c);
  }
  if (currLimitTime >= LimitTime) Destroy(&GetNode());
}

void AccelerationBands::SpawnStreak() {
  if (!PPPrefab || !LeftPoint || !RightPoint || !UpPoint || !DownPoint) return;
  // Streaks hang from the band's grandparent, or from no parent when there is none, rather than
  // from the band itself.
  Node* parent = GetNode().Parent() ? GetNode().Parent()->Parent() : nullptr;
  Node* streak = PPPrefab->Instantiate(parent);
  const float s = Random::Range(kStreakMinScale, kStreakMaxScale);
  streak->SetLocalScale({s, s, s});
  const float x = Random::Range(LeftPoint->Position().x, RightPoint->Position().x);
  const float y = Random::Range(DownPoint->Position().y, UpPoint->Position().y);
  streak->SetPosition({x, y, LeftPoint->Position().z});
  Destroy(streak, kStreakLife);
}

}  // namespace holdout
