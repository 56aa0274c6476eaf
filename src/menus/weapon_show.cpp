/*
 * Plays a small firing show on a weapon card and lets the carousel set the card's colours. Init
 * finds the animator and pictures and must come first. Fire then copies the bullet and shell
 * templates to the points of one barrel, lights its flash and plays the sound. Each copy gets a
 * component that fades and moves it every frame, and it is destroyed after a fixed time or earlier
 * by SkipToEnd, which finds the copies through allGos.
 */
#include "menus/weapon_show.h"

#include "animation/animator.h"
#include "audio/audio_source.h"
#include "graphics/sprite.h"
#include "physics/rigidbody.h"
#include "scene/engine.h"
#include "scene/math.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "ui/image.h"

namespace holdout {
namespace {

constexpr float kBulletSpeed = 3000;
// Seconds. A piece loses 2 alpha per second, so one starting at alpha 1 has faded out after 0.5,
// well before either life ends.
constexpr float kBulletLife = 1.5f;
constexpr float kShellLife = 2;
constexpr float kShellSpin = 50;
constexpr float kShellPush = 100;
// Degrees per second, turned one way or the other by the sign in startRotation.
constexpr float kShellTurnRate = 10;

// Looks at direct children only, and the first one with the name settles the result, even if it
// has no image.
Image* ChildImage(const Node& node, std::string_view name) {
  for (Node* child : node.Children())
    if (child->Name() == name) return child->GetComponent<Image>();
  return nullptr;
}

void Fade(Image* image, float by) {
  if (!image) return;
  Color color = image->GetColor();
  color.a -= by;
  image->SetColor(color);
}

}  // namespace

void WeaponShowView::Describe(Schema<WeaponShowView>& schema) {
  schema.Field("Bullet", &WeaponShowView::Bullet)
      .Field("BulletStartPoint", &WeaponShowView::BulletStartPoint)
      .Field("BulletTarget", &WeaponShowView::BulletTarget)
      .Field("FlashSprites", &WeaponShowView::FlashSprites)
      .Field("Flash", &WeaponShowView::Flash)
      .Field("FireSound", &WeaponShowView::FireSound)
      .Field("Shell", &WeaponShowView::Shell)
      .Field("ShellStartPoint", &WeaponShowView::ShellStartPoint)
      .Field("ShellTarget", &WeaponShowView::ShellTarget)
      .Field("ShowWeaponType", &WeaponShowView::ShowWeaponType);
}

void WeaponShowView::InitView() {
  WeaponImage = ChildImage(GetNode(), "Image");
  WeaponImageBG = ChildImage(GetNode(), "ImageBG");
  // Must be read before the carousel starts changing this alpha, since the fading is computed from
  // the original value. The setUp_ guard in Init keeps a later call from storing a faded one.
  if (WeaponImageBG) StartWraponBGAlpha = WeaponImageBG->GetColor().a;
}

void WeaponShow::Describe(Schema<WeaponShow>& schema) {
  schema.Field("view", &WeaponShow::view)
      .Event("Fire", &WeaponShow::Fire)
      .Event("Unflash", &WeaponShow::Unflash)
      .Event("UnFlashSecond", &WeaponShow::UnFlashSecond);
}

// The search happens once, but the pictures are hidden on every call.
void WeaponShow::Init() {
  if (!setUp_) {
    setUp_ = true;
    animator = GetComponent<Animator>();
    if (!view) view = GetComponent<WeaponShowView>();
    if (view) view->InitView();
  }
  // The carousel shows them again at its next refresh, already placed and faded.
  if (view && view->WeaponImage) view->WeaponImage->SetEnabled(false);
  if (view && view->WeaponImageBG) view->WeaponImageBG->SetEnabled(false);
}

void WeaponShow::ShowImages() {
  if (!view || !view->WeaponImage) return;
  view->WeaponImage->SetEnabled(true);
  if (view->WeaponImageBG) view->WeaponImageBG->SetEnabled(true);
}

void WeaponShow::SkipToEnd() {
  if (animator) animator->SetTrigger("end");
  Unflash();
  // allGos gains an entry for each piece thrown and is emptied only here, so it can hold pieces
  // whose time has already run out; the check passes over empty references.
  for (const Ref<Node>& go : allGos)
    if (go) Engine::Get().Destroy(go.Get());
  allGos.clear();
}

void WeaponShow::Unflash() {
  if (view && !view->Flash.empty() && view->Flash[0]) view->Flash[0]->GetNode().SetActive(false);
}

// Unflash covers barrel 0; the second flash is put out separately, and just for the one weapon
// type handled here.
void WeaponShow::UnFlashSecond() {
  if (!view || view->ShowWeaponType != WeaponType::Pistol45s) return;
  if (view->Flash.size() > 1 && view->Flash[1]) view->Flash[1]->GetNode().SetActive(false);
}

void WeaponShow::SetAnimatorEnable(bool enable) {
  if (animator) animator->SetEnabled(enable);
}

// Each part checks the index for itself, so a barrel without a shell point, for example, still
// shows its bullet and flash. The count and the sound do not depend on the index.
void WeaponShow::Fire(int index) {
  ++totalShootCount;
  CreateBullet(index);
  CreateShell(index);
  FlashFireImagePlay(index);
  if (view && view->FireSound) view->FireSound->Play();
}

// Returns null for an empty template, an index outside the list or an empty point; callers then
// skip that piece. The copy shares the template's parent and is activated, so the template itself
// can stay hidden.
Node* WeaponShow::Copy(const Ref<Node>& original, const std::vector<Ref<Node>>& points, int index) {
  if (!original || index < 0 || index >= static_cast<int>(points.size()) || !points[index]) return nullptr;
  Node* copy = Engine::Get().Instantiate(*original, original->Parent());
  copy->SetActive(true);
  copy->SetPosition(points[index]->Position());
  return copy;
}

void WeaponShow::CreateBullet(int index) {
  if (!view) return;
  Node* bullet = Copy(view->Bullet, view->BulletStartPoint, index);
  if (!bullet) return;
  // Copy has already refused a negative index, so the upper bound is enough here.
  if (index < static_cast<int>(view->BulletTarget.size()) && view->BulletTarget[index]) {
    const Vec3 way = view->BulletTarget[index]->Position() - bullet->Position();
    // The bullet flies along its own right axis, so this turn is what aims it. A way of (0, 5)
    // gives 90 degrees and (1, 1) gives 45. Without a target the copy keeps its rotation.
    bullet->SetRotation(RotationZ(glm::degrees(std::atan2(way.y, way.x))));
  }
  auto* motion = bullet->AddComponent<WeaponShowBullet>();
  motion->isStart = true;
  motion->speed = kBulletSpeed;
  allGos.emplace_back(bullet);
  Engine::Get().Destroy(bullet, kBulletLife);
}

void WeaponShow::CreateShell(int index) {
  if (!view) return;
  Node* shell = Copy(view->Shell, view->ShellStartPoint, index);
  if (!shell) return;
  const float spin = Random::Range(-kShellSpin, kShellSpin);
  // Tilts the shell by up to 50 degrees either way from the rotation of its start point.
  shell->SetRotation(view->ShellStartPoint[index]->Rotation() * RotationZ(spin));
  if (auto* body = shell->GetComponent<Rigidbody>()) {
    const float push = Random::Range(-kShellPush, kShellPush);
    float reach = 0;
    if (index < static_cast<int>(view->ShellTarget.size()) && view->ShellTarget[index]) {
      const Vec3 from = view->ShellStartPoint[index]->Position();
      const Vec3 to = view->ShellTarget[index]->Position();
      reach = glm::length(Vec2(to.x - from.x, to.y - from.y));
    }
    // The sideways push grows with the distance to the target and can go either way: a push of 50
    // over a distance of 3 gives 150. Without a target, reach is 0 and so is the force.
    body->AddForce({push * reach, 0});
  }
  // StartMove keeps just the sign, so a spin of -30 and one of -5 turn the shell equally fast.
  shell->AddComponent<WeaponShowShell>()->StartMove(spin);
  allGos.emplace_back(shell);
  Engine::Get().Destroy(shell, kShellLife);
}

void WeaponShow::FlashFireImagePlay(int index) {
  if (!view || index < 0 || index >= static_cast<int>(view->Flash.size()) || !view->Flash[index]) return;
  Image& flash = *view->Flash[index];
  flash.GetNode().SetActive(true);
  // A flash with its own animator plays that; the random sprite is for flashes without one.
  if (auto* own = flash.GetComponent<Animator>()) {
    own->SetTrigger("play");
  } else if (!view->FlashSprites.empty()) {
    // The pick is used directly as an index, which relies on Range leaving out its upper bound.
    const int pick = Random::Range(0, static_cast<int>(view->FlashSprites.size()));
    flash.SetSprite(view->FlashSprites[pick]);
  }
}

float WeaponShow::ImageColorAlpha() const {
  return view && view->WeaponImage ? view->WeaponImage->GetColor().a : 0;
}

void WeaponShow::SetImageColorAlpha(float alpha) {
  if (!view || !view->WeaponImage) return;
  Color color = view->WeaponImage->GetColor();
  color.a = alpha;
  view->WeaponImage->SetColor(color);
}

// Red can stand for the whole grey level because SetImageColorR writes the same value to all three
// channels.
float WeaponShow::ImageColorR() const {
  return view && view->WeaponImage ? view->WeaponImage->GetColor().r : 0;
}

void WeaponShow::SetImageColorR(float grey) {
  if (!view || !view->WeaponImage) return;
  Color color = view->WeaponImage->GetColor();
  color.r = color.g = color.b = grey;
  view->WeaponImage->SetColor(color);
}

float WeaponShow::ImageBGColorAlpha() const {
  return view && view->WeaponImageBG ? view->WeaponImageBG->GetColor().a : 0;
}

void WeaponShow::SetImageBGColorAlpha(float alpha) {
  if (!view || !view->WeaponImageBG) return;
  Color color = view->WeaponImageBG->GetColor();
  color.a = alpha;
  view->WeaponImageBG->SetColor(color);
}

void WeaponShowPiece::Start() { self = GetComponent<Image>(); }

// Nothing happens until isStart is set. A piece without an image still moves, since Fade accepts
// null.
void WeaponShowPiece::Update() {
  if (!isStart) return;
  Fade(self.Get(), outSpeed * Time::DeltaTime());
  Move();
}

void WeaponShowBullet::Move() { GetNode().Translate(GetNode().Right() * speed * Time::DeltaTime()); }

void WeaponShowShell::Move() {
  // The turn is multiplied in front of the current rotation, so it goes about the outer z axis,
  // whatever the shell's tilt.
  GetNode().SetRotation(RotationZ(startRotation * Time::DeltaTime() * kShellTurnRate) * GetNode().Rotation());
}

}  // namespace holdout
