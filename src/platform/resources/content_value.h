#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace holdout {

class Node;
class Component;

/// Broken content. The message names the file and the place in it: "Enemy/Runner.json: children/Body: ...".
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

/// A read-only view of one value of parsed content, valid while the document it comes from lives.
class ContentValue {
 public:
  enum class Kind { Missing, Null, Bool, Integer, Number, String, List, Object };

  ContentValue() = default;
  /// Wraps a parsed document value; only the resource layer makes these.
  explicit ContentValue(const void* document) : value_(document) {}

  Kind GetKind() const;
  bool IsMissing() const { return value_ == nullptr; }
  /// Missing or written as null.
  bool IsNull() const;
  bool IsBool() const { return GetKind() == Kind::Bool; }
  /// A whole number written without a fraction.
  bool IsInteger() const { return GetKind() == Kind::Integer; }
  /// Any number, whole or not.
  bool IsNumber() const;
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsObject() const { return GetKind() == Kind::Object; }

  // Each reads its own kind only; check the kind first.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;

  /// The entries of a list or object; 0 for anything else.
  size_t Size() const;
  /// An entry of a list; missing past its end.
  ContentValue operator[](size_t index) const;
  /// A member of an object; missing when absent.
  ContentValue Find(std::string_view key) const;
  /// The members of an object in the order they were written.
  void ForEach(const std::function<void(const std::string& key, ContentValue value)>& visit) const;

  /// Compact JSON, for messages and tests.
  std::string Dump() const;

 private:
  const void* value_ = nullptr;
};

/// Where content is being read from, and the references that can only be resolved once the whole
/// tree exists. Field codecs read through it and report every fault with Fail.
class ContentContext {
 public:
  explicit ContentContext(std::string file);
  ~ContentContext();
  ContentContext(const ContentContext&) = delete;
  ContentContext& operator=(const ContentContext&) = delete;

  const std::string& File() const { return file_; }
  /// The keys from the top of the document to what is being read, joined by '/'.
  std::string Place() const;
  /// Throws a ContentError naming the file and the place.
  [[noreturn]] void Fail(std::string_view message) const;

  /// Enters a key or list entry for as long as it lives, so that faults inside name it.
  class Scope {
   public:
    Scope(ContentContext& context, std::string key) : context_(&context) {
      context.place_.push_back(std::move(key));
    }
    ~Scope() { context_->place_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ContentContext* context_;
  };
  [[nodiscard]] Scope Enter(std::string key) { return Scope(*this, std::move(key)); }
  [[nodiscard]] Scope Enter(size_t index) { return Scope(*this, std::to_string(index)); }

  /// The node whose component is being read: references are found from it.
  Node* Owner() const { return owner_; }
  void SetOwner(Node* owner) { owner_ = owner; }

  /// Runs `resolve` once the whole tree exists, with the place and owner of now.
  void Defer(std::function<void(ContentContext&)> resolve);
  /// Runs every deferred resolution in the order asked for.
  void RunDeferred();

  /// The node a reference names, seen from the owner: the nearest of that name below the owner, then
  /// below its parent and so on; "A/B" is a B below that A, "." the owner, ".." its parent, "A#2" the
  /// second match. Null when there is none.
  Node* FindNode(std::string_view reference) const;
  /// The component a reference names: as FindNode, taking the nearest node that carries a matching
  /// component; "A#2" is the second matching component on A.
  Component* FindComponent(std::string_view reference,
                           const std::function<bool(const Component&)>& matches) const;

  /// An asset by its resource path; fails when it cannot be loaded.
  std::shared_ptr<void> LoadAsset(std::type_index type, std::string_view path) const;

 private:
  struct Pending {
    std::vector<std::string> place;
    Node* owner = nullptr;
    std::function<void(ContentContext&)> resolve;
  };

  std::string file_;
  std::vector<std::string> place_;
  Node* owner_ = nullptr;
  std::vector<Pending> pending_;
};

}  // namespace holdout
