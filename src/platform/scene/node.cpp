/*
 * Keeps the node tree: names, parents, activity, transforms and the components on each node. Local
 * position, rotation and scale are the stored truth; the world matrix and its inverse are caches,
 * rebuilt on request when a version number shows them to be stale. A change stamps only the node
 * itself, and descendants notice when they next ask, because their version takes in the parent's.
 * Activity works the other way: it is pushed down the subtree at once, and the engine is told
 * afterwards. SetParent ties both together, and the order of its steps matters.
 */
#include "scene/node.h"

#include <algorithm>
#include <bit>
#include <deque>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "scene/engine.h"
#include "scene/schema.h"

namespace holdout {
namespace {

// 1/0 is taken as 0, so that a zero scale maps everything to the origin instead of to infinity.
Vec3 SafeInverse(Vec3 scale) {
  return {scale.x == 0 ? 0 : 1 / scale.x, scale.y == 0 ? 0 : 1 / scale.y, scale.z == 0 ? 0 : 1 / scale.z};
}

// Negative when an odd number of axes is mirrored; two mirrors cancel out and amount to a half
// turn.
float Determinant3(const Mat4& m) { return glm::determinant(glm::mat3(m)); }

/// Splits a mirrored matrix without shear into position, turn and scale, the mirror on x.
void Decompose(const Mat4& m, Vec3& position, Quat& rotation, Vec3& scale) {
  position = Vec3(m[3]);
  // Lengths carry no sign, so which axis was mirrored is lost and x takes the mirror. A scale of
  // (1, -1, 1) comes back as (-1, 1, 1) with a half turn about z, which is the same matrix. The
  // divisions below need all three lengths to be nonzero.
  scale = {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
  if (Determinant3(m) < 0) scale.x = -scale.x;
  const glm::mat3 turn(Vec3(m[0]) / scale.x, Vec3(m[1]) / scale.y, Vec3(m[2]) / scale.z);
  rotation = glm::normalize(glm::quat_cast(turn));
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) { MarkTransformDirty(); }

Node::~Node() = default;

void Node::SetLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  // Must precede the marking, which bumps the versions of the layers in subtreeLayers_, so the new
  // layer is included. The bit of the former layer stays set, so its version moves too.
  AddSubtreeLayers(1u << LayerBit(layer));
  MarkTransformDirty();
}

std::string Node::Path() const {
  std::string path = name_;
  for (const Node* node = parent_; node; node = node->parent_) path.insert(0, node->name_ + '/');
  return path;
}

Node* Node::Root() {
  Node* node = this;
  while (node->parent_) node = node->parent_;
  return node;
}

Node* Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Walks one name per step: "a/b" takes the child a, then its child b. An empty path returns this
// node. The first child with a matching name is taken without going back, so a second child called
// a is not tried when the first has no b.
Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  while (!path.empty() && node) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    const auto found = std::find_if(node->children_.begin(), node->children_.end(),
                                    [&](const Node* child) { return child->name_ == name; });
    node = found == node->children_.end() ? nullptr : *found;
  }
  return const_cast<Node*>(node);
}

// Searches breadth first, so the match nearest to this node wins. The node itself is not
// considered.
Node* Node::FindDeep(std::string_view name) const {
  std::deque<const Node*> queue(children_.begin(), children_.end());
  while (!queue.empty()) {
    const Node* node = queue.front();
    queue.pop_front();
    if (node->name_ == name) return const_cast<Node*>(node);
    queue.insert(queue.end(), node->children_.begin(), node->children_.end());
  }
  return nullptr;
}

// A node counts as a child of itself, which SetParent relies on to refuse a node as its own
// parent.
bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->parent_)
    if (node == &ancestor) return true;
  return false;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root has no parent to ask and counts as having an active one as long as it is in a scene.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
  if (scene_ && Engine::Exists()) {
    const bool was = activeInHierarchy_;
    UpdateActiveInHierarchy(parentActive);
    // Told only if the effective state changed: switching a node under an inactive parent alters
    // activeSelf_ and nothing else. The whole subtree is already up to date at this point.
    if (was != activeInHierarchy_) Engine::Get().OnActiveChanged(*this);
  } else {
    UpdateActiveInHierarchy(parentActive);
  }
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_ && scene_ != nullptr;
  for (Node* child : children_) child->UpdateActiveInHierarchy(activeInHierarchy_);
}

// Unlinks only. scene_ and the activity flags keep their old values, which SetParent still reads
// and then replaces.
void Node::DetachFromParent() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
  } else if (scene_) {
    scene_->RemoveRoot(*this);
  }
}

void Node::SetParent(Node* parent, bool keepWorld) {
  // A parent from within this node's own subtree would close a loop, and the walks up through
  // parent_ would not end. Such a call changes nothing.
  if (parent == parent_ || (parent && parent->IsChildOf(*this))) return;
  // Taken before detaching, since these all go through the old parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = LossyScale();
  const Mat4 world = LocalToWorld();

  DetachFromParent();
  Scene* scene = parent ? parent->scene_ : scene_;
  // A node taken out of a parent that is in no scene becomes a root of the active scene.
  if (!scene && !parent && Engine::Exists()) scene = &Engine::Get().ActiveScene();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    parent->AddSubtreeLayers(subtreeLayers_);
  } else if (scene) {
    scene->AddRoot(*this);
  }

  // Looks at the new parent as well: a mirror there has to be undone in the local values, even
  // when the node itself was not mirrored.
  const bool mirrored = Determinant3(world) < 0 || (parent && Determinant3(parent->LocalToWorld()) < 0);
  if (keepWorld && mirrored && scale.x != 0 && scale.y != 0 && scale.z != 0) {
    // Rotation() and LossyScale() leave the mirrors out, so under one the drawing would turn over.
    Decompose(parent ? parent->WorldToLocal() * world : world, localPosition_, localRotation_, localScale_);
  } else if (keepWorld) {
    // Solves for the local values that give the old world values under the new parent: a world
    // scale of 2 under a parent scaled by 4 becomes 0.5. Without keepWorld the local values stay,
    // and the node moves along with its new parent.
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
    localRotation_ = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
    localScale_ = parent ? scale * SafeInverse(parent->LossyScale()) : scale;
  }
  // Needed even if no local value changed. The new parent may carry an older version than the
  // cached one, and a fresh stamp, higher than those before it, makes the caches rebuild.
  MarkTransformDirty();

  // Both are read before the steps below overwrite them, to tell whether the engine must hear of
  // the move.
  const bool wasInScene = scene_ != nullptr;
  const bool wasActive = activeInHierarchy_;
  // The scene has to reach the whole subtree before activity is worked out, because a node without
  // a scene is never active.
  std::vector<Node*> stack{this};
  while (!stack.empty()) {
    Node* node = stack.back();
    stack.pop_back();
    node->scene_ = scene;
    stack.insert(stack.end(), node->children_.begin(), node->children_.end());
  }
  UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : scene != nullptr);
  if (Engine::Exists() && (wasActive != activeInHierarchy_ || wasInScene != (scene_ != nullptr)))
    Engine::Get().OnActiveChanged(*this);
}

void Node::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkTransformDirty();
}

void Node::SetLocalRotation(Quat rotation) {
  localRotation_ = rotation;
  MarkTransformDirty();
}

void Node::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkTransformDirty();
}

Vec3 Node::LocalEuler() const { return ToEuler(localRotation_); }
void Node::SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

Vec3 Node::Position() const { return Vec3(LocalToWorld()[3]); }

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

// Multiplies the rotations up the chain and does not read the matrix, so scale and mirrors do not
// enter.
Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Node::Euler() const { return ToEuler(Rotation()); }
void Node::SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

Vec3 Node::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Node::Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

Vec3 Node::Right() const { return Rotation() * Vec3(1, 0, 0); }
Vec3 Node::Up() const { return Rotation() * Vec3(0, 1, 0); }
Vec3 Node::Forward() const { return Rotation() * Vec3(0, 0, 1); }

const Mat4& Node::LocalToWorld() const {
  // The parent's matrix first: it leaves the parent's version in worldVersion_, so this node's version
  // costs one comparison instead of another walk to the root.
  const Mat4* parentWorld = parent_ ? &parent_->LocalToWorld() : nullptr;
  // The newest stamp on the way to the root decides. With a parent at 7 and a node stamped 5 the
  // version is 7; moving the node stamps it 8, which differs from the cached 7 and forces a
  // rebuild.
  const uint64_t version = parent_ ? std::max(stamp_, parent_->worldVersion_) : stamp_;
  if (version != worldVersion_) {
    // Scaling the columns of the rotation applies scale first, then rotation, then position.
    Mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = Vec4(localPosition_, 1);
    localToWorld_ = parentWorld ? *parentWorld * local : local;
    worldVersion_ = version;
  }
  return localToWorld_;
}

const Mat4& Node::WorldToLocal() const {
  // Kept as LocalToWorld is: every move of a node by its world position asks for its parent's.
  const Mat4* parentInverse = parent_ ? &parent_->WorldToLocal() : nullptr;
  const uint64_t version = parent_ ? std::max(stamp_, parent_->inverseVersion_) : stamp_;
  if (version != inverseVersion_) {
    Mat4 inverse = glm::mat4_cast(glm::inverse(localRotation_));
    const Vec3 scale = SafeInverse(localScale_);
    // The inverse undoes the steps backwards: position, rotation, then scale. Scale comes last, so
    // it multiplies rows, and glm indexes the column first.
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) inverse[column][row] *= scale[row];
    inverse = inverse * glm::translate(Mat4(1.0f), -localPosition_);
    worldToLocal_ = parentInverse ? inverse * *parentInverse : inverse;
    inverseVersion_ = version;
  }
  return worldToLocal_;
}

Vec3 Node::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
Vec3 Node::InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
// For directions only the rotation is undone; position and scale have no effect.
Vec3 Node::InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

void Node::MarkTransformDirty() {
  stamp_ = ++anyTransformVersion_;
  // Each round clears the lowest set bit: 0b0110 updates layer 1, then layer 2. All layers in the
  // subtree are stamped because moving this node moves its descendants too.
  for (uint32_t layers = subtreeLayers_; layers; layers &= layers - 1)
    layerTransformVersions_[static_cast<size_t>(std::countr_zero(layers))] = stamp_;
}

void Node::AddSubtreeLayers(uint32_t layers) {
  // Stops at the first node that already has the bits, which is enough because a parent's mask
  // includes the masks of its children.
  for (Node* node = this; node && (node->subtreeLayers_ & layers) != layers; node = node->parent_)
    node->subtreeLayers_ |= layers;
}

Component* Node::AddComponent(std::string_view typeName) {
  const TypeInfo* type = ComponentTypes::Find(typeName);
  return type ? Attach(type->create()) : nullptr;
}

// Takes ownership; the returned pointer is a view. node_ and type_ are set before the engine hears
// of the component. A type that is not registered leaves type_ null, and SendEvent passes over it.
Component* Node::Attach(std::unique_ptr<Component> component) {
  Component* added = component.get();
  added->node_ = this;
  added->type_ = ComponentTypes::Find(typeid(*added));
  components_.push_back(std::move(component));
  if (activeInHierarchy_ && Engine::Exists()) Engine::Get().OnAttached(*added);
  return added;
}

bool Node::SendEvent(std::string_view name, int argument, bool hasArgument) {
  bool handled = false;
  // NOLINTNEXTLINE(modernize-loop-convert): handlers may add components
  for (size_t i = 0; i < components_.size(); ++i) {
    // The pointer stays valid if a handler adds components: the vector may move its unique_ptrs,
    // but not the objects. The size is read again each round, so an added component gets the event
    // too.
    Component* component = components_[i].get();
    if (component->DestroyPending() || !component->type_) continue;
    if (const EventInfo* event = component->type_->FindEvent(name)) {
      // Set before the call: the result says that a handler was found, not how it ended.
      handled = true;
      Engine::Get().Guard(component, name, [&] { event->call(*component, argument, hasArgument); });
    }
  }
  return handled;
}

}  // namespace holdout
