#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class Scene;

/// An object of the scene tree: a name, a 3D transform, a place among its parent's children and the
/// components that give it behaviour. The engine owns every node; code holds Ref<Node>.
class Node final : public Object {
 public:
  explicit Node(std::string name = "Node");
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  /// The names from the root down, joined by '/'.
  std::string Path() const;

  // Hierarchy.
  Node* Parent() const { return parent_; }
  Node* Root();
  const std::vector<Node*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const;
  /// Moves the node under `parent` (or to its scene's roots), keeping its world transform unless told not to.
  void SetParent(Node* parent, bool keepWorld = true);
  /// A descendant by a path of names ("Body/Head"), inactive ones included; null when there is none.
  Node* Find(std::string_view path) const;
  /// The first descendant of that name at any depth, breadth first.
  Node* FindDeep(std::string_view name) const;
  bool IsChildOf(const Node& ancestor) const;
  Scene* GetScene() const { return scene_; }

  // Activity. Hiding acts at once: components are disabled and their routines stop.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Transform. Positions and rotations without "Local" are in world space.
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  Vec3 LocalEuler() const;
  void SetLocalEuler(Vec3 degrees);

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Euler() const;
  void SetEuler(Vec3 degrees);
  /// The world scale along the node's own axes, signs kept.
  Vec3 LossyScale() const;
  void Translate(Vec3 worldDelta);

  /// Unit axes from rotation alone: scale and mirroring do not turn them.
  Vec3 Right() const;
  Vec3 Up() const;
  Vec3 Forward() const;

  const Mat4& LocalToWorld() const;
  const Mat4& WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 InverseTransformDirection(Vec3 world) const;
  /// Changes whenever this node's world transform or layer may have changed; the physics watches it.
  /// A change stamps only the node itself, and the version is the newest stamp up to the root, so that
  /// moving a node costs the same however much hangs below it.
  uint64_t TransformVersion() const {
    uint64_t version = stamp_;
    for (const Node* node = parent_; node; node = node->parent_)
      version = version > node->stamp_ ? version : node->stamp_;
    return version;
  }
  /// Changes whenever any node's version does, so that a query can tell at a glance that nothing moved.
  static uint64_t AnyTransformVersion() { return anyTransformVersion_; }
  /// Changes whenever the version of any node on that layer may have, so that a query of some layers
  /// is not held up by what moves on others (a bullet moving before each of its rays).
  static uint64_t LayerTransformVersion(int layer) { return layerTransformVersions_[LayerBit(layer)]; }

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// Adds a component of a registered type by its content name; null when no type has that name.
  Component* AddComponent(std::string_view typeName);
  Component* Attach(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get()); found && !found->DestroyPending()) return found;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get()); found && !found->DestroyPending())
        out.push_back(found);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (Node* child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (Node* child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* node = this; node; node = node->parent_)
      if (T* found = node->GetComponent<T>()) return found;
    return nullptr;
  }

  /// Calls the clip event or named method `name` on every component of this node that declares it.
  /// Returns false when none does.
  bool SendEvent(std::string_view name, int argument = 0, bool hasArgument = false);

 private:
  friend class Engine;
  friend class Scene;

  void MarkTransformDirty();
  /// Adds layers to this node's subtree layers and its ancestors'.
  void AddSubtreeLayers(uint32_t layers);
  static int LayerBit(int layer) { return layer & 31; }
  void UpdateActiveInHierarchy(bool parentActive);
  void DetachFromParent();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Scene* scene_ = nullptr;
  Node* parent_ = nullptr;
  uint64_t stamp_ = 0;  // beside parent_: TransformVersion walks both up to the root
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  mutable Mat4 localToWorld_{1.0f};
  mutable uint64_t worldVersion_ = 0;  // the version localToWorld_ was made at
  // The layers of this node and of every node that has been below it: a change of this node may
  // change nodes on those layers. Bits are never taken back, which only costs a needless check.
  uint32_t subtreeLayers_ = 1;
  mutable Mat4 worldToLocal_{1.0f};
  mutable uint64_t inverseVersion_ = 0;  // the version worldToLocal_ was made at
  static inline uint64_t anyTransformVersion_ = 0;
  static inline std::array<uint64_t, 32> layerTransformVersions_{};
  size_t storeIndex_ = 0;  // place in the engine's store of nodes
};

}  // namespace holdout

template <class T>
T* holdout::Component::GetComponent() const {
  return node_->GetComponent<T>();
}
