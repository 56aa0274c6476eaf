#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

struct Sprite;
class Template;
template <class C>
class Schema;

/// The limbs that hits and blasts can tear off.
enum class RemovableBodyPart { Head = 0, FrontArm = 1, BackArm = 2, FrontLeg = 3, BackLeg = 4 };

/// The loose body of an animator-driven humanoid: a hidden physics copy of the animated figure that
/// lends it torn-off limbs while it lives, and takes over its pose, look and momentum once it dies.
class Ragdoll final : public Component {
 public:
  static void Describe(Schema<Ragdoll>& schema);

  /// Puts every sprite below the animated body on a sorting layer ("Unit" when empty), shifted by
  /// the enemy's sorting base.
  void SetLayer(int orderInLayer, Node* owner, std::string_view layerName);
  /// For an enemy rising from a tombstone: its sprites draw outside masks.
  void SetMaskable();
  /// Hides the limb in the animated body and, when `needFall`, flings its physics piece away from `pos`.
  void RemovePart(RemovableBodyPart part, Vec2 pos, float p, bool needFall);
  /// The cut sprite of a piece, or none.
  std::shared_ptr<Sprite> GetSpriteByName(std::string_view name) const;
  /// The first node of that name below `parent`, depth first, `parent` excluded.
  static Node* FindObjectByName(Node* parent, std::string_view name);
  /// A bleeding wound on `t`, gone after a while.
  void AddBloodSpray(Node* t);

  Ref<Node> target;
  std::vector<Ref<Node>> slots;
  int orderInLayer = 0;
  Vec2 power{0, 0};
  Ref<Node> owner;
  std::shared_ptr<Sprite> HeadSprite;
  std::shared_ptr<Sprite> ArmFrontSprite;
  std::shared_ptr<Sprite> ElFrontSprite;
  std::shared_ptr<Sprite> ArmBackSprite;
  std::shared_ptr<Sprite> ElBackSprite;
  std::shared_ptr<Sprite> LegFrontSprite;
  std::shared_ptr<Sprite> ShinFrontSprite;
  std::shared_ptr<Sprite> LegBackSprite;
  std::shared_ptr<Sprite> ShinBackSprite;
  std::string HeadName = "Head";
  std::string NeckPieceName = "NeckPiece2";
  std::string ArmFrontName = "ArmFront";
  std::string ElFrontName = "ElFront";
  std::string ArmBackName = "ArmBack";
  std::string ElBackName = "ElBack";
  std::string LegFrontName = "LegFront";
  std::string ShinFrontName = "ShinFront";
  std::string LegBackName = "LegBack";
  std::string ShinBackName = "ShinBack";
  std::shared_ptr<Template> BloodSpray;
  bool NeedRagdoll = true;

 protected:
  void OnEnable() override;

 private:
  /// Matches the physics pieces to the animated ones, depth first, and copies pose and look.
  void CopyPose(Node& from);
  /// The animated piece's look onto its physics piece, and onto the pieces below it by name.
  static void CopyWound(Node& from, Node& to);
};

/// How long a dead body or a torn limb stays: shorter when the game runs slowly.
float EnemyRemovalDelay();

}  // namespace holdout
