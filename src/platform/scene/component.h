#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "scene/object.h"
#include "scene/ref.h"

namespace holdout {

class Node;
class Routine;
class Collider;
struct Contact;
struct TypeInfo;

/// Names one running routine, so that it can be stopped.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

/// Behaviour carried by a node. The engine calls the virtual steps below in the order of the frame;
/// every step that throws is caught, logged with the node's path, counted and skipped.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node& GetNode() const { return *node_; }
  Ref<Node> NodeRef() const;
  /// The registered type, or null for a component that was never registered.
  const TypeInfo* Type() const { return type_; }
  std::string_view TypeName() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and on a node that is shown.
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  /// Starts a routine owned by this component: it runs up to its first wait now, and stops when the
  /// component's node is hidden or the component destroyed.
  RoutineId StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(RoutineId id);
  /// Stops every routine started under that name.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// Calls the named method (a declared event) once after `seconds` of scaled time.
  void Invoke(std::string name, float seconds);
  void CancelInvoke(std::string_view name = {});

 protected:
  friend class Engine;
  friend class Node;
  friend class ComponentTypes;  // reads which steps a type overrides
  friend class PhysicsWorld;    // delivers contacts and triggers

  /// Creation: inside the call that adds, clones or first shows the component.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// The first frame: before any frame step of that frame, parents before children.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  /// Immediate-mode interface drawing, once a drawn frame.
  virtual void OnGui() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Contacts after the solver's step, at the collider's node and at its body's node.
  virtual void OnContactEnter(const Contact&) {}
  virtual void OnContactExit(const Contact&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  /// The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool) {}

 private:
  Node* node_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool startedRoutine_ = false;  // spares stopping routines of those that never had one
  uint64_t order_ = 0;           // creation order: the order of every phase
};

}  // namespace holdout
