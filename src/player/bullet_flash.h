#pragma once

#include <memory>
#include <vector>

#include "scene/component.h"
#include "scene/enum_names.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
struct Sprite;
class SpriteRenderer;

enum class BulletFlashType { RANDOMIMAGE = 1, ANIMATION = 2 };

template <>
struct EnumNames<BulletFlashType> {
  static constexpr EnumName<BulletFlashType> kNames[] = {{"RANDOMIMAGE", BulletFlashType::RANDOMIMAGE},
                                                         {"ANIMATION", BulletFlashType::ANIMATION}};
};

/// A muzzle flash, shown by each shot: a random one of its pictures, or its own clip.
class BulletFlash final : public Component {
 public:
  static void Describe(Schema<BulletFlash>& schema);

  void Play();
  void Stop();

  std::vector<std::shared_ptr<Sprite>> images;
  BulletFlashType type = BulletFlashType::RANDOMIMAGE;
  Ref<SpriteRenderer> sprite;
  Ref<Node> par;

 private:
  SpriteRenderer* FirstChildRenderer() const;
};

}  // namespace holdout
