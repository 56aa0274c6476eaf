/*
 * Builds node trees from resolved template content and hands out clones of them. A load through
 * Resources reaches LoadTemplate, which has the resolver flatten the files into one tree, lets
 * TreeBuilder fill a detached prototype from it and wraps that in a Template. Scenes load the same
 * way, then clone the prototype's children rather than the prototype. Loading one template can
 * lead to loading another, so the paths in progress form a stack, and a path already on it is
 * refused.
 */
#include "resources/template.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "resources/content_value.h"
#include "resources/resources.h"
#include "resources/template_resolver.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {
namespace {

/// Makes the nodes and components of a resolved tree and sets their fields.
class TreeBuilder {
 public:
  TreeBuilder(Engine& engine, ContentContext& context) : engine_(&engine), context_(&context) {}

  // The key alone decides what an entry is: "children" recurses, a capital A to Z starts a
  // component type, and the rest are node keys. An empty key reads as '\0' here and so ends in
  // SetNodeKey's failure.
  void Fill(Node& node, const ContentValue& value) {
    value.ForEach([&](const std::string& key, ContentValue entry) {
      auto scope = context_->Enter(key);
      if (key == "children")
        AddChildren(node, entry);
      else if (key[0] >= 'A' && key[0] <= 'Z')
        AddComponent(node, key, entry);
      else
        SetNodeKey(node, key, entry);
    });
  }

 private:
  void SetNodeKey(Node& node, const std::string& key, const ContentValue& value) {
    if (key == "position") {
      Vec3 position{0, 0, 0};
      FieldCodec<Vec3>::Read(position, value, *context_);
      node.SetLocalPosition(position);
    } else if (key == "rotation") {
      Vec3 euler{0, 0, 0};
      // A bare number turns about z only: 90 gives (0, 0, 90).
      if (value.IsNumber())
        euler.z = static_cast<float>(value.AsNumber());
      else
        FieldCodec<Vec3>::Read(euler, value, *context_);
      node.SetLocalEuler(euler);
    } else if (key == "scale") {
      Vec3 scale{1, 1, 1};
      if (value.IsNumber()) {
        const float uniform = static_cast<float>(value.AsNumber());
        scale = {uniform, uniform, uniform};
      } else {
        FieldCodec<Vec3>::Read(scale, value, *context_);
        // With two parts, such as [2, 3], z is set to 1 so that the node keeps its depth.
        if (value.Size() == 2) scale.z = 1;
      }
      node.SetLocalScale(scale);
    } else if (key == "active") {
      bool active = true;
      FieldCodec<bool>::Read(active, value, *context_);
      node.SetActive(active);
    } else if (key == "layer") {
      int layer = 0;
      FieldCodec<int>::Read(layer, value, *context_);
      if (layer < 0 || layer > 31) context_->Fail("a layer is from 0 to 31");
      node.SetLayer(layer);
    } else if (key == "tag" || key == "name") {
      std::string text;
      FieldCodec<std::string>::Read(text, value, *context_);
      if (key == "tag")
        node.SetTag(std::move(text));
      else
        node.SetName(std::move(text));
    } else {
      context_->Fail("unknown node key (position, rotation, scale, active, layer, tag, name, children)");
    }
  }

  void AddComponent(Node& node, const std::string& key, const ContentValue& value) {
    // Merging stores a null over an inherited component, and skipping it here is what removes that
    // component from the node.
    if (value.IsNull()) return;
    // The part from '#' on only keeps keys apart, so "Collider" and "Collider#2" in one node both
    // add a "Collider".
    const std::string typeName = key.substr(0, key.find('#'));
    const TypeInfo* type = ComponentTypes::Find(typeName);
    if (!type) context_->Fail(fmt::format("unknown component type \"{}\"", typeName));
    if (!value.IsObject()) context_->Fail("expected an object of fields, got " + value.Dump());
    Component* component = node.AddComponent(typeName);
    if (!component) context_->Fail(fmt::format("cannot add a \"{}\"", typeName));
    value.ForEach([&](const std::string& name, ContentValue field) {
      auto scope = context_->Enter(name);
      // A null field is not read, so the component keeps the value it was made with.
      if (field.IsNull()) return;
      const FieldInfo* info = type->FindField(name);
      if (!info) context_->Fail(fmt::format("unknown field of {}", typeName));
      context_->SetOwner(&node);
      info->read(*component, field, *context_);
    });
  }

  void AddChildren(Node& node, const ContentValue& children) {
    if (children.IsNull()) return;
    if (!children.IsObject()) context_->Fail("expected an object of children, got " + children.Dump());
    children.ForEach([&](const std::string& key, ContentValue child) {
      if (child.IsNull()) return;
      auto scope = context_->Enter(key);
      if (!child.IsObject()) context_->Fail("expected a node, got " + child.Dump());
      // The child is named from its key first, "Crate#2" giving "Crate"; a "name" entry met in
      // Fill then replaces that.
      Node* made = engine_->CreateNode(key.substr(0, key.find('#')), &node);
      Fill(*made, child);
    });
  }

  Engine* engine_;
  ContentContext* context_;
};

std::string LastSegment(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == path.npos ? path : path.substr(slash + 1));
}

// The templates being built now: one that needs itself as an asset would never finish.
std::vector<std::string>& Building() {
  static std::vector<std::string> paths;
  return paths;
}

std::shared_ptr<Template> LoadTemplate(const ResourceFile& file) {
  const std::string fileName = file.path + ".json";
  std::vector<std::string>& building = Building();
  if (std::find(building.begin(), building.end(), file.path) != building.end())
    throw ContentError(fmt::format("{}: needs itself as an asset", fileName));
  building.push_back(file.path);
  // Takes the path off the stack on every way out, a throw included; otherwise a template that
  // failed once would be reported as needing itself on its next load.
  struct Done {
    ~Done() { Building().pop_back(); }
  } done;

  // The resolver owns the tree that `root` points into, so it has to outlive the filling below.
  TemplateResolver resolver;
  const ContentValue root = resolver.Resolve(file.path);
  Engine& engine = Engine::Get();
  ContentContext context(fileName);
  Node* prototype = engine.CreateDetached(LastSegment(file.path));
  try {
    TreeBuilder(engine, context).Fill(*prototype, root);
    // Runs once the whole tree is filled, so that work put off during reading finds nodes that
    // were made later. It stays inside the try because a failure here must also free the
    // prototype.
    context.RunDeferred();
  } catch (...) {
    // No Template owns the prototype yet, so nothing else would destroy it.
    engine.DestroyImmediate(prototype);
    throw;
  }
  return std::make_shared<Template>(file.path, *prototype);
}

// Only the prototype's children become roots of the scene; whatever the file sets on its top node,
// components included, is not cloned. A missing template gives false.
bool BuildScene(std::string_view path, Scene& /*scene*/) {
  const std::shared_ptr<Template> scene = Resources::Load<Template>(path);
  if (!scene) return false;
  // Cloned together, so that references between roots point into the new scene. The engine has made
  // the new scene active, so the clones become its roots.
  const std::vector<Node*>& children = scene->Prototype().Children();
  Engine::Get().InstantiateAll(std::vector<const Node*>(children.begin(), children.end()));
  return true;
}

}  // namespace

void InstallTemplates(Engine& engine) {
  Resources::RegisterLoader<Template>({".json"}, LoadTemplate);
  engine.SetSceneBuilder(BuildScene);
}

// The handle tells whether the node still exists; Instantiate tests it before using the plain
// pointer, which does not change when the node goes.
Template::Template(std::string path, Node& prototype)
    : path_(std::move(path)), prototype_(&prototype), handle_(&prototype) {}

Template::~Template() {
  // Deferred: the last owner of a template may be a component that the engine is freeing right now.
  if (Engine::Exists() && handle_) Engine::Get().Destroy(handle_.Get());
}

Node* Template::Instantiate(Node* parent) const {
  if (!handle_) return Gone();
  return Engine::Get().Instantiate(*prototype_, parent);
}

Node* Template::Instantiate(Vec3 position, Quat rotation, Node* parent) const {
  if (!handle_) return Gone();
  return Engine::Get().Instantiate(*prototype_, position, rotation, parent);
}

Node* Template::Gone() const {
  Log::Fault(fmt::format("template {} outlived the engine that held it", path_));
  return nullptr;
}

}  // namespace holdout
