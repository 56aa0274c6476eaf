/*
 * Turns an arrow towards an enemy's weight centre and slides its tip along its own direction as
 * the distance shrinks. Start measures the tip's initial reach once, and Place works from that
 * figure and a fifth of it. After that first placing, Place runs again only while needPointer is
 * set; the whole node goes once the enemy is dead or gone.
 */
#include "enemies/enemy_pointer.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "enemies/enemy_base.h"
#include "graphics/camera.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

namespace {

constexpr float kNearShare = 5;  // the arrow's near form takes over within a fifth of its reach

/// The unsigned angle in degrees between two 2D directions.
float Between(Vec2 a, Vec2 b) {
  // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths == 0) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

void EnemyPointer::Describe(Schema<EnemyPointer>& schema) {
  schema.Field("pointer", &EnemyPointer::pointer);
  schema.Field("pointer2", &EnemyPointer::pointer2);
  schema.Field("Enemy", &EnemyPointer::Enemy);
  schema.Field("needPointer", &EnemyPointer::needPointer);
}

void EnemyPointer::Start() {
  startDict = glm::distance(GetNode().Position(), pointer->Position());
  offset = startDict / kNearShare;
  Place();
}

void EnemyPointer::Update() {
  if (needPointer) Place();
  if (!Enemy || Enemy->IsDeath()) Engine::Get().DestroyImmediate(&GetNode());
}

void EnemyPointer::Place() {
  if (!Enemy || !Enemy->WeightCenter) return;
  const Vec3 centre = Enemy->WeightCenter->Position();
  const Camera* camera = Camera::Main();
  const Vec3 eye = camera ? camera->GetNode().Position() : GetNode().Position();
  // Between is unsigned, so the side supplies the sign: an eye straight left of the centre gives
  // 90, straight right -90.
  float angle = Between({0, 1}, Vec2(eye) - Vec2(centre));
  if (eye.x > centre.x) angle = -angle;
  const Vec3 euler = GetNode().Euler();
  GetNode().SetEuler({euler.x, euler.y, angle});

  const Vec3 here = GetNode().Position();
  const float d = glm::distance(Vec3(here.x, here.y, centre.z), centre);
  pointer->SetActive(true);
  if (pointer2) pointer2->SetActive(false);
  const Vec3 u = Normalized(pointer->Position() - here);
  // With startDict 10 and offset 2, d = 15 puts the tip at 8, d = 6 at 4, and d = 1 shows pointer2
  // at -1, behind the node.
  if (d > startDict) {
    pointer->SetPosition(here + u * (startDict - offset));
  } else if (d > offset) {
    pointer->SetPosition(here + u * (d - offset));
  } else {
    pointer->SetActive(false);
    if (pointer2) {
      pointer2->SetActive(true);
      pointer2->SetPosition(here + u * (d - offset));
    }
  }
}

}  // namespace holdout
