/*
 * Checks templates as the engine loads them: JSON files written by a test become a prototype node
 * tree, and the prototype is cloned into the running engine. Box and Walker are components made
 * for these tests; their schemas tie the names used in content to members, and both must be
 * registered before content that names them is loaded. Results are read from the prototype, from
 * its clones, from the fault log and from the static count of Box wakings.
 */
#include "resources/template.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "resources/resources.h"
#include "scene/schema.h"

namespace holdout {

enum class Mood { Calm, Angry };

// Gives the texts content may use for the enum; the fault for a wrong one lists them in this
// order. It stands before the unnamed namespace because a specialization has to be declared in a
// namespace that encloses its template.
template <>
struct EnumNames<Mood> {
  static constexpr EnumName<Mood> kNames[] = {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}};
};

namespace {

/// A shape with a size; counts its wakings, since prototypes must never wake.
class Box final : public Component {
 public:
  static void Describe(Schema<Box>& schema) { schema.Field("size", &Box::size); }
  static inline int awoken = 0;
  // Stays as it is when content gives no size, which is how the empty "Box#2" ends up with (1, 1).
  Vec2 size{1, 1};

 protected:
  void Awake() override { ++awoken; }
};

// A plain record, not a component, so that a list of structures and the node references inside it
// are covered too. A wave without "spawn" keeps an empty reference.
struct Wave {
  int count = 0;
  Ref<Node> spawn;
  static void Describe(RecordSchema<Wave>& schema) {
    schema.Field("count", &Wave::count).Field("spawn", &Wave::spawn);
  }
};

/// A component with a field of every kind content can set.
class Walker final : public Component {
 public:
  // The names are the ones content uses and need not match the members: "Head" fills head and
  // "Points" fills points. A key that is not declared here is a fault.
  static void Describe(Schema<Walker>& schema) {
    schema.Field("speed", &Walker::speed)
        .Field("hits", &Walker::hits)
        .Field("rage", &Walker::rage)
        .Field("label", &Walker::label)
        .Field("mood", &Walker::mood)
        .Field("offset", &Walker::offset)
        .Field("tint", &Walker::tint)
        .Field("Head", &Walker::head)
        .Field("Target", &Walker::target)
        .Field("Points", &Walker::points)
        .Field("waves", &Walker::waves)
        .Field("prefab", &Walker::prefab);
  }

  float speed = 0;
  int hits = 0;
  bool rage = false;
  std::string label;
  Mood mood = Mood::Calm;
  Vec2 offset{0, 0};
  Color tint;
  Ref<Node> head;
  Ref<Box> target;
  std::vector<Ref<Node>> points;
  std::vector<Wave> waves;
  std::shared_ptr<Template> prefab;
};

class TemplateTest : public EngineFixture {
 protected:
  // The waking count is static and would carry over from an earlier test, so it starts again from
  // zero for each one.
  TemplateTest() {
    ComponentTypes::Register<Box>("Box");
    ComponentTypes::Register<Walker>("Walker");
    Box::awoken = 0;
  }

  std::shared_ptr<Template> Load(const std::string& path) { return Resources::Load<Template>(path); }
};

TEST_F(TemplateTest, ContentSetsNodesAndFieldsOfEveryKind) {
  Write("Prop/Crate.json", R"({"layer": 14, "Box": {"size": [2, 2]}})");
  Write("Enemy/Runner.json", R"({
    // the walker and its parts
    "position": [1, 2], "rotation": 90, "scale": [2, 3], "layer": 10, "tag": "Enemy",
    "Walker": {"speed": 2.5, "hits": 3, "rage": true, "label": "run", "mood": "Angry", "offset": [0.5, -1],
               "tint": "#ff000080", "Head": "Head", "Target": "Lid", "Points": ["Head", "Lid"],
               "waves": [{"count": 4, "spawn": "Lid"}, {"count": 1}], "prefab": "Prop/Crate"},
    "Box": {"size": [0.4, 0.2]},
    "Box#2": {},
    "children": {
      "Head": {"position": [0, 3, 1], "scale": 1.5, "active": false},
      "Crate": {"extends": "Prop/Crate", "name": "Lid"}
    }
  })");
  const std::shared_ptr<Template> runner = Load("Enemy/Runner");
  ASSERT_TRUE(runner) << LastFault();
  const Node& root = runner->Prototype();
  EXPECT_EQ(root.Name(), "Runner");
  // Two numbers leave z at its default, so the position gets z 0 and the scale below gets z 1. A
  // single number, as in Head's scale of 1.5, goes to all three axes.
  EXPECT_EQ(root.LocalPosition(), Vec3(1, 2, 0));
  EXPECT_NEAR(root.LocalEuler().z, 90, 1e-3);
  EXPECT_EQ(root.LocalScale(), Vec3(2, 3, 1));
  EXPECT_EQ(root.Layer(), 10);
  EXPECT_EQ(root.Tag(), "Enemy");
  ASSERT_EQ(root.ChildCount(), 2);
  Node& head = *root.Child(0);
  Node& lid = *root.Child(1);
  EXPECT_EQ(head.LocalPosition(), Vec3(0, 3, 1));
  EXPECT_EQ(head.LocalScale(), Vec3(1.5f, 1.5f, 1.5f));
  EXPECT_FALSE(head.ActiveSelf());
  // The "name" value wins over the key "Crate", and references use it: "Target" asks for "Lid".
  // The layer 14 comes from Prop/Crate and not from the parent's 10.
  EXPECT_EQ(lid.Name(), "Lid");
  EXPECT_EQ(lid.Layer(), 14);

  const auto* walker = root.GetComponent<Walker>();
  ASSERT_TRUE(walker);
  EXPECT_EQ(walker->speed, 2.5f);
  EXPECT_EQ(walker->hits, 3);
  EXPECT_TRUE(walker->rage);
  EXPECT_EQ(walker->label, "run");
  EXPECT_EQ(walker->mood, Mood::Angry);
  EXPECT_EQ(walker->offset, Vec2(0.5f, -1));
  // The last two digits are alpha: hex 80 is 128, and 128 / 255 is about 0.5.
  EXPECT_EQ(walker->tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(walker->head, &head);
  // Content names only a node; since the field is a Ref<Box>, the Box on that node is what gets
  // stored.
  EXPECT_EQ(walker->target, lid.GetComponent<Box>());
  EXPECT_EQ(walker->points, (std::vector<Ref<Node>>{&head, &lid}));
  ASSERT_EQ(walker->waves.size(), 2u);
  EXPECT_EQ(walker->waves[0].count, 4);
  EXPECT_EQ(walker->waves[0].spawn, &lid);
  EXPECT_EQ(walker->waves[1].spawn, nullptr);
  ASSERT_TRUE(walker->prefab);
  // Compares pointers, not contents: loading the same path again gives the same template object.
  EXPECT_EQ(walker->prefab, Load("Prop/Crate"));
  // Keys of one object must differ, so the "#2" suffix lets a node carry a second component of the
  // same type.
  std::vector<Box*> boxes;
  root.GetComponents(boxes);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->size, Vec2(0.4f, 0.2f));
  EXPECT_EQ(boxes[1]->size, Vec2(1, 1));

  EXPECT_EQ(Box::awoken, 0);
  runner->Instantiate();
  // One clone wakes three boxes: two on the root and one on Lid. The crate held in prefab is only
  // referred to, so its Box adds nothing.
  EXPECT_EQ(Box::awoken, 3);
  EXPECT_EQ(Log::FaultCount(), 0) << LastFault();
}

TEST_F(TemplateTest, ReferencesTakeTheNearestNode) {
  Write("Rigs/Refs.json", R"({
    "name": "Top",
    "children": {
      "A": {"children": {"Head": {}, "Boxes": {"Box": {"size": [1, 0]}, "Box#2": {"size": [2, 0]}}}},
      "B": {
        "Walker": {"Points": ["Head", "A/Head", ".", "..", "Deep", "A", "Top", "Inner/Deep", "./Head", "Head#2", "Arm#2"],
                   "Target": "Boxes#2"},
        "children": {"Head": {}, "Inner": {"children": {"Deep": {}, "Head": {}}}, "Arm": {}, "Arm#2": {}}
      }
    }
  })");
  const std::shared_ptr<Template> refs = Load("Rigs/Refs");
  ASSERT_TRUE(refs) << LastFault();
  const Node& top = refs->Prototype();
  const Node& b = *top.Find("B");
  // In the order of Points, as seen from B, where the Walker sits. "Head" takes B's own child
  // before Inner's or A's, while "A" and "Top" are found outside B's subtree. "Head#2" is the
  // second Head below B, the one in Inner.
  const std::vector<const Node*> expected = {top.Find("B/Head"),
                                             top.Find("A/Head"),
                                             &b,
                                             &top,
                                             top.Find("B/Inner/Deep"),
                                             top.Find("A"),
                                             &top,
                                             top.Find("B/Inner/Deep"),
                                             top.Find("B/Head"),
                                             top.Find("B/Inner/Head"),
                                             b.Child(3)};
  // The keys "Arm" and "Arm#2" make two children that are both named Arm, so the second one is
  // picked by its index: Head 0, Inner 1, Arm 0-based 2, then 3.
  ASSERT_EQ(b.ChildCount(), 4);
  EXPECT_EQ(b.Child(3)->Name(), "Arm");
  const auto* walker = b.GetComponent<Walker>();
  ASSERT_EQ(walker->points.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // A null here would equal an empty reference, and a failed lookup on both sides would pass
    // unnoticed.
    ASSERT_TRUE(expected[i]) << i;
    EXPECT_EQ(walker->points[i].Get(), expected[i])
        << "reference " << i << " went to " << (walker->points[i] ? walker->points[i]->Path() : "nothing");
  }
  ASSERT_TRUE(walker->target);
  // There is a single node named Boxes, so for a component reference "#2" picks the second Box on
  // it, known by its size of 2 against 1.
  EXPECT_EQ(walker->target->size.x, 2);
}

TEST_F(TemplateTest, ClonesPointInsideThemselvesAndKeepOuterHandles) {
  Write("Enemy/Runner.json", R"({
    "Walker": {"Head": "Head", "Points": ["Head", "."], "waves": [{"spawn": "Head"}], "prefab": "Enemy/Arm"},
    "children": {"Head": {"Box": {}}}
  })");
  Write("Enemy/Arm.json", "{}");
  const std::shared_ptr<Template> runner = Load("Enemy/Runner");
  ASSERT_TRUE(runner) << LastFault();
  Node* outside = engine_->CreateNode("Outside");
  auto* box = outside->AddComponent<Box>();
  // Set by hand, to give the prototype one handle that leads out of its own tree. Cloning has to
  // leave this one alone while it turns handles to nodes inside the tree towards the clone's own
  // nodes.
  runner->Prototype().GetComponent<Walker>()->target = box;

  Node* first = runner->Instantiate();
  Node* second = runner->Instantiate(Vec3(5, 0, 0), Quat(1, 0, 0, 0));
  for (Node* clone : {first, second}) {
    const auto* walker = clone->GetComponent<Walker>();
    Node* head = clone->Find("Head");
    EXPECT_EQ(clone->Name(), "Runner");
    EXPECT_EQ(walker->head, head);
    // The "." in Points means the Walker's own node, so in each clone it must be that clone and
    // not the prototype's root.
    EXPECT_EQ(walker->points, (std::vector<Ref<Node>>{head, clone}));
    EXPECT_EQ(walker->waves[0].spawn, head);
    EXPECT_EQ(walker->target, box);
    EXPECT_EQ(walker->prefab, Load("Enemy/Arm"));
  }
  EXPECT_EQ(second->Position(), Vec3(5, 0, 0));
  EXPECT_NE(first->Find("Head"), second->Find("Head"));
}

TEST_F(TemplateTest, BrokenContentIsAFaultThatNamesTheFileAndThePlace) {
  // These loops sit in files of their own so that the cases can extend them from outside. Loading
  // Bad/Cycle then names Rigs/B.json, where the loop closes.
  Write("Rigs/Loop.json", R"({"extends": "Rigs/Loop"})");
  Write("Rigs/A.json", R"({"extends": "Rigs/B"})");
  Write("Rigs/B.json", R"({"extends": "Rigs/A"})");
  const struct {
    const char* path;
    const char* text;
    const char* fault;
  } cases[] = {
      {"Bad/Json", "{\n  \"Box\": {\"size\": [1, 1]\n}", "Bad/Json.json:3:2: syntax error"},
      {"Bad/Type", R"({"children": {"Body": {"Boxx": {}}}})",
       "Bad/Type.json: children/Body/Boxx: unknown component type \"Boxx\""},
      {"Bad/Field", R"({"children": {"Body": {"Box": {"sise": [1, 1]}}}})",
       "Bad/Field.json: children/Body/Box/sise: unknown field of Box"},
      {"Bad/Value", R"({"children": {"Body": {"Box": {"size": [1, "x"]}}}})",
       "Bad/Value.json: children/Body/Box/size/1: expected a number, got \"x\""},
      {"Bad/Whole", R"({"Walker": {"hits": 1.5}})", "Bad/Whole.json: Walker/hits: expected a whole number"},
      {"Bad/Enum", R"({"Walker": {"mood": "Sad"}})",
       "Bad/Enum.json: Walker/mood: expected one of Calm, Angry, got \"Sad\""},
      {"Bad/Colour", R"({"Walker": {"tint": "red"}})", "Bad/Colour.json: Walker/tint: expected a colour"},
      {"Bad/Record", R"({"Walker": {"waves": [{"cout": 1}]}})",
       "Bad/Record.json: Walker/waves/0/cout: unknown field"},
      {"Bad/Dangling", R"({"Walker": {"Head": "Hed"}, "children": {"Head": {}}})",
       "Bad/Dangling.json: Walker/Head: no node \"Hed\" to refer to"},
      {"Bad/WrongComponent", R"({"Walker": {"Target": "Head"}, "children": {"Head": {}}})",
       "Bad/WrongComponent.json: Walker/Target: no component of the right type at \"Head\""},
      {"Bad/Asset", R"({"Walker": {"prefab": "Enemy/Gone"}})",
       "Bad/Asset.json: Walker/prefab: no resource \"Enemy/Gone\""},
      {"Bad/Key", R"({"positon": [1, 2]})", "Bad/Key.json: positon: unknown node key"},
      {"Bad/Self", R"({"extends": "Rigs/Loop"})", "Rigs/Loop.json: extends: \"Rigs/Loop\" extends itself"},
      {"Bad/Cycle", R"({"extends": "Rigs/A"})", "Rigs/B.json: extends: \"Rigs/A\" extends itself"},
      {"Bad/Escape", R"({"children": {"Body": {"extends": "../Rigs/A"}}})",
       "Bad/Escape.json: children/Body/extends: \"../Rigs/A\" leaves the resource folder"},
      {"Bad/Missing", R"({"extends": "Rigs/Gone"})", "Bad/Missing.json: extends: no template \"Rigs/Gone\""},
      {"Bad/Variable", R"({"Walker": {"label": "${who}"}})",
       "Bad/Variable.json: Walker/label: unknown variable \"who\""},
  };
  for (const auto& c : cases) {
    Write(std::string(c.path) + ".json", c.text);
    // The count is compared before and after, since each broken file must add exactly one fault,
    // however deep the error lies.
    const int before = Log::FaultCount();
    EXPECT_FALSE(Load(c.path)) << c.path;
    EXPECT_EQ(Log::FaultCount(), before + 1) << c.path;
    EXPECT_TRUE(LastFault().starts_with(c.fault)) << LastFault();
  }
  // Nothing broken is kept half-built.
  EXPECT_EQ(Box::awoken, 0);
  // Runs the loop after all the failed loads, so that a piece left behind by one of them would be
  // stepped here.
  Frames(2);
}

}  // namespace
}  // namespace holdout
