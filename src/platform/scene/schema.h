#pragma once

// What content may set on a component, and the clip events and named methods it answers.
// Include this only in the .cpp file that defines a component's Describe.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class ContentValue;
class ContentContext;

/// Maps objects of a cloned tree to their copies, so that inner handles point into the copy.
class CloneMap {
 public:
  void Add(const Object& from, Object& to) { map_[&from] = &to; }
  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    T* target = ref.Get();
    if (!target) return ref;
    const auto found = map_.find(target);
    return found == map_.end() ? ref : Ref<T>(static_cast<T*>(found->second));
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

/// How one type of field is read from content and copied onto a clone. Specialised for each type
/// that content can set (numbers, texts, vectors, colours, enumerations, handles, assets, lists).
template <class V, class = void>
struct FieldCodec;

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const ContentValue&, ContentContext&)> read;
  std::function<void(Component& to, const Component& from, const CloneMap&)> copy;
};

struct EventInfo {
  std::string name;
  std::function<void(Component&, int argument, bool hasArgument)> call;
};

/// The per-frame steps a component type may override, as bits.
enum FramePhase : uint8_t { kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4, kGuiPhase = 8 };
inline constexpr uint8_t kAllFramePhases = kFixedPhase | kUpdatePhase | kLatePhase | kGuiPhase;

/// A registered component type: its content name, how to make one, its fields and events.
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<EventInfo> events;
  /// The frame steps the type overrides; the loop calls only those (see FramePhase).
  uint8_t phases = kAllFramePhases;

  const FieldInfo* FindField(std::string_view field) const;
  const EventInfo* FindEvent(std::string_view event) const;
};

/// The declaration of one component type's content fields and events, written in its Describe.
template <class C>
class Schema {
 public:
  explicit Schema(TypeInfo& info) : info_(&info) {}

  /// Declares the fields and events of a base class first.
  template <class Base>
  Schema& Inherit() {
    static_assert(std::is_base_of_v<Base, C>);
    Schema<Base> base(*info_);
    Base::Describe(base);
    return *this;
  }

  template <class V, class Owner>
  Schema& Field(std::string_view name, V Owner::*member) {
    static_assert(std::is_base_of_v<Owner, C>);
    info_->fields.push_back(FieldInfo{
        std::string(name),
        [member](Component& component, const ContentValue& value, ContentContext& context) {
          FieldCodec<V>::Read(static_cast<C&>(component).*member, value, context);
        },
        [member](Component& to, const Component& from, const CloneMap& map) {
          FieldCodec<V>::Copy(static_cast<C&>(to).*member, static_cast<const C&>(from).*member, map);
        }});
    return *this;
  }

  template <class Owner>
  Schema& Event(std::string_view name, void (Owner::*method)()) {
    info_->events.push_back(EventInfo{std::string(name), [method](Component& component, int, bool) {
                                        (static_cast<C&>(component).*method)();
                                      }});
    return *this;
  }
  template <class Owner>
  Schema& Event(std::string_view name, void (Owner::*method)(int)) {
    info_->events.push_back(EventInfo{std::string(name), [method](Component& component, int argument, bool) {
                                        (static_cast<C&>(component).*method)(argument);
                                      }});
    return *this;
  }

 private:
  TypeInfo* info_;
};

/// Every component type that content can name.
class ComponentTypes {
 public:
  /// Makes C known by `name` and runs its Describe. A second registration of C changes nothing.
  template <class C>
  static const TypeInfo& Register(std::string_view name) {
    TypeInfo* info = Add(std::string(name), typeid(C), [] { return std::unique_ptr<Component>(new C()); });
    if (!info) return *Find(typeid(C));
    info->phases = PhasesOf<C>();
    Schema<C> schema(*info);
    C::Describe(schema);
    return *info;
  }
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);

 private:
  // A step that C does not override names the base's own member, which this friend of the base may
  // name; an override of C's own cannot be named from here at all. Both are known at compile time.
  template <class C>
  static constexpr bool OverridesFixedUpdate() {
    if constexpr (requires { &C::FixedUpdate; })
      return !std::is_same_v<decltype(&C::FixedUpdate), void (Component::*)()>;
    else
      return true;
  }
  template <class C>
  static constexpr bool OverridesUpdate() {
    if constexpr (requires { &C::Update; })
      return !std::is_same_v<decltype(&C::Update), void (Component::*)()>;
    else
      return true;
  }
  template <class C>
  static constexpr bool OverridesLateUpdate() {
    if constexpr (requires { &C::LateUpdate; })
      return !std::is_same_v<decltype(&C::LateUpdate), void (Component::*)()>;
    else
      return true;
  }
  template <class C>
  static constexpr bool OverridesOnGui() {
    if constexpr (requires { &C::OnGui; })
      return !std::is_same_v<decltype(&C::OnGui), void (Component::*)()>;
    else
      return true;
  }
  template <class C>
  static constexpr uint8_t PhasesOf() {
    return (OverridesFixedUpdate<C>() ? kFixedPhase : 0) | (OverridesUpdate<C>() ? kUpdatePhase : 0) |
           (OverridesLateUpdate<C>() ? kLatePhase : 0) | (OverridesOnGui<C>() ? kGuiPhase : 0);
  }

  static TypeInfo* Add(std::string name, std::type_index type,
                       std::function<std::unique_ptr<Component>()> create);
};

}  // namespace holdout

// The codecs of every kind of field; they need the declarations above.
#include "scene/field_codecs.h"
