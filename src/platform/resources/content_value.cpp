/*
 * Reads parsed JSON through an untyped pointer and resolves the references that content makes to
 * nodes, components and assets. A reference is split at its slashes; the first segment is searched
 * outward from the owner and each later one below the node found before it. Content readers queue
 * such lookups with Defer, which saves the current place and owner, and RunDeferred puts both back
 * around each lookup. Faults go through Fail, which throws with the file and place.
 */
#include "resources/content_value.h"

#include <fmt/core.h>

#include <deque>
#include <nlohmann/json.hpp>

#include "resources/resources.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {
namespace {

using Json = nlohmann::ordered_json;

// The cast is unchecked, so the pointer must be to an ordered_json value; a pointer to plain
// nlohmann::json would be a different type. It must not be null either, so callers test for a
// missing value first.
const Json& AsJson(const void* value) { return *static_cast<const Json*>(value); }

// "Lamp#2" is the second "Lamp"; a name without a count is the first.
struct Counted {
  std::string_view name;
  int index = 0;
};

// Turns the written count, which starts at 1, into an index from 0: "Lamp#2" gives "Lamp" and 1,
// and "Lamp#0" is treated as the first. Without digits after the last '#', as in "Lamp#" or
// "Lamp#a", the whole segment is the name. The name is a view into the caller's text.
Counted SplitCount(std::string_view segment) {
  const size_t hash = segment.rfind('#');
  if (hash == segment.npos || hash + 1 == segment.size()) return {segment, 0};
  int count = 0;
  for (char c : segment.substr(hash + 1)) {
    if (c < '0' || c > '9') return {segment, 0};
    count = count * 10 + (c - '0');
  }
  return {segment.substr(0, hash), count > 0 ? count - 1 : 0};
}

// Every node below `top` that passes, breadth first: the nearest first.
void Below(const Node& top, const std::function<bool(Node&)>& passes, std::vector<Node*>& out) {
  // Starts from the children, so `top` itself is not tested.
  std::deque<Node*> queue(top.Children().begin(), top.Children().end());
  while (!queue.empty()) {
    Node* node = queue.front();
    queue.pop_front();
    if (passes(*node)) out.push_back(node);
    // Children are queued whether or not their parent passed, so a match can lie below another
    // match.
    queue.insert(queue.end(), node->Children().begin(), node->Children().end());
  }
}

// Keeps empty segments, so "A//B" gives three and an empty reference gives one. The result
// therefore has a last element in every case.
std::vector<std::string_view> Segments(std::string_view reference) {
  std::vector<std::string_view> segments;
  size_t start = 0;
  while (true) {
    const size_t slash = reference.find('/', start);
    segments.push_back(reference.substr(start, slash == reference.npos ? reference.npos : slash - start));
    if (slash == reference.npos) return segments;
    start = slash + 1;
  }
}

// Resolves a reference from `owner`; `last` filters the node that the final segment names.
Node* Resolve(Node* owner, std::string_view reference, const std::function<bool(Node&)>& last,
              bool countNodes) {
  if (!owner || reference.empty()) return nullptr;
  const std::vector<std::string_view> segments = Segments(reference);
  Node* current = nullptr;
  for (size_t i = 0; i < segments.size(); ++i) {
    const bool final = i + 1 == segments.size();
    const std::string_view segment = segments[i];
    // Rejects a leading, doubled or trailing slash.
    if (segment.empty()) return nullptr;
    Node* from = current ? current : owner;
    if (segment == "." || segment == "..") {
      // Setting `current` here ends the outward search: "./Lamp" looks just below the owner,
      // whereas "Lamp" goes on to its ancestors.
      current = segment == "." ? from : from->Parent();
      if (!current || (final && !last(*current))) return nullptr;
      continue;
    }
    const Counted counted = SplitCount(segment);
    // For a component reference the count in the final segment picks a component on the node, not
    // a node, so the first node that passes `last` is taken.
    const int wanted = final && !countNodes ? 0 : counted.index;
    auto passes = [&](Node& node) { return node.Name() == counted.name && (!final || last(node)); };
    std::vector<Node*> found;
    if (current) {
      Below(*current, passes, found);
    } else {
      // The first segment is the nearest: below the owner, then below each ancestor in turn, the
      // ancestors themselves last, so that a node names its own parent without a path.
      for (Node* level = owner; level && static_cast<int>(found.size()) <= wanted; level = level->Parent()) {
        std::vector<Node*> more;
        Below(*level, passes, more);
        // Each level's search covers the previous level's subtree again. With one Lamp below the
        // owner and another below its parent, the second pass meets both; skipping the known one
        // keeps "Lamp#2" on the parent's Lamp.
        for (Node* node : more)
          if (std::find(found.begin(), found.end(), node) == found.end()) found.push_back(node);
      }
      for (Node* up = owner->Parent(); up && static_cast<int>(found.size()) <= wanted; up = up->Parent())
        if (passes(*up)) found.push_back(up);
    }
    if (static_cast<int>(found.size()) <= wanted) return nullptr;
    current = found[wanted];
  }
  return current;
}

}  // namespace

ContentValue::Kind ContentValue::GetKind() const {
  if (!value_) return Kind::Missing;
  switch (AsJson(value_).type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      return Kind::Null;
    case Json::value_t::boolean:
      return Kind::Bool;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return Kind::Integer;
    case Json::value_t::number_float:
      return Kind::Number;
    case Json::value_t::string:
      return Kind::String;
    case Json::value_t::array:
    case Json::value_t::binary:
      return Kind::List;
    case Json::value_t::object:
      return Kind::Object;
  }
  return Kind::Null;
}

bool ContentValue::IsNull() const { return GetKind() == Kind::Null || GetKind() == Kind::Missing; }
bool ContentValue::IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Number; }
bool ContentValue::AsBool() const { return AsJson(value_).get<bool>(); }
int64_t ContentValue::AsInteger() const { return AsJson(value_).get<int64_t>(); }
// Also converts the integer kinds, which is why IsNumber accepts both.
double ContentValue::AsNumber() const { return AsJson(value_).get<double>(); }
const std::string& ContentValue::AsString() const { return AsJson(value_).get_ref<const std::string&>(); }

size_t ContentValue::Size() const {
  if (!IsList() && !IsObject()) return 0;
  return AsJson(value_).size();
}

ContentValue ContentValue::operator[](size_t index) const {
  // The kind test comes first because it also rules out a null pointer, which AsJson would
  // dereference.
  if (!IsList() || index >= AsJson(value_).size()) return ContentValue();
  return ContentValue(&AsJson(value_)[index]);
}

ContentValue ContentValue::Find(std::string_view key) const {
  if (!IsObject()) return ContentValue();
  const Json& object = AsJson(value_);
  const auto found = object.find(std::string(key));
  return found == object.end() ? ContentValue() : ContentValue(&*found);
}

void ContentValue::ForEach(
    const std::function<void(const std::string& key, ContentValue value)>& visit) const {
  if (!IsObject()) return;
  // Each view points at the member inside the document, so it may outlive the visit but not the
  // document.
  for (const auto& [key, value] : AsJson(value_).items()) visit(key, ContentValue(&value));
}

std::string ContentValue::Dump() const { return value_ ? AsJson(value_).dump() : "nothing"; }

ContentContext::ContentContext(std::string file) : file_(std::move(file)) {}
ContentContext::~ContentContext() = default;

std::string ContentContext::Place() const {
  std::string place;
  for (const std::string& key : place_) place += (place.empty() ? "" : "/") + key;
  return place;
}

void ContentContext::Fail(std::string_view message) const {
  const std::string place = Place();
  throw ContentError(place.empty() ? fmt::format("{}: {}", file_, message)
                                   : fmt::format("{}: {}: {}", file_, place, message));
}

void ContentContext::Defer(std::function<void(ContentContext&)> resolve) {
  pending_.push_back({place_, owner_, std::move(resolve)});
}

void ContentContext::RunDeferred() {
  // Resolutions may defer more; run until none is left.
  // NOLINTNEXTLINE(modernize-loop-convert): the list grows as it runs
  for (size_t i = 0; i < pending_.size(); ++i) {
    // Moved out of the list first, because a resolution that defers another can reallocate the
    // list while it runs.
    Pending pending = std::move(pending_[i]);
    // The swap parks the outer place in `pending`, and the second swap brings it back.
    std::swap(place_, pending.place);
    Node* owner = std::exchange(owner_, pending.owner);
    pending.resolve(*this);
    std::swap(place_, pending.place);
    owner_ = owner;
  }
  pending_.clear();
}

Node* ContentContext::FindNode(std::string_view reference) const {
  return Resolve(
      owner_, reference, [](Node&) { return true; }, true);
}

Component* ContentContext::FindComponent(std::string_view reference,
                                         const std::function<bool(const Component&)>& matches) const {
  // The last segment's count is taken here, since Resolve ignores it for components.
  const Counted counted = SplitCount(Segments(reference).back());
  auto count = [&](const Node& node) {
    int n = 0;
    for (const auto& component : node.Components()) n += matches(*component) ? 1 : 0;
    return n;
  };
  // A node passes when it has more matches than the index: "Lamp#2" has index 1 and needs a Lamp
  // with at least two matching components. A nearer Lamp with one is passed over.
  Node* node = Resolve(
      owner_, reference, [&](Node& candidate) { return count(candidate) > counted.index; }, false);
  if (!node) return nullptr;
  int seen = 0;
  for (const auto& component : node->Components())
    if (matches(*component) && seen++ == counted.index) return component.get();
  return nullptr;
}

std::shared_ptr<void> ContentContext::LoadAsset(std::type_index type, std::string_view path) const {
  // Checked before loading so that the fault names the place in the content; Fail throws, so
  // nothing below runs.
  if (!Resources::IsSafePath(path)) Fail(fmt::format("\"{}\" leaves the resource folder", path));
  // Loaded as not required, which leaves the report of a missing file to Fail.
  std::shared_ptr<void> asset = Resources::Load(type, path, false);
  if (!asset) Fail(fmt::format("no resource \"{}\" of this type", path));
  return asset;
}

}  // namespace holdout
