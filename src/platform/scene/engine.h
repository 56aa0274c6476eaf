#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/clock.h"
#include "scene/node.h"
#include "scene/routine.h"

namespace holdout {

class Engine;

/// One loaded scene: its index in the build's list and its root nodes.
class Scene {
 public:
  int Index() const { return index_; }
  const std::string& Name() const { return name_; }
  const std::vector<Node*>& Roots() const { return roots_; }

 private:
  friend class Engine;
  friend class Node;
  void AddRoot(Node& node);
  void RemoveRoot(Node& node);

  int index_ = -1;
  std::string name_;
  std::vector<Node*> roots_;
};

/// A part of the engine that the frame loop drives: physics, animation, drawing, sound, input.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// First in the frame: read devices or the script of a headless run.
  virtual void BeginFrame() {}
  /// Pointer events, before any step of the frame.
  virtual void PointerEvents() {}
  /// One physics step of `dt` scaled seconds, after the components' fixed steps.
  virtual void FixedStep(float /*dt*/) {}
  /// Animation with its events, after the routines.
  virtual void Animate(float /*dt*/) {}
  /// Drawing, after the late steps.
  virtual void Draw() {}
  /// After destruction, last in the frame.
  virtual void EndFrame() {}
};

/// Builds a scene's roots from its content; set by the resource layer.
using SceneBuilder = std::function<bool(std::string_view path, Scene& scene)>;
/// The scene tree and the frame loop. There is one at a time; game code reaches it through
/// Engine::Get() or the free functions below.
class Engine {
 public:
  struct Options {
    std::unique_ptr<ClockSource> clock;  // the real clock when empty
    std::vector<std::string> scenes;     // resource path of each scene, by index
  };

  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();

  ClockSource& Clock() { return *clock_; }
  void AddSystem(EngineSystem& system);
  void RemoveSystem(EngineSystem& system);
  void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }

  /// Runs one whole frame of every phase.
  void Frame();
  /// Frames run so far.
  uint64_t FrameCount() const;
  /// Asks the host to stop after this frame; a non-zero code tells the program's caller why.
  void Quit(int exitCode = 0) {
    quitRequested_ = true;
    exitCode_ = exitCode;
  }
  bool QuitRequested() const { return quitRequested_; }
  int ExitCode() const { return exitCode_; }
  /// The application went to the background or came back; components hear it before the next frame.
  void SetApplicationPaused(bool paused);

  // Nodes.
  /// A new node in the active scene, or under `parent`.
  Node* CreateNode(std::string name, Node* parent = nullptr);
  /// A node outside every scene: its components wake only once it is cloned into one. Templates use it.
  Node* CreateDetached(std::string name);
  /// A copy of the tree under `original`, with declared fields copied and inner handles remapped; its
  /// components wake inside the call.
  Node* Instantiate(const Node& original, Node* parent = nullptr);
  Node* Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent = nullptr);
  /// Copies of several trees at once, so that handles between them are remapped too (a scene's roots).
  std::vector<Node*> InstantiateAll(const std::vector<const Node*>& originals, Node* parent = nullptr,
                                    bool wake = true);
  /// Destroys at the end of the frame, or after `delay` scaled seconds; the object answers until then.
  void Destroy(Object* object, float delay = 0);
  /// Destroys now: handles empty at once, memory is freed between frames.
  void DestroyImmediate(Object* object);

  // Scenes.
  Scene& ActiveScene() { return *active_; }
  /// Where nodes that survive scene loads live.
  Scene& PersistentScene() { return persistent_; }
  void DontDestroyOnLoad(Node& node);
  int SceneCount() const { return static_cast<int>(sceneList_.size()); }
  /// Replaces the active scene at the end of the frame.
  void LoadScene(int index);
  /// Builds the scene over the next frames; it replaces the active one once activation is allowed.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
  /// Every root of the loaded scenes, the active scene's first.
  std::vector<Node*> AllRoots() const;
  /// The first node of that name among the loaded scenes' roots, shown ones only.
  Node* FindRoot(std::string_view name) const;
  /// The first shown and enabled component of type T in the loaded scenes.
  template <class T>
  T* FindComponent() const {
    for (Node* root : AllRoots())
      if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
  }

  /// Components in creation order; the loop's order. Entries may be null between frames.
  const std::vector<Component*>& LiveComponents() const { return live_; }

  // Used by nodes, components and routines.
  void OnAttached(Component& component);
  void OnActiveChanged(Node& node);
  void OnEnabledChanged(Component& component);
  RoutineId StartRoutine(Component& owner, Routine routine, std::string name);
  void StopRoutine(Component& owner, RoutineId id);
  void StopRoutines(Component& owner, std::string_view name);
  void StopAllRoutines(Component& owner);
  void Invoke(Component& owner, std::string name, float seconds);
  void CancelInvoke(Component& owner, std::string_view name);
  /// Runs a callback under the loop's net: a throw is logged with the node's path and counted.
  void Guard(const Component* component, std::string_view step, const std::function<void()>& call);

 private:
  struct Impl;
  struct RoutineEntry;

  Node* Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent, bool place);
  void ForEachLive(const std::function<void(Component&)>& step);
  void RunPhase(int list, void (Component::*step)(), std::string_view name);
  static void ReportFault(const Component* component, std::string_view step, const std::exception& error);
  void RunPendingStarts();
  void WakeTree(Node& root);
  void Wake(Component& component);
  void Sleep(Component& component);
  void RunDestruction();
  void SwapSceneIfDue();
  void FreeBetweenFrames();
  void Resume(RoutineEntry& entry);
  void ResumeRoutines(bool endOfFrame);
  void Stop(RoutineEntry& entry);
  void RunInvocations();

  std::unique_ptr<Impl> impl_;
  std::unique_ptr<ClockSource> clock_;
  std::vector<std::string> sceneList_;
  SceneBuilder sceneBuilder_;
  Scene persistent_;
  Scene* active_ = nullptr;
  std::vector<Component*> live_;
  bool quitRequested_ = false;
  int exitCode_ = 0;
};

// The handful of calls that game code makes everywhere.
inline void Destroy(Object* object, float delay = 0) { Engine::Get().Destroy(object, delay); }
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
  Engine::Get().Destroy(ref.Get(), delay);
}
inline Node* Instantiate(const Node& original, Node* parent = nullptr) {
  return Engine::Get().Instantiate(original, parent);
}

}  // namespace holdout
