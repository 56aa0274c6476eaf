#pragma once

#include <cstdint>
#include <vector>

namespace holdout {

/// Anything a handle can point at: nodes and components. Each object owns a slot whose generation
/// changes when the object is destroyed, so handles to it read as empty from then on.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// False once destruction has taken effect (at the end of the frame, or at once when immediate).
  inline bool Alive() const;
  /// Set by Destroy while the object still answers until the end of the frame.
  bool DestroyPending() const { return destroyPending_; }

  uint32_t Slot() const { return slot_; }
  uint32_t Generation() const { return generation_; }

 private:
  friend class Engine;
  friend class ObjectTable;

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  bool destroyPending_ = false;
};

/// The generation table behind every handle. One for the process; the main thread alone touches it.
class ObjectTable {
 public:
  static uint32_t Generation(uint32_t slot) { return slot < generations_.size() ? generations_[slot] : 0; }
  /// Makes every handle to the object read as empty. Its slot is reused only after Release.
  static void Retire(Object& object);
  /// Gives the slot back; called when the object's memory is freed.
  static void Release(uint32_t slot);

 private:
  friend class Object;
  static void Register(Object& object);

  // Slot 0 is never handed out, so a zeroed handle can never match a live object.
  static inline std::vector<uint32_t> generations_{1};
  static inline std::vector<uint32_t> freeSlots_;
};

bool Object::Alive() const { return ObjectTable::Generation(slot_) == generation_; }

}  // namespace holdout
