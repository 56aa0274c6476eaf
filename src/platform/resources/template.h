#pragma once

#include <string>

#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class Node;
class Scene;

/// A parsed template: a detached tree of nodes with their components set from content. It is parsed
/// once; every instance is a cheap clone with names kept and inner handles remapped.
class Template {
 public:
  Template(std::string path, Node& prototype);
  /// Destroys the prototype, unless the engine that held it has already gone.
  ~Template();
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& Path() const { return path_; }
  /// The parsed tree; it lives outside every scene and is never woken.
  Node& Prototype() const { return *prototype_; }
  /// A live copy under `parent`, or in the active scene; null, with a fault, once the prototype is gone.
  Node* Instantiate(Node* parent = nullptr) const;
  Node* Instantiate(Vec3 position, Quat rotation, Node* parent = nullptr) const;

 private:
  Node* Gone() const;

  std::string path_;
  Node* prototype_ = nullptr;
  Ref<Node> handle_;  // empties when an engine's end took the prototype with it
};

}  // namespace holdout
