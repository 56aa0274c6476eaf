/*
 * Runs the life of the scene tree: nodes and their components are created, cloned, woken and
 * destroyed here, and Frame steps them in a fixed order. A component enters through Wake, which
 * puts it in the lists that the phases walk and queues its Start. Callbacks may create or destroy
 * objects in the middle of a phase, so the phase loops go by index and removal is staged: handles
 * empty first, memory waits in the graveyard, and FreeBetweenFrames releases it once the phases
 * are over. Routines and delayed calls are likewise marked as spent in place and erased at the end
 * of the frame. One engine exists at a time, held in `current`.
 */
#include "scene/engine.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "scene/log.h"
#include "scene/routine_state.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

Engine* current = nullptr;
constexpr int kMaxStepsPerFrame = 8;  // past this the game slows down rather than spiral

}  // namespace

// Owns one coroutine from StartRoutine until Finish. The coroutine's promise points at `state`, so
// an entry must keep its address; that is why the engine holds entries by unique_ptr and not by
// value in the vector.
struct Engine::RoutineEntry {
  Ref<Component> owner;
  RoutineId id;
  std::string name;
  Routine::Handle top;
  detail::RoutineState state;

  bool Finished() const { return !top; }
  // Clearing `top` makes a second call harmless and is also what Finished reads. The entry itself
  // stays in the list until FreeBetweenFrames, so indexes held by ResumeRoutines remain valid.
  void Finish() {
    if (top) top.destroy();
    top = {};
  }
};

namespace {

// An empty owner marks a call as spent or cancelled, and also covers an owner that was destroyed
// while the call waited.
struct Invocation {
  Ref<Component> owner;
  std::string name;
  double due = 0;
};

struct DelayedDestroy {
  Ref<Object> object;
  double due = 0;
};

// Carries no loading work of its own: Advance only lifts the progress to 0.9, the threshold
// SwapSceneIfDue tests, and the scene is built in one go during the swap.
class SceneLoad final : public AsyncOperation {
 public:
  explicit SceneLoad(int index) : index(index) {}
  void Advance() { progress_ = 0.9f; }
  void Complete() {
    progress_ = 1;
    done_ = true;
  }
  int index = 0;
};

// Lists a parent before its children. Callers walk the resulting snapshot rather than the live
// tree, because the callbacks they run may reparent, add or destroy nodes.
void PreOrder(Node& node, std::vector<Node*>& out) {
  out.push_back(&node);
  for (Node* child : node.Children()) PreOrder(*child, out);
}

int Depth(const Node& node) {
  int depth = 0;
  for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) ++depth;
  return depth;
}

}  // namespace

// The lists of the frame steps, one bit of FramePhase each.
enum PhaseList { kFixedList = 0, kUpdateList = 1, kLateList = 2, kGuiList = 3, kPhaseLists = 4 };

// `nodes` is the sole owner of nodes in use; scenes, parents and children refer to them by raw
// pointer. Components are owned by their node, and the phase lists and live_ only point at them.
struct Engine::Impl {
  std::vector<Component*> phaseLists[kPhaseLists];  // in creation order, like live_
  std::vector<std::unique_ptr<Node>> nodes;
  std::vector<std::unique_ptr<Object>> graveyard;  // retired, freed between frames
  std::vector<Ref<Component>> pendingStarts;
  std::vector<Ref<Object>> pendingDestroys;
  std::vector<DelayedDestroy> delayedDestroys;
  std::vector<std::unique_ptr<RoutineEntry>> routines;
  std::vector<Invocation> invocations;
  std::vector<EngineSystem*> systems;
  std::vector<std::unique_ptr<Scene>> scenes;  // the active one; a list so a load can build beside it
  std::shared_ptr<SceneLoad> pendingLoad;
  std::vector<bool> pauseChanges;
  uint64_t nextOrder = 1;
  uint64_t nextRoutine = 1;
  double fixedAccumulator = 0;
  double lastClock = 0;
  double startClock = 0;

  void Store(std::unique_ptr<Node> node) {
    node->storeIndex_ = nodes.size();
    nodes.push_back(std::move(node));
  }
  // Removes in constant time by moving the last node into the gap. With five nodes, taking out
  // index 1 moves the node at 4 to 1 and rewrites its storeIndex_ to 1, so the order of `nodes`
  // carries no meaning.
  std::unique_ptr<Node> Unstore(Node& node) {
    const size_t index = node.storeIndex_;
    std::unique_ptr<Node> owned = std::move(nodes[index]);
    // The last node needs no filling. Without this test its slot, already emptied by the move
    // above, would be dereferenced for storeIndex_.
    if (index + 1 != nodes.size()) {
      nodes[index] = std::move(nodes.back());
      nodes[index]->storeIndex_ = index;
    }
    nodes.pop_back();
    return owned;
  }
};

// Scene -------------------------------------------------------------------------------------------

void Scene::AddRoot(Node& node) { roots_.push_back(&node); }

void Scene::RemoveRoot(Node& node) { std::erase(roots_, &node); }

// Engine ------------------------------------------------------------------------------------------

Engine::Engine(Options options)
    : impl_(std::make_unique<Impl>()),
      clock_(options.clock ? std::move(options.clock) : MakeRealClock()),
      sceneList_(std::move(options.scenes)) {
  // Throwing here leaves `current` with the first engine, since the destructor does not run for an
  // object whose constructor failed.
  if (current) throw std::logic_error("only one engine at a time");
  current = this;
  impl_->scenes.push_back(std::make_unique<Scene>());
  active_ = impl_->scenes.back().get();
  active_->name_ = "Untitled";
  persistent_.name_ = "DontDestroyOnLoad";
  impl_->lastClock = impl_->startClock = clock_->Now();
  Time::delta_ = Time::unscaledDelta_ = 0;
  Time::time_ = Time::unscaledTime_ = 0;
  Time::timeScale_ = 1;
  Time::frame_ = 0;
  Time::realStart_ = impl_->startClock;
}

Engine::~Engine() {
  for (Scene* scene : {active_, &persistent_}) {
    // A copy, because DestroyImmediate takes each root out of the scene's own list while this loop
    // runs.
    const std::vector<Node*> roots = scene->Roots();
    for (Node* root : roots) DestroyImmediate(root);
  }
  // Coroutine frames go before the graveyard is emptied, so locals in them are destroyed while the
  // memory of retired components still exists. `current` is cleared last, which lets OnDestroy and
  // destructors still reach the engine.
  for (auto& entry : impl_->routines) entry->Finish();
  while (!impl_->graveyard.empty()) std::exchange(impl_->graveyard, {}).clear();
  impl_->nodes.clear();  // detached trees that nobody destroyed
  current = nullptr;
}

Engine& Engine::Get() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::AddSystem(EngineSystem& system) { impl_->systems.push_back(&system); }
void Engine::RemoveSystem(EngineSystem& system) { std::erase(impl_->systems, &system); }
uint64_t Engine::FrameCount() const { return Time::frame_; }
// Queued rather than delivered, so a pause and a resume between two frames both reach the
// components, in that order.
void Engine::SetApplicationPaused(bool paused) { impl_->pauseChanges.push_back(paused); }

void Engine::Guard(const Component* component, std::string_view step, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportFault(component, step, error);
  }
}

void Engine::ReportFault(const Component* component, std::string_view step, const std::exception& error) {
  const std::string where =
      component ? fmt::format("{} on {}", component->TypeName(), component->GetNode().Path()) : "engine";
  Log::Fault(fmt::format("{} in {}: {}", where, step, error.what()));
}

// The frame ---------------------------------------------------------------------------------------

void Engine::Frame() {
  Impl& impl = *impl_;
  const double now = clock_->Now();
  // A long stall counts as kMaxFrame at most. lastClock still moves to the true time, so the
  // excess is dropped and not carried into later frames.
  Time::unscaledDelta_ =
      static_cast<float>(std::min(now - impl.lastClock, static_cast<double>(Time::kMaxFrame)));
  impl.lastClock = now;
  // With a time scale of 0 the delta is 0: no fixed time builds up and scaled waits stand still,
  // but Update, LateUpdate and the unscaled clock go on.
  Time::delta_ = Time::unscaledDelta_ * Time::timeScale_;
  Time::time_ += Time::delta_;
  Time::unscaledTime_ += Time::unscaledDelta_;
  ++Time::frame_;
  if (impl.pendingLoad) impl.pendingLoad->Advance();

  for (EngineSystem* system : impl.systems) system->BeginFrame();
  // The queue is taken out first, so a change requested by one of these callbacks waits for the
  // next frame.
  for (const bool paused : std::exchange(impl.pauseChanges, {}))
    ForEachLive(
        [&](Component& c) { Guard(&c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
  for (EngineSystem* system : impl.systems) system->PointerEvents();

  RunPendingStarts();
  impl.fixedAccumulator += Time::delta_;
  for (int steps = 0; impl.fixedAccumulator >= Time::kFixedStep; ++steps) {
    impl.fixedAccumulator -= Time::kFixedStep;
    // Caps the catch-up at eight steps. With a backlog of 9.5 steps, eight run, the ninth pass
    // ends here, and the remaining 1.5 steps are thrown away instead of adding to the next frame's
    // load.
    if (steps == kMaxStepsPerFrame) {
      impl.fixedAccumulator = 0;
      break;
    }
    RunPhase(kFixedList, &Component::FixedUpdate, "FixedUpdate");
    for (EngineSystem* system : impl.systems) system->FixedStep(Time::kFixedStep);
    // Components created in a fixed step get their Start before the next fixed step or Update
    // reaches them.
    RunPendingStarts();
  }

  RunPendingStarts();
  RunPhase(kUpdateList, &Component::Update, "Update");
  ResumeRoutines(false);
  RunInvocations();
  for (EngineSystem* system : impl.systems) system->Animate(Time::delta_);
  RunPhase(kLateList, &Component::LateUpdate, "LateUpdate");
  RunPhase(kGuiList, &Component::OnGui, "OnGui");
  for (EngineSystem* system : impl.systems) system->Draw();
  // Routines waiting for the end of the frame run after drawing but before destruction, so objects
  // marked for destruction in this frame still answer to them.
  ResumeRoutines(true);
  RunDestruction();
  SwapSceneIfDue();
  for (EngineSystem* system : impl.systems) system->EndFrame();
  FreeBetweenFrames();
}

void Engine::RunPhase(int list, void (Component::*step)(), std::string_view name) {
  // The hot path of the loop: no std::function, and only components whose type has this step.
  const std::vector<Component*>& components = impl_->phaseLists[list];
  // The size is fixed up front: components woken during the phase are appended and left for the
  // next run of it. Entries are removed only in FreeBetweenFrames, so the index stays in range
  // even if the vector grows and moves.
  const size_t count = components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = components[i];
    // Tested per component at the moment of its turn, since an earlier component in the same phase
    // may have destroyed, disabled or hidden this one.
    if (!component->Alive() || !component->started_ || !component->enabled_ ||
        !component->node_->activeInHierarchy_)
      continue;
    try {
      (component->*step)();
    } catch (const std::exception& error) {
      ReportFault(component, name, error);
    }
  }
}

void Engine::ForEachLive(const std::function<void(Component&)>& step) {
  // Components made during the phase are not started yet, so they wait for the next frame.
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = live_[i];
    if (component && component->Alive() && component->started_ && component->IsActiveAndEnabled())
      step(*component);
  }
}

void Engine::RunPendingStarts() {
  // Repeats until nothing is queued, because a Start may add components whose own Start is then
  // due in the same call.
  while (!impl_->pendingStarts.empty()) {
    std::vector<Ref<Component>> pending = std::exchange(impl_->pendingStarts, {});
    std::erase_if(pending, [](const Ref<Component>& c) { return !c; });
    std::vector<std::pair<int, Component*>> ordered;
    ordered.reserve(pending.size());
    for (const auto& component : pending) ordered.emplace_back(Depth(component->GetNode()), component.Get());
    // Stable, so components at equal depth keep the order in which they were queued. Depths 2, 0,
    // 1, 0 become 0, 0, 1, 2, with the two roots' components in their former order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : ordered) {
      Component* component = entry.second;
      // An earlier Start may have changed this component. One that is now hidden or disabled is
      // dropped from the queue, and Wake queues it again when it is next enabled. The started_
      // test also absorbs duplicates left by enabling, disabling and enabling before the first
      // frame.
      if (!component->Alive() || component->started_ || !component->IsActiveAndEnabled()) continue;
      // Set before the call, so a Start that throws is not tried again.
      component->started_ = true;
      Guard(component, "Start", [&] { component->Start(); });
    }
  }
}

// Lifetime ----------------------------------------------------------------------------------------

Node* Engine::CreateNode(std::string name, Node* parent) {
  auto node = std::make_unique<Node>(std::move(name));
  Node* created = node.get();
  impl_->Store(std::move(node));
  created->scene_ = parent ? parent->scene_ : active_;
  if (parent) {
    created->parent_ = parent;
    parent->children_.push_back(created);
    parent->AddSubtreeLayers(created->subtreeLayers_);
  } else {
    active_->AddRoot(*created);
  }
  created->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
  return created;
}

// Joins no scene's root list, so a scene swap leaves it alone; unless destroyed earlier, it is
// freed with `nodes` when the engine ends.
Node* Engine::CreateDetached(std::string name) {
  auto node = std::make_unique<Node>(std::move(name));
  Node* created = node.get();
  impl_->Store(std::move(node));
  return created;
}

Node* Engine::Instantiate(const Node& original, Node* parent) {
  return Instantiate(original, original.LocalPosition(), original.LocalRotation(), parent, false);
}

Node* Engine::Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent) {
  return Instantiate(original, position, rotation, parent, true);
}

Node* Engine::Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent, bool place) {
  // Waking is held back until the clone has its position and rotation, so that Awake already sees
  // the final placement.
  const std::vector<Node*> clones = InstantiateAll({&original}, parent, false);
  Node* clone = clones.front();
  if (place) {
    clone->SetPosition(position);
    clone->SetRotation(rotation);
  }
  WakeTree(*clone);
  return clone;
}

// Works in passes that must stay in this order: copy every tree and record each original with its
// copy in `map`, then copy fields, then attach to the scene, then wake. Fields copied earlier
// could refer to a node that has no copy yet, for instance one in a later tree.
std::vector<Node*> Engine::InstantiateAll(const std::vector<const Node*>& originals, Node* parent,
                                          bool wake) {
  CloneMap map;
  std::vector<std::pair<Component*, const Component*>> copies;
  std::vector<Node*> clones;
  std::function<Node*(const Node&, Node*)> copyTree = [&](const Node& from, Node* under) {
    auto node = std::make_unique<Node>(from.name_);
    Node* to = node.get();
    impl_->Store(std::move(node));
    to->tag_ = from.tag_;
    to->layer_ = from.layer_;
    to->activeSelf_ = from.activeSelf_;
    to->localPosition_ = from.localPosition_;
    to->localRotation_ = from.localRotation_;
    to->localScale_ = from.localScale_;
    to->parent_ = under;
    to->subtreeLayers_ = from.subtreeLayers_;
    to->MarkTransformDirty();
    if (under) {
      under->children_.push_back(to);
      under->AddSubtreeLayers(to->subtreeLayers_);
    }
    map.Add(from, *to);
    for (const auto& component : from.components_) {
      if (component->DestroyPending()) continue;
      if (!component->type_) {
        Log::Fault(fmt::format("{}: a component of an unregistered type cannot be cloned", from.Path()));
        continue;
      }
      std::unique_ptr<Component> copy = component->type_->create();
      // awoken_, started_ and order_ are not taken over, so the copy goes through Awake and Start
      // as a new component even if the original has long been running.
      copy->node_ = to;
      copy->type_ = component->type_;
      copy->enabled_ = component->enabled_;
      map.Add(*component, *copy);
      copies.emplace_back(copy.get(), component.get());
      to->components_.push_back(std::move(copy));
    }
    for (const Node* child : from.children_) copyTree(*child, to);
    return to;
  };
  clones.reserve(originals.size());
  for (const Node* original : originals) clones.push_back(copyTree(*original, nullptr));
  for (const auto& [to, from] : copies)
    for (const FieldInfo& field : from->type_->fields) field.copy(*to, *from, map);

  for (Node* clone : clones) {
    clone->scene_ = parent ? parent->scene_ : active_;
    std::vector<Node*> tree;
    PreOrder(*clone, tree);
    for (Node* node : tree) node->scene_ = clone->scene_;
    if (parent) {
      clone->parent_ = parent;
      parent->children_.push_back(clone);
    } else {
      clone->scene_->AddRoot(*clone);
    }
    clone->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    clone->MarkTransformDirty();
  }
  // Waits until all clones are attached, so an Awake in the first tree can already find the
  // others.
  if (wake)
    for (Node* clone : clones) WakeTree(*clone);
  return clones;
}

void Engine::WakeTree(Node& root) {
  std::vector<Node*> tree;
  PreOrder(root, tree);
  for (Node* node : tree) {
    // Rechecked for each node, as an Awake further up the tree may have destroyed or hidden it.
    if (!node->Alive() || !node->activeInHierarchy_) continue;
    // NOLINTNEXTLINE(modernize-loop-convert): Awake may add components
    for (size_t i = 0; i < node->components_.size(); ++i) Wake(*node->components_[i]);
  }
}

// May be called repeatedly. awoken_ lets Awake run once in a component's life, while enableCalled_
// pairs OnEnable with OnDisable. A disabled component still gets its Awake, but no OnEnable and no
// place in the Start queue.
void Engine::Wake(Component& component) {
  if (!component.Alive() || component.DestroyPending()) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    component.order_ = impl_->nextOrder++;
    live_.push_back(&component);
    // Bit n selects list n: a mask of 6 (binary 110) enters the Update and LateUpdate lists. A
    // component without a registered type joins all the lists.
    const uint8_t phases = component.type_ ? component.type_->phases : kAllFramePhases;
    for (int list = 0; list < kPhaseLists; ++list)
      if (phases & (1 << list)) impl_->phaseLists[list].push_back(&component);
    Guard(&component, "Awake", [&] { component.Awake(); });
  }
  // Asked afresh because Awake may have destroyed, disabled or hidden the component, or already
  // enabled it through a nested call.
  if (component.Alive() && component.enabled_ && !component.enableCalled_ &&
      component.node_->activeInHierarchy_) {
    component.enableCalled_ = true;
    Guard(&component, "OnEnable", [&] { component.OnEnable(); });
    if (!component.started_) impl_->pendingStarts.emplace_back(&component);
  }
}

// Used for hiding and destroying. Routines are stopped before the enableCalled_ test, because a
// disabled component may still have some running.
void Engine::Sleep(Component& component) {
  StopAllRoutines(component);
  if (!component.enableCalled_) return;
  component.enableCalled_ = false;
  Guard(&component, "OnDisable", [&] { component.OnDisable(); });
}

void Engine::OnAttached(Component& component) { Wake(component); }

void Engine::OnActiveChanged(Node& node) {
  std::vector<Node*> tree;
  PreOrder(node, tree);
  if (node.activeInHierarchy_) {
    WakeTree(node);
  } else {
    for (Node* each : tree)
      // NOLINTNEXTLINE(modernize-loop-convert): OnDisable may add components
      for (size_t i = 0; i < each->components_.size(); ++i) Sleep(*each->components_[i]);
  }
}

// Disabling alone calls OnDisable but leaves the component's routines running, unlike Sleep.
void Engine::OnEnabledChanged(Component& component) {
  if (component.enabled_)
    Wake(component);
  else if (component.enableCalled_) {
    component.enableCalled_ = false;
    Guard(&component, "OnDisable", [&] { component.OnDisable(); });
  }
}

void Engine::Destroy(Object* object, float delay) {
  if (!object || !object->Alive() || object->destroyPending_) return;
  // A delayed request leaves destroyPending_ unset, so the object can still be destroyed sooner by
  // another call. The stored handle is then empty and the later request does nothing.
  if (delay > 0) {
    impl_->delayedDestroys.push_back({Ref<Object>(object), Time::TimeSinceStart() + delay});
    return;
  }
  object->destroyPending_ = true;
  impl_->pendingDestroys.emplace_back(object);
}

// The whole tree gets OnDisable, then the whole tree gets OnDestroy, and only then are handles
// emptied, so these callbacks can still reach other nodes of the tree. Components that never awoke
// get no OnDestroy.
void Engine::DestroyImmediate(Object* object) {
  if (!object || !object->Alive()) return;
  if (auto* node = dynamic_cast<Node*>(object)) {
    std::vector<Node*> tree;
    PreOrder(*node, tree);
    for (Node* each : tree)
      // NOLINTNEXTLINE(modernize-loop-convert): OnDisable may add components
      for (size_t i = 0; i < each->components_.size(); ++i) Sleep(*each->components_[i]);
    for (Node* each : tree)
      // NOLINTNEXTLINE(modernize-loop-convert): OnDestroy may add components
      for (size_t i = 0; i < each->components_.size(); ++i) {
        Component& component = *each->components_[i];
        if (component.awoken_ && component.Alive())
          Guard(&component, "OnDestroy", [&] { component.OnDestroy(); });
      }
    if (!node->Alive()) return;  // an OnDestroy destroyed it first
    node->DetachFromParent();
    for (Node* each : tree) {
      for (auto& component : each->components_) ObjectTable::Retire(*component);
      ObjectTable::Retire(*each);
      // Ownership moves to the graveyard instead of ending here: the caller may be a method of one
      // of these components, and live_ and the phase lists still point at them.
      impl_->graveyard.push_back(impl_->Unstore(*each));
    }
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    Sleep(*component);
    if (component->awoken_) Guard(component, "OnDestroy", [&] { component->OnDestroy(); });
    if (!component->Alive()) return;
    ObjectTable::Retire(*component);
    auto& owned = component->node_->components_;
    const auto found =
        std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == component; });
    if (found != owned.end()) {
      impl_->graveyard.push_back(std::move(*found));
      owned.erase(found);
    }
  }
}

void Engine::RunDestruction() {
  Impl& impl = *impl_;
  const double now = Time::TimeSinceStart();
  for (size_t i = 0; i < impl.delayedDestroys.size();) {
    if (impl.delayedDestroys[i].due <= now) {
      // With no delay given this only queues the object; the loop below destroys it in the same
      // pass.
      Destroy(impl.delayedDestroys[i].object.Get());
      impl.delayedDestroys.erase(impl.delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // Taken in batches until none is left, so whatever an OnDestroy asks to destroy also goes in
  // this frame.
  while (!impl.pendingDestroys.empty())
    for (const Ref<Object>& object : std::exchange(impl.pendingDestroys, {})) DestroyImmediate(object.Get());
}

void Engine::FreeBetweenFrames() {
  // The pointer lists are purged before the graveyard is emptied, since Alive reads the object
  // itself.
  std::erase_if(live_, [](Component* c) { return !c->Alive(); });
  for (auto& list : impl_->phaseLists) std::erase_if(list, [](Component* c) { return !c->Alive(); });
  // Freeing may retire more objects (a template's prototype), which land in a fresh graveyard.
  while (!impl_->graveyard.empty()) std::exchange(impl_->graveyard, {}).clear();
  std::erase_if(impl_->routines, [](const auto& entry) { return entry->Finished(); });
  std::erase_if(impl_->invocations, [](const Invocation& invocation) { return !invocation.owner; });
}

// Scenes ------------------------------------------------------------------------------------------

void Engine::DontDestroyOnLoad(Node& node) {
  // The whole tree moves, even when a child was passed. A detached tree has no scene and is left
  // as it is.
  Node* root = node.Root();
  if (root->scene_ == &persistent_ || !root->scene_) return;
  root->scene_->RemoveRoot(*root);
  std::vector<Node*> tree;
  PreOrder(*root, tree);
  for (Node* each : tree) each->scene_ = &persistent_;
  persistent_.AddRoot(*root);
}

void Engine::LoadScene(int index) {
  // The last request wins over one still pending. Advancing at once makes the swap due at the end
  // of the current frame, while LoadSceneAsync waits for the next frame's Advance.
  impl_->pendingLoad = std::make_shared<SceneLoad>(index);
  impl_->pendingLoad->Advance();
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int index) {
  impl_->pendingLoad = std::make_shared<SceneLoad>(index);
  return impl_->pendingLoad;
}

void Engine::SwapSceneIfDue() {
  std::shared_ptr<SceneLoad> load = impl_->pendingLoad;
  if (!load || load->Progress() < 0.9f || !load->AllowActivation()) return;
  // Cleared before any callback runs, so a load requested by an OnDestroy or by the scene builder
  // is kept for a later frame.
  impl_->pendingLoad.reset();
  if (load->index < 0 || load->index >= SceneCount()) {
    Log::Fault(fmt::format("there is no scene {}", load->index));
    load->Complete();
    return;
  }
  const std::vector<Node*> roots = active_->Roots();
  for (Node* root : roots) DestroyImmediate(root);
  auto scene = std::make_unique<Scene>();
  scene->index_ = load->index;
  const std::string& path = sceneList_[static_cast<size_t>(load->index)];
  // Keeps what follows the last slash: "levels/intro" gives "intro". With no slash, npos + 1 wraps
  // to 0 and the whole path is the name.
  scene->name_ = path.substr(path.find_last_of('/') + 1);
  impl_->scenes.clear();
  impl_->scenes.push_back(std::move(scene));
  active_ = impl_->scenes.back().get();
  if (!sceneBuilder_ || !sceneBuilder_(path, *active_)) {
    // An empty scene has nothing that could ever move on from it: the run ends, and says why.
    Log::Fault(fmt::format("scene {} did not load", path));
    Quit(1);
  }
  // Marked complete after the build, so code waiting on the operation finds the new scene in
  // place.
  load->Complete();
}

std::vector<Node*> Engine::AllRoots() const {
  std::vector<Node*> roots = active_->Roots();
  roots.insert(roots.end(), persistent_.Roots().begin(), persistent_.Roots().end());
  return roots;
}

Node* Engine::FindRoot(std::string_view name) const {
  for (Node* root : AllRoots())
    if (root->Name() == name && root->ActiveInHierarchy()) return root;
  return nullptr;
}

// Routines and delayed calls ----------------------------------------------------------------------

RoutineId Engine::StartRoutine(Component& owner, Routine routine, std::string name) {
  if (!routine.Valid()) return {};
  // A disabled component may start a routine as long as it has awoken and its node is shown.
  if (!owner.IsActiveAndEnabled() && !(owner.awoken_ && owner.node_->ActiveInHierarchy())) {
    Log::Warning(fmt::format("{} on {}: a routine cannot start while the node is hidden", owner.TypeName(),
                             owner.GetNode().Path()));
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->owner = Ref<Component>(&owner);
  // Numbers start at 1, which leaves 0 for the empty id returned on refusal.
  entry->id = RoutineId{impl_->nextRoutine++};
  entry->name = std::move(name);
  entry->top = routine.Release();
  // Must be linked before the first Resume, which reads the results of the run from this state.
  entry->top.promise().state = &entry->state;
  entry->state.leaf = entry->top;
  RoutineEntry* started = entry.get();
  owner.startedRoutine_ = true;
  impl_->routines.push_back(std::move(entry));
  Resume(*started);
  return started->id;
}

// Resumes the innermost suspended coroutine, not `top`. A running coroutine must not be destroyed,
// so `running` makes Stop leave a request, honoured below after control has returned.
void Engine::Resume(RoutineEntry& entry) {
  entry.state.running = true;
  entry.state.leaf.resume();
  entry.state.running = false;
  if (entry.state.error) {
    const Component* owner = entry.owner.Get();
    try {
      std::rethrow_exception(entry.state.error);
    } catch (const std::exception& error) {
      Log::Fault(fmt::format("{} on {} in routine {}: {}", owner ? owner->TypeName() : "a component",
                             owner ? owner->GetNode().Path() : "?", entry.name, error.what()));
    } catch (...) {
      Log::Fault("a routine threw something that is not an exception");
    }
  }
  if (entry.state.done || entry.state.stopRequested || entry.state.error) entry.Finish();
}

void Engine::ResumeRoutines(bool endOfFrame) {
  const uint64_t frame = Time::frame_;
  // Routines started while this runs wait at least a frame, so a size taken now is enough.
  // NOLINTNEXTLINE(modernize-loop-convert): routines start routines
  for (size_t i = 0; i < impl_->routines.size(); ++i) {
    RoutineEntry& entry = *impl_->routines[i];
    if (entry.Finished()) continue;
    if (!entry.owner) {
      entry.Finish();
      continue;
    }
    const Wait& wait = entry.state.wait;
    // Frame calls this twice, and each wait belongs to one of the two passes. The frame test keeps
    // a wait begun in frame 10 from ending before frame 11.
    if ((wait.kind == Wait::Kind::EndOfFrame) != endOfFrame || wait.frame >= frame) continue;
    bool due = false;
    switch (wait.kind) {
      case Wait::Kind::NextFrame:
      case Wait::Kind::EndOfFrame:
        due = true;
        break;
      case Wait::Kind::ScaledSeconds:
        due = Time::TimeSinceStart() >= wait.until;
        break;
      case Wait::Kind::RealSeconds:
        due = Time::RealtimeSinceStartup() >= wait.until;
        break;
      case Wait::Kind::Until: {
        // A condition that throws leaves `due` false, so the routine stays suspended and is asked
        // again next frame.
        Guard(entry.owner.Get(), "a routine's condition", [&] { due = wait.condition(); });
        break;
      }
      case Wait::Kind::Operation:
        due = !wait.operation || wait.operation->IsDone();
        break;
    }
    if (due) Resume(*impl_->routines[i]);
  }
}

void Engine::StopRoutine(Component& owner, RoutineId id) {
  for (auto& entry : impl_->routines)
    if (entry->id.value == id.value && entry->owner == &owner) Stop(*entry);
}

void Engine::StopRoutines(Component& owner, std::string_view name) {
  for (auto& entry : impl_->routines)
    if (entry->name == name && entry->owner == &owner) Stop(*entry);
}

void Engine::StopAllRoutines(Component& owner) {
  // Sleep comes here for every component it handles; the flag avoids searching all routines for
  // one that never started any.
  if (!owner.startedRoutine_) return;
  for (auto& entry : impl_->routines)
    if (entry->owner == &owner) Stop(*entry);
}

void Engine::Stop(RoutineEntry& entry) {
  if (entry.state.running)
    entry.state.stopRequested = true;  // it is on the stack: end it once it suspends
  else
    entry.Finish();
}

void Engine::Invoke(Component& owner, std::string name, float seconds) {
  impl_->invocations.push_back({Ref<Component>(&owner), std::move(name), Time::TimeSinceStart() + seconds});
}

void Engine::CancelInvoke(Component& owner, std::string_view name) {
  // Only empties the owner, because the caller may be a method run by RunInvocations; erasing here
  // would shift the entries under its index.
  for (Invocation& invocation : impl_->invocations)
    if (invocation.owner == &owner && (name.empty() || invocation.name == name)) invocation.owner = nullptr;
}

void Engine::RunInvocations() {
  const double now = Time::TimeSinceStart();
  // NOLINTNEXTLINE(modernize-loop-convert): invoked methods invoke more
  for (size_t i = 0; i < impl_->invocations.size(); ++i) {
    // A copy, since the invoked method may add invocations and so move the vector's storage.
    Invocation invocation = impl_->invocations[i];
    if (!invocation.owner || invocation.due > now) continue;
    // Marked as spent before the call, so the method can schedule itself again under the same name
    // as a new entry.
    impl_->invocations[i].owner = nullptr;
    Component& owner = *invocation.owner;
    const EventInfo* event = owner.Type() ? owner.Type()->FindEvent(invocation.name) : nullptr;
    if (!event) {
      Log::Fault(fmt::format("{} on {} has no method {} to invoke", owner.TypeName(), owner.GetNode().Path(),
                             invocation.name));
      continue;
    }
    Guard(&owner, invocation.name, [&] { event->call(owner, 0, false); });
  }
}

}  // namespace holdout

namespace holdout {

// Reads the clock directly, so it moves on within a frame and ignores both the time scale and the
// kMaxFrame cap.
double Time::RealtimeSinceStartup() {
  return Engine::Exists() ? Engine::Get().Clock().Now() - realStart_ : 0;
}

}  // namespace holdout
