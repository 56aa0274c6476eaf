/*
 * Reads the non-template field kinds from content and holds the shared checks that the header's
 * templates call. Each reader tests the kind of the value first, and a mismatch ends in Fail with
 * the offending value dumped into the message. Fail does not come back, so the lines after a check
 * may assume it passed. References to nodes are only noted here and are resolved in a deferred
 * step, when the whole tree can be searched.
 */
#include "scene/field_codecs.h"

#include <fmt/format.h>

namespace holdout {
namespace detail {

// Both bounds are inclusive: with 0 and 255, 255 is returned and 256 fails.
int64_t ReadInteger(const ContentValue& value, ContentContext& context, int64_t min, int64_t max) {
  if (!value.IsInteger()) context.Fail("expected a whole number, got " + value.Dump());
  const int64_t number = value.AsInteger();
  if (number < min || number > max)
    context.Fail(fmt::format("{} is out of range [{}, {}]", number, min, max));
  return number;
}

double ReadNumber(const ContentValue& value, ContentContext& context) {
  if (!value.IsNumber()) context.Fail("expected a number, got " + value.Dump());
  return value.AsNumber();
}

void FailEnum(const ContentValue& value, ContentContext& context,
              const std::vector<std::string_view>& names) {
  context.Fail(fmt::format("expected one of {}, got {}", fmt::join(names, ", "), value.Dump()));
}

// False means null, with `name` left alone. An empty string is refused, so true always comes with
// a non-empty name.
bool ReadReferenceName(const ContentValue& value, ContentContext& context, std::string& name) {
  if (value.IsNull()) return false;
  if (!value.IsString() || value.AsString().empty())
    context.Fail("expected a node name, got " + value.Dump());
  name = value.AsString();
  return true;
}

void FailRecordField(ContentContext& context, const std::string& key) {
  auto scope = context.Enter(key);
  context.Fail("unknown field");
}

namespace {

// `out` must have room for `most` floats. Entries beyond the list's length are not written, so the
// caller sets their defaults beforehand.
void ReadFloats(const ContentValue& value, ContentContext& context, float* out, size_t least, size_t most) {
  if (!value.IsList() || value.Size() < least || value.Size() > most)
    context.Fail(fmt::format("expected a list of {} numbers, got {}",
                             least == most ? fmt::format("{}", least) : fmt::format("{} or {}", least, most),
                             value.Dump()));
  for (size_t i = 0; i < value.Size(); ++i) {
    auto scope = context.Enter(i);
    out[i] = static_cast<float>(ReadNumber(value[i], context));
  }
}

}  // namespace
}  // namespace detail

void FieldCodec<bool>::Read(bool& out, const ContentValue& value, ContentContext& context) {
  if (!value.IsBool()) context.Fail("expected true or false, got " + value.Dump());
  out = value.AsBool();
}

void FieldCodec<std::string>::Read(std::string& out, const ContentValue& value, ContentContext& context) {
  if (!value.IsString()) context.Fail("expected a text, got " + value.Dump());
  out = value.AsString();
}

void FieldCodec<Vec2>::Read(Vec2& out, const ContentValue& value, ContentContext& context) {
  float numbers[2] = {0, 0};
  detail::ReadFloats(value, context, numbers, 2, 2);
  out = Vec2(numbers[0], numbers[1]);
}

void FieldCodec<Vec3>::Read(Vec3& out, const ContentValue& value, ContentContext& context) {
  // The zeros supply a missing z: [3, 4] becomes (3, 4, 0).
  float numbers[3] = {0, 0, 0};
  detail::ReadFloats(value, context, numbers, 2, 3);
  out = Vec3(numbers[0], numbers[1], numbers[2]);
}

void FieldCodec<Color>::Read(Color& out, const ContentValue& value, ContentContext& context) {
  if (!value.IsString() || !Color::Parse(value.AsString(), out))
    context.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + value.Dump());
}

void FieldCodec<Ref<Node>>::Read(Ref<Node>& out, const ContentValue& value, ContentContext& context) {
  std::string name;
  out = nullptr;
  if (!detail::ReadReferenceName(value, context, name)) return;
  // The name is captured by copy because it is a local, but the field by reference: the object
  // holding it must keep its address until the deferred step has run.
  context.Defer([&out, name](ContentContext& later) {
    Node* found = later.FindNode(name);
    if (!found) later.Fail("no node \"" + name + "\" to refer to");
    out = found;
  });
}

}  // namespace holdout
