#pragma once

#include <memory>
#include <vector>

#include "menus/menu_base.h"
#include "player/weapon_type.h"
#include "scene/ref.h"

namespace holdout {

class Animator;
class AudioSource;
class Image;
class Node;
struct Sprite;
template <class C>
class Schema;

/// A card's widgets: the weapon's picture on its background, and what its firing show needs (one
/// start, target, flash and shell point per barrel).
class WeaponShowView final : public MenuViewBase {
 public:
  static void Describe(Schema<WeaponShowView>& schema);

  /// Finds the picture and its background, hidden ones too.
  void InitView() override;

  Ref<Node> Bullet;
  std::vector<Ref<Node>> BulletStartPoint;
  std::vector<Ref<Node>> BulletTarget;
  std::vector<std::shared_ptr<Sprite>> FlashSprites;
  std::vector<Ref<Image>> Flash;
  Ref<AudioSource> FireSound;
  Ref<Node> Shell;
  std::vector<Ref<Node>> ShellStartPoint;
  std::vector<Ref<Node>> ShellTarget;
  WeaponType ShowWeaponType = WeaponType::Empty;
  Ref<Image> WeaponImage;
  Ref<Image> WeaponImageBG;
  float StartWraponBGAlpha = 0;
};

/// One card of the shop's carousel: a weapon on its background, firing a little show of bullets,
/// shells and flashes from its animation while it is centred.
class WeaponShow final : public MenuBase {
 public:
  static void Describe(Schema<WeaponShow>& schema);

  void Init() override;
  void ShowImages();
  /// Ends the show at once: its flying bullets and shells go too.
  void SkipToEnd();
  void Unflash();
  void UnFlashSecond();
  void SetNullNameTrigger() { Unflash(); }
  void SetAnimatorEnable(bool enable);
  void OnChooseButtonClick() {}
  /// A shot of barrel `index`, raised by the card's firing animation.
  void Fire(int index);

  float ImageColorAlpha() const;
  void SetImageColorAlpha(float alpha);
  float ImageColorR() const;
  /// Red, green and blue together: a grey level over the picture.
  void SetImageColorR(float grey);
  float ImageBGColorAlpha() const;
  void SetImageBGColorAlpha(float alpha);
  float ImageBGColorStartAlpha() const { return view ? view->StartWraponBGAlpha : 0; }
  WeaponType Type() const { return view ? view->ShowWeaponType : WeaponType::Empty; }

  Ref<WeaponShowView> view;
  Ref<Animator> animator;
  int totalShootCount = 0;
  std::vector<Ref<Node>> allGos;

 private:
  void CreateBullet(int index);
  void CreateShell(int index);
  void FlashFireImagePlay(int index);
  Node* Copy(const Ref<Node>& original, const std::vector<Ref<Node>>& points, int index);

  bool setUp_ = false;
};

/// What a card's show throws out: it fades from its first frame once started, and moves its own way.
class WeaponShowPiece : public Component {
 public:
  bool isStart = false;
  /// Alpha lost per second.
  float outSpeed = 2;
  Ref<Image> self;

 protected:
  void Start() override;
  void Update() override;
  virtual void Move() = 0;
};

/// A bullet of a card's show: it flies along its x axis.
class WeaponShowBullet final : public WeaponShowPiece {
 public:
  static void Describe(Schema<WeaponShowBullet>&) {}
  void StartMove(float value) {
    speed = value;
    isStart = true;
  }

  float speed = 0;

 protected:
  void Move() override;
};

/// A shell of a card's show: it spins one way while it falls.
class WeaponShowShell final : public WeaponShowPiece {
 public:
  static void Describe(Schema<WeaponShowShell>&) {}
  void StartMove(float value) {
    startRotation = value < 0 ? -1.0f : 1.0f;
    isStart = true;
  }

  float startRotation = 1;

 protected:
  void Move() override;
};

}  // namespace holdout
