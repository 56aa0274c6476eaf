#include "scene/object.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

#include <vector>

#include "scene/ref.h"

namespace holdout {
namespace {

// Slot 0 is never handed out, so a zeroed handle can never match a live object.
std::vector<uint32_t>& Generations() {
  static std::vector<uint32_t> generations{1};
  return generations;
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> slots;
  return slots;
}

}  // namespace

Object::Object() { ObjectTable::Register(*this); }

Object::~Object() {
  if (Alive()) ObjectTable::Retire(*this);
  ObjectTable::Release(slot_);
}

bool Object::Alive() const { return ObjectTable::Generation(slot_) == generation_; }

uint32_t ObjectTable::Generation(uint32_t slot) {
  const auto& generations = Generations();
  return slot < generations.size() ? generations[slot] : 0;
}

void ObjectTable::Register(Object& object) {
  auto& generations = Generations();
  auto& free = FreeSlots();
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
  if (object.Alive()) ++Generations()[object.slot_];
}

void ObjectTable::Release(uint32_t slot) {
  if (slot != 0) FreeSlots().push_back(slot);
}

void ThrowMissingReference(const char* type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type, nullptr, nullptr, &status), &std::free);
  throw MissingReference(fmt::format("followed an empty handle to {}", readable ? readable.get() : type));
}

}  // namespace holdout
