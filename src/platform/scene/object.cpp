/*
 * Gives each object a slot and that slot's current generation; destruction raises the generation,
 * which empties old handles, and only then frees the slot for reuse.
 */
#include "scene/object.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

#include <vector>

#include "scene/ref.h"

namespace holdout {

Object::Object() { ObjectTable::Register(*this); }

Object::~Object() {
  if (Alive()) ObjectTable::Retire(*this);
  ObjectTable::Release(slot_);
}

void ObjectTable::Register(Object& object) {
  auto& generations = generations_;
  auto& free = freeSlots_;
  if (free.empty()) {
    object.slot_ = static_cast<uint32_t>(generations.size());
    generations.push_back(1);
  } else {
    object.slot_ = free.back();
    free.pop_back();
  }
  object.generation_ = generations[object.slot_];
}

void ObjectTable::Retire(Object& object) {
  // A second call does nothing: generation 1 becomes 2 once, and the object's stored 1 no longer
  // matches.
  if (object.Alive()) ++generations_[object.slot_];
}

void ObjectTable::Release(uint32_t slot) {
  if (slot != 0) freeSlots_.push_back(slot);
}

void ThrowMissingReference(const char* type) {
  int status = 0;
  // The demangled buffer comes from malloc, hence free as deleter; on failure it is null.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type, nullptr, nullptr, &status), &std::free);
  throw MissingReference(fmt::format("followed an empty handle to {}", readable ? readable.get() : type));
}

}  // namespace holdout
