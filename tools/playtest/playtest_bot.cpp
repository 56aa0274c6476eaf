/*
 * Turns the enemies of a level into the movements of one simulated finger. On each call of Play
 * the bot picks the living enemy nearest the gunner whose aim point lies on the screen and presses
 * or moves there; without such a target it lifts the finger. down_ and last_ carry the touch from
 * frame to frame, so a press is followed by moves and ended by one release where the finger last
 * was. The same search records enemy IDs, which is why it also runs for the idle bot.
 */
#include "playtest_bot.h"

#include <cmath>
#include <limits>

#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "graphics/camera.h"
#include "host/host.h"
#include "input/input.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout::playtest {
namespace {

// Every enemy of a level is closer to the gunner than this.
constexpr float kSearchRange = 1000;

// Falls back to the origin while there is no survivor, so distances are then measured from x = 0.
Vec3 GunnerPosition() {
  if (SurvivorMananger* survivors = SurvivorMananger::GetInstance())
    if (SurvivorBase* self = survivors->GetSurvivorByIndex(0)) return self->GetNode().Position();
  return {0, 0, 0};
}

// A collider of that name below the enemy that takes shots now.
const Node* HitBox(const Node& root, std::string_view name) {
  // A node with the right name but inactive or with its collider off does not end the search: its
  // children are still tried, depth first.
  if (root.Name() == name && root.ActiveInHierarchy()) {
    if (const Collider* collider = root.GetComponent<Collider>(); collider && collider->Enabled())
      return &root;
  }
  for (const Node* child : root.Children())
    if (const Node* found = HitBox(*child, name)) return found;
  return nullptr;
}

}  // namespace

void Bot::Play() {
  // The idle bot looks too, so that it counts what came.
  EnemyBase* target = MostUrgent();
  if (kind_ == BotKind::Idle) return;
  if (!target) {
    Stop();
    return;
  }
  Touch(AimPoint(*target));
}

void Bot::Stop() {
  // Makes repeated calls harmless: a release is sent only when a press came before it.
  if (!down_) return;
  host_.GetInput().Push(InputEvent::Release(last_));
  down_ = false;
}

EnemyBase* Bot::MostUrgent() {
  EnemyManager* enemies = EnemyManager::GetInstance();
  if (!enemies) return nullptr;
  const Vec3 gunner = GunnerPosition();
  EnemyBase* best = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  for (EnemyBase* enemy : enemies->FindEnemys(gunner, kSearchRange)) {
    if (enemy->IsDeath()) continue;
    // Recorded before the screen test, so enemies outside the picture count too; the set counts an
    // ID once however many frames it is seen.
    seen_.insert(enemy->ID());
    // Distance runs along x alone. With the gunner at x = 2, an enemy at -1 (distance 3) beats one
    // at 6 (distance 4); on a tie the first found stays.
    const float distance = std::abs(enemy->GetNode().Position().x - gunner.x);
    if (distance < nearest && OnScreen(*enemy)) {
      nearest = distance;
      best = enemy;
    }
  }
  return best;
}

bool Bot::OnScreen(EnemyBase& enemy) const {
  const Vec2 point = AimPoint(enemy);
  const Vec2 size = Input::ScreenSize();
  // The far edges are excluded: on a screen 1280 wide, x = 1279 is on it and 1280 is not.
  return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

Vec2 Bot::AimPoint(EnemyBase& enemy) const {
  const Node* box = HitBox(enemy.GetNode(), "Head");
  if (!box) box = HitBox(enemy.GetNode(), "Body");
  const Vec3 world = box ? box->Position() : enemy.GetNode().Position();
  const Camera* camera = Camera::Main();
  // A point off the screen, so that without a camera OnScreen refuses each enemy and no touch is
  // made.
  if (!camera) return {-1, -1};
  const Vec3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

void Bot::Touch(Vec2 screen) {
  host_.GetInput().Push(down_ ? InputEvent::Move(screen) : InputEvent::Press(screen));
  down_ = true;
  last_ = screen;
}

}  // namespace holdout::playtest
