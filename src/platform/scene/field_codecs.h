/*
 * Maps a field's C++ type to a codec with two operations: Read sets the field from content, Copy
 * carries it over to a clone. Plain values, enumerations and assets copy by assignment, while
 * references go through the CloneMap. Lists and records hand each element or field to the codec of
 * its own type, so nested data is read and copied by recursion. References are set to null during
 * Read and filled by a deferred step, which writes through the address of the field; storage must
 * therefore not move between the two.
 */
#pragma once

// How content sets each kind of field, and how a clone copies it. Included at the end of schema.h.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "resources/content_value.h"
#include "scene/enum_names.h"
#include "scene/math.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

/// Copying by value, for every field that holds no handle.
template <class V>
struct ValueCopy {
  // Ignores the map, so a type that contains a Ref must not inherit this: its clone would go on
  // pointing at the source's nodes.
  static void Copy(V& to, const V& from, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<bool> : ValueCopy<bool> {
  static void Read(bool& out, const ContentValue& value, ContentContext& context);
};

namespace detail {
int64_t ReadInteger(const ContentValue& value, ContentContext& context, int64_t min, int64_t max);
double ReadNumber(const ContentValue& value, ContentContext& context);
}  // namespace detail

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> : ValueCopy<I> {
  static void Read(I& out, const ContentValue& value, ContentContext& context) {
    static_assert(sizeof(I) <= sizeof(int64_t));
    using Limits = std::numeric_limits<I>;
    // The range is checked in int64_t, and the maximum of uint64_t does not fit there, so 64-bit
    // types stop at the int64_t maximum. Narrower types use their own limits: a uint8_t takes 0 to
    // 255, and 256 fails before the cast could wrap it to 0.
    const int64_t max = sizeof(I) >= sizeof(int64_t) ? std::numeric_limits<int64_t>::max()
                                                     : static_cast<int64_t>(Limits::max());
    out = static_cast<I>(detail::ReadInteger(value, context, static_cast<int64_t>(Limits::min()), max));
  }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> : ValueCopy<F> {
  static void Read(F& out, const ContentValue& value, ContentContext& context) {
    out = static_cast<F>(detail::ReadNumber(value, context));
  }
};

template <>
struct FieldCodec<std::string> : ValueCopy<std::string> {
  static void Read(std::string& out, const ContentValue& value, ContentContext& context);
};

namespace detail {
[[noreturn]] void FailEnum(const ContentValue& value, ContentContext& context,
                           const std::vector<std::string_view>& names);
}  // namespace detail

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : ValueCopy<E> {
  // An assertion in the body, not a constraint on the specialisation, so that an enumeration
  // without names stops the build with this message.
  static_assert(NamedEnum<E>, "content writes enumerations by name: specialise EnumNames for this one");
  static void Read(E& out, const ContentValue& value, ContentContext& context) {
    // A value that is no string and a string that names nothing both fall through to the same
    // failure, which lists the accepted names.
    if (value.IsString())
      if (const auto parsed = ParseEnum<E>(value.AsString())) {
        out = *parsed;
        return;
      }
    std::vector<std::string_view> names;
    for (const auto& entry : EnumNames<E>::kNames) names.push_back(entry.name);
    detail::FailEnum(value, context, names);
  }
};

template <>
struct FieldCodec<Vec2> : ValueCopy<Vec2> {
  static void Read(Vec2& out, const ContentValue& value, ContentContext& context);
};

/// [x, y] or [x, y, z]; z is 0 when left out.
template <>
struct FieldCodec<Vec3> : ValueCopy<Vec3> {
  static void Read(Vec3& out, const ContentValue& value, ContentContext& context);
};

template <>
struct FieldCodec<Color> : ValueCopy<Color> {
  static void Read(Color& out, const ContentValue& value, ContentContext& context);
};

namespace detail {
/// The name a reference field holds, or nothing for null; fails on anything else.
bool ReadReferenceName(const ContentValue& value, ContentContext& context, std::string& name);
}  // namespace detail

/// A node by name, found once the whole tree exists.
template <>
struct FieldCodec<Ref<Node>> {
  static void Read(Ref<Node>& out, const ContentValue& value, ContentContext& context);
  // Assigning the pointer would leave the clone referring to whatever the source refers to; the
  // map gets to choose the target instead.
  static void Copy(Ref<Node>& to, const Ref<Node>& from, const CloneMap& map) { to = map.Remap(from); }
};

/// A component by the name of its node, found once the whole tree exists.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static void Read(Ref<C>& out, const ContentValue& value, ContentContext& context) {
    std::string name;
    // Cleared before anything else, so null in content removes an earlier reference, and the field
    // holds null until the deferred step runs.
    out = nullptr;
    if (!detail::ReadReferenceName(value, context, name)) return;
    context.Defer([&out, name](ContentContext& later) {
      // The predicate accepts only components that really are a C, which is what makes the
      // static_cast below valid.
      Component* found =
          later.FindComponent(name, [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; });
      if (!found) later.Fail("no component of the right type at \"" + name + "\"");
      out = static_cast<C*>(found);
    });
  }
  static void Copy(Ref<C>& to, const Ref<C>& from, const CloneMap& map) { to = map.Remap(from); }
};

/// An asset by resource path, loaded through the loader of its type.
template <class T>
struct FieldCodec<std::shared_ptr<T>> : ValueCopy<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& out, const ContentValue& value, ContentContext& context) {
    out = nullptr;
    if (value.IsNull()) return;
    if (!value.IsString()) context.Fail("expected a resource path, got " + value.Dump());
    // The cast is unchecked: the loader registered for typeid(T) has to return an object that
    // really is a T. A clone copies the pointer and so shares the asset with its source.
    out = std::static_pointer_cast<T>(context.LoadAsset(typeid(T), value.AsString()));
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void Read(std::vector<V>& out, const ContentValue& value, ContentContext& context) {
    // Clearing before the resize makes every entry start from its default. Without it, a record
    // that leaves out a field would keep the value of the entry that stood at that index before.
    out.clear();
    if (value.IsNull()) return;
    if (!value.IsList()) context.Fail("expected a list, got " + value.Dump());
    // Sized first: deferred references write into the entries later.
    out.resize(value.Size());
    for (size_t i = 0; i < out.size(); ++i) {
      auto scope = context.Enter(i);
      FieldCodec<V>::Read(out[i], value[i], context);
    }
  }
  static void Copy(std::vector<V>& to, const std::vector<V>& from, const CloneMap& map) {
    // No clearing is needed here, but a record entry already in `to` keeps its undeclared members,
    // since only declared fields are copied.
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldCodec<V>::Copy(to[i], from[i], map);
  }
};

/// The fields of a plain record, declared in its Describe the way a component declares its own.
template <class R>
class RecordSchema {
 public:
  // The two functions hide the field's type, so fields of different types fit in one list and can
  // be handled by name.
  struct Entry {
    std::string name;
    std::function<void(R&, const ContentValue&, ContentContext&)> read;
    std::function<void(R&, const R&, const CloneMap&)> copy;
  };

  // V is deduced from the member and picks the codec. Owner may be a base of R, so a record can
  // also declare the members it inherits. Returns itself so that calls can be chained.
  template <class V, class Owner>
  RecordSchema& Field(std::string_view name, V Owner::*member) {
    static_assert(std::is_base_of_v<Owner, R>);
    fields_.push_back({std::string(name),
                       [member](R& record, const ContentValue& value, ContentContext& context) {
                         FieldCodec<V>::Read(record.*member, value, context);
                       },
                       [member](R& to, const R& from, const CloneMap& map) {
                         FieldCodec<V>::Copy(to.*member, from.*member, map);
                       }});
    return *this;
  }

  /// Declared once for each record type.
  static const std::vector<Entry>& Fields() {
    // Built by running Describe at the first call and shared from then on, so Describe must
    // declare the same fields whatever the state of the program.
    static const std::vector<Entry> fields = [] {
      RecordSchema schema;
      R::Describe(schema);
      return std::move(schema.fields_);
    }();
    return fields;
  }

 private:
  std::vector<Entry> fields_;
};

// Components are kept out although they describe themselves too: they are referred to by node
// name, not written in place as an object.
template <class R>
concept ContentRecord =
    std::is_class_v<R> && !std::is_base_of_v<Component, R> && requires(RecordSchema<R> & schema) {
  R::Describe(schema);
};

namespace detail {
[[noreturn]] void FailRecordField(ContentContext& context, const std::string& key);
}  // namespace detail

template <ContentRecord R>
struct FieldCodec<R> {
  static void Read(R& out, const ContentValue& value, ContentContext& context) {
    // Null leaves the record as it was, unlike a list, a reference or an asset, which null
    // empties.
    if (value.IsNull()) return;
    if (!value.IsObject()) context.Fail("expected an object, got " + value.Dump());
    value.ForEach([&](const std::string& key, ContentValue field) {
      // A null field is skipped before its codec sees it, so inside a record null means "keep the
      // current value" even for lists and references.
      if (field.IsNull()) return;
      // Fields are applied in the order ForEach delivers them, and the first declaration with a
      // matching name wins.
      for (const auto& declared : RecordSchema<R>::Fields())
        if (declared.name == key) {
          auto scope = context.Enter(key);
          declared.read(out, field, context);
          return;
        }
      detail::FailRecordField(context, key);
    });
  }
  // Only declared fields are copied; a member that Describe leaves out keeps the value it has in
  // `to`.
  static void Copy(R& to, const R& from, const CloneMap& map) {
    for (const auto& declared : RecordSchema<R>::Fields()) declared.copy(to, from, map);
  }
};

}  // namespace holdout
