/*
 * Flattens a template and all it refers to into one JSON tree. Resolve copies the parsed root and
 * runs ResolveScope on it, which merges the extended templates, fills in variables and then
 * resolves children; a child that extends a template goes through ResolveScope again as a scope of
 * its own. That order matters: variables are read after merging, and overrides apply after nested
 * templates are in place. Parsed documents are shared and stay unmerged, while the nesting stack
 * stops templates that contain themselves. Faults are thrown as ContentError.
 */
#include "resources/template_resolver.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/text.h"
#include "resources/resources.h"

namespace holdout {
namespace {

using Json = nlohmann::ordered_json;

// Bounds the nesting stack, which already holds the root, so at most 31 templates can nest below
// it.
constexpr size_t kMaxNesting = 32;

std::string FileName(std::string_view path) { return std::string(path) + ".json"; }

// Builds the place shown in faults: "" and "children" give "children", and adding "Lid" gives
// "children/Lid".
std::string Join(const std::string& place, std::string_view key) {
  return place.empty() ? std::string(key) : place + "/" + std::string(key);
}

[[noreturn]] void Fail(const std::string& file, const std::string& place, std::string_view message) {
  throw ContentError(place.empty() ? fmt::format("{}: {}", file, message)
                                   : fmt::format("{}: {}: {}", file, place, message));
}

/// Objects merge key by key; anything else, lists included, is replaced.
void Merge(Json& base, const Json& patch) {
  if (!base.is_object() || !patch.is_object()) {
    base = patch;
    return;
  }
  // With base {"a": {"x": 1, "y": 2}} and patch {"a": {"x": 5}}, "a" becomes {"x": 5, "y": 2}. A
  // null in the patch is stored, not erased, and the tree builder later skips it.
  for (const auto& [key, value] : patch.items()) {
    const auto found = base.find(key);
    if (found != base.end() && found->is_object() && value.is_object())
      Merge(*found, value);
    else
      base[key] = value;
  }
}

/// The name a child takes: its "name", or its key up to a '#'.
std::string NodeName(const std::string& key, const Json& node) {
  if (const auto name = node.find("name"); name != node.end() && name->is_string()) return *name;
  return key.substr(0, key.find('#'));
}

/// The nearest node below `top` whose key or name is `name`, breadth first.
std::pair<Json*, std::string> FindBelow(Json& top, const std::string& name) {
  // Returns the object holding the match and the match's key, not the node itself, so that the
  // caller can also erase it. `top` is never a match, and children that are null are passed over.
  std::deque<Json*> queue{&top};
  while (!queue.empty()) {
    Json* node = queue.front();
    queue.pop_front();
    const auto children = node->find("children");
    if (children == node->end() || !children->is_object()) continue;
    for (auto& [key, child] : children->items()) {
      if (!child.is_object()) continue;
      if (key == name || NodeName(key, child) == name) return {&*children, key};
      queue.push_back(&child);
    }
  }
  return {nullptr, {}};
}

// `byte` counts from 1 and names the offending byte, so only the bytes before it are walked. In
// "{\n x" byte 4 is the x, giving 2:2. Columns count bytes, not characters.
std::string LineAndColumn(std::string_view text, size_t byte) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return fmt::format("{}:{}", line, column);
}

// A file that cannot be opened gives nothing, just like a missing one. Binary mode keeps the bytes
// as stored, so offsets in syntax faults fit the file.
std::optional<std::string> ReadThroughResources(std::string_view path) {
  const std::optional<ResourceFile> file = Resources::Locate(path, {".json"});
  if (!file) return std::nullopt;
  std::ifstream in(file->location, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

}  // namespace

struct TemplateResolver::Impl {
  Reader reader;
  // Documents by path, exactly as parsed. Users copy them before merging, so one template can
  // serve many places in the tree and is read once per resolver.
  std::map<std::string, Json, std::less<>> parsed;
  std::vector<std::string> nesting;  // the templates being expanded, outermost first
  Json result;

  // `file` and `place` tell who asked for the path and appear when it is unsafe or missing; faults
  // in the text itself name the template's own file.
  const Json& Parse(const std::string& path, const std::string& file, const std::string& place) {
    if (!Resources::IsSafePath(path))
      Fail(file, place, fmt::format("\"{}\" leaves the resource folder", path));
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
    std::optional<std::string> text = reader(path);
    if (!text) Fail(file, place, fmt::format("no template \"{}\"", path));
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    Json document;
    try {
      // The last two arguments make bad syntax throw and let the files contain comments.
      document = Json::parse(*text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
      // The library's message repeats the place; keep only what went wrong.
      std::string what = error.what();
      if (const size_t column = what.find("column "); column != what.npos)
        if (const size_t colon = what.find(": ", column); colon != what.npos) what = what.substr(colon + 2);
      throw ContentError(fmt::format("{}:{}: {}", FileName(path), LineAndColumn(*text, error.byte), what));
    }
    if (!document.is_object()) Fail(FileName(path), "", "a template is an object");
    return parsed.emplace(path, std::move(document)).first->second;
  }

  /// Merges the chain of extended templates under `node`; nested templates stay as they are.
  Json Expand(Json node, const std::string& file, const std::string& place, std::vector<std::string>& chain) {
    const auto extends = node.find("extends");
    if (extends == node.end()) return node;
    const std::string where = Join(place, "extends");
    if (!extends->is_string()) Fail(file, where, "expected a template path, got " + extends->dump());
    // Copied out first, because the erase below ends the life of what `extends` points to.
    const std::string base = *extends;
    node.erase("extends");
    if (std::find(chain.begin(), chain.end(), base) != chain.end())
      Fail(file, where, fmt::format("\"{}\" extends itself: {} > {}", base, fmt::join(chain, " > "), base));
    const Json& document = Parse(base, file, where);
    chain.push_back(base);
    // The base is completed before this node is laid over it, so the nearest template wins: if A
    // extends B and B extends C, C is taken first, then B, then A. The base is a document of its
    // own, so its places start afresh.
    Json merged = Expand(document, FileName(base), "", chain);
    chain.pop_back();
    Merge(merged, node);
    return merged;
  }

  /// A template's tree: extends merged, its variables filled in, its children resolved.
  void ResolveScope(Json& node, const std::string& file, const std::string& place,
                    std::vector<std::string> chain) {
    node = Expand(std::move(node), file, place, chain);
    Json vars = Json::object();
    // After merging, "vars" holds the base's variables with the extending node's laid over them.
    // It is taken out so that it neither gets substituted itself nor reaches the tree builder,
    // which would reject the key.
    if (const auto found = node.find("vars"); found != node.end()) {
      if (!found->is_object()) Fail(file, Join(place, "vars"), "expected an object, got " + found->dump());
      vars = std::move(*found);
      node.erase("vars");
    }
    // Runs before nested templates are brought in, so a child's own "vars" and "extends" can use
    // this scope's variables, while the text of the nested template sees only the variables of its
    // own scope.
    Substitute(node, vars, file, place);
    ResolveChildren(node, file, place);
  }

  // Only values are filled, not keys, and a filled-in value is not searched for further variables.
  void Substitute(Json& value, const Json& vars, const std::string& file, const std::string& place) {
    if (value.is_string()) {
      value = Fill(value.get_ref<const std::string&>(), vars, file, place);
    } else if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i)
        Substitute(value[i], vars, file, Join(place, std::to_string(i)));
    } else if (value.is_object()) {
      for (auto& [key, entry] : value.items()) Substitute(entry, vars, file, Join(place, key));
    }
  }

  // With hp = 30, "${hp}" becomes the number 30 but "hp ${hp}" becomes the text "hp 30". The first
  // '}' must be the last character for the first case, so "${a}${b}" is joined as text.
  static Json Fill(const std::string& text, const Json& vars, const std::string& file,
                   const std::string& place) {
    auto lookup = [&](const std::string& name) -> const Json& {
      const auto found = vars.find(name);
      if (found == vars.end()) Fail(file, place, fmt::format("unknown variable \"{}\"", name));
      return *found;
    };
    // Exactly one variable: its value, whatever its type.
    if (text.starts_with("${") && text.find('}') == text.size() - 1)
      return lookup(text.substr(2, text.size() - 3));
    std::string filled;
    size_t at = 0;
    while (true) {
      const size_t open = text.find("${", at);
      filled += text.substr(at, open == text.npos ? text.npos : open - at);
      if (open == text.npos) return filled;
      const size_t close = text.find('}', open);
      if (close == text.npos) Fail(file, place, "\"${\" without its \"}\"");
      const std::string name = text.substr(open + 2, close - open - 2);
      const Json& value = lookup(name);
      // Text is appended directly because dump would put quotes around it. Null, lists and objects
      // have no form inside a text and fail.
      if (value.is_string())
        filled += value.get_ref<const std::string&>();
      else if (value.is_number() || value.is_boolean())
        filled += value.dump();
      else
        Fail(file, place, fmt::format("variable \"{}\" is not text and cannot go inside one", name));
      at = close + 1;
    }
  }

  void ResolveChildren(Json& node, const std::string& file, const std::string& place) {
    const auto children = node.find("children");
    if (children == node.end()) return;
    const std::string where = Join(place, "children");
    if (!children->is_object()) Fail(file, where, "expected an object of children, got " + children->dump());
    Json kept = Json::object();
    std::vector<std::pair<std::string, Json>> overrides;
    // Keys with a '/' change existing nodes instead of adding one, so they are set aside in file
    // order.
    for (auto& [key, child] : children->items()) {
      if (key.find('/') != key.npos)
        overrides.emplace_back(key, std::move(child));
      else
        kept[key] = std::move(child);
    }
    for (auto& [key, child] : kept.items()) {
      const std::string at = Join(where, key);
      if (child.is_null()) continue;
      if (!child.is_object()) Fail(file, at, "expected a node or null, got " + child.dump());
      // A plain child stays in this scope, its variables already filled; one that extends a
      // template opens a new scope.
      if (child.contains("extends"))
        ResolveNested(child, file, at);
      else
        ResolveChildren(child, file, at);
    }
    *children = std::move(kept);
    // Overrides apply once every node they could name exists, nested templates included.
    for (const auto& [key, patch] : overrides) ApplyOverride(node, key, patch, file, Join(where, key));
  }

  void ResolveNested(Json& child, const std::string& file, const std::string& place) {
    const Json& extends = child["extends"];
    if (!extends.is_string())
      Fail(file, Join(place, "extends"), "expected a template path, got " + extends.dump());
    // A copy, since ResolveScope rewrites `child` and drops its "extends".
    const std::string base = extends;
    // If a contains b and b contains a, the stack is a, b when a comes up again, and the fault
    // reads a > b > a.
    if (std::find(nesting.begin(), nesting.end(), base) != nesting.end())
      Fail(file, Join(place, "extends"),
           fmt::format("\"{}\" contains itself: {} > {}", base, fmt::join(nesting, " > "), base));
    if (nesting.size() >= kMaxNesting) Fail(file, place, "templates nest too deep");
    nesting.push_back(base);
    ResolveScope(child, file, place, {});
    nesting.pop_back();
  }

  void ApplyOverride(Json& node, const std::string& key, const Json& patch, const std::string& file,
                     const std::string& place) {
    Json* current = &node;
    Json* siblings = nullptr;
    std::string name;
    const std::vector<std::string> segments = Split(key, '/');
    for (const std::string& segment : segments) {
      // Leading dots are skipped: "./Lid" has the slash that makes it an override, yet names a
      // node below this one. A "." at the end or after a name fails.
      if (segment == "." && !siblings && &segment != &segments.back()) continue;
      if (segment.empty() || segment == "." || segment == "..")
        Fail(file, place, fmt::format("an override names nodes below, not \"{}\"", segment));
      // Each segment is searched from the node found before it and may lie several levels down, so
      // "Body/Lid" also finds a Lid deeper inside Body.
      const auto [found, foundKey] = FindBelow(*current, segment);
      if (!found) Fail(file, place, fmt::format("no node \"{}\" to change", segment));
      siblings = found;
      name = foundKey;
      current = &(*found)[foundKey];
    }
    // Unlike a null from merging, this one erases the node, so later overrides cannot find it.
    if (patch.is_null()) {
      siblings->erase(name);
      return;
    }
    if (!patch.is_object()) Fail(file, place, "expected a node or null, got " + patch.dump());
    if (patch.contains("extends")) Fail(file, place, "an override cannot extend a template");
    Merge(*current, patch);
    // The patch may have brought children that extend templates or overrides of its own. Children
    // resolved earlier have neither left, so going over them again changes nothing.
    ResolveChildren(*current, file, place);
  }
};

TemplateResolver::TemplateResolver(Reader reader) : impl_(std::make_unique<Impl>()) {
  impl_->reader = reader ? std::move(reader) : Reader(ReadThroughResources);
}

TemplateResolver::~TemplateResolver() = default;

ContentValue TemplateResolver::Resolve(std::string_view path) {
  const std::string root(path);
  // Starts the stack anew, since a Resolve that threw may have left entries on it.
  impl_->nesting = {root};
  // Copied from the cache, then changed in place. The returned value points at this member, so
  // another Resolve replaces the tree behind an earlier result.
  impl_->result = impl_->Parse(root, FileName(root), "");
  impl_->ResolveScope(impl_->result, FileName(root), "", {root});
  return ContentValue(&impl_->result);
}

}  // namespace holdout
