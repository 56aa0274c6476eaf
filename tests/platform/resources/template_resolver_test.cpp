/*
 * Checks how a template and everything it extends become one flat JSON text, with an in-memory map
 * standing in for the resource folder. A test fills the map, resolves a path and then looks at the
 * parsed result, the order of keys in the raw text, or the error message. The resolver is built
 * anew for each resolve, so a test may replace a file halfway and resolve again. The cases run
 * from merging, through variables and edits of inherited nodes, to the errors.
 */
#include "resources/template_resolver.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace holdout {
namespace {

using Json = nlohmann::json;

/// Template files held in memory, by resource path.
class TemplateResolverTest : public testing::Test {
 protected:
  std::string ResolveText(const std::string& path) {
    TemplateResolver resolver([this](std::string_view name) -> std::optional<std::string> {
      const auto found = files.find(std::string(name));
      // An absent file is reported as nullopt, not as an empty text; the Enemy/Missing case relies
      // on this for its "no template" error.
      if (found == files.end()) return std::nullopt;
      return found->second;
    });
    return resolver.Resolve(path).Dump();
  }
  Json Resolve(const std::string& path) { return Json::parse(ResolveText(path)); }

  // Catches ContentError alone, so another exception, such as a parse error in the resolved text,
  // still fails the test. The fixed text for success makes a missing error show up as a plain
  // mismatch.
  std::string ErrorOf(const std::string& path) {
    try {
      Resolve(path);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "no error";
  }

  // Keys carry no extension, while the error messages add ".json" to them.
  std::map<std::string, std::string> files;
};

TEST_F(TemplateResolverTest, ExtendsMergesObjectsAndReplacesTheRest) {
  files["Rigs/Base"] = R"({
    // comments are welcome
    "layer": 10, "tag": "Enemy",
    "Walker": {"speed": 1, "points": [1, 2, 3], "gait": {"step": 1, "lift": 2}},
    "children": {"Body": {"Box": {"size": [1, 1]}}, "Shadow": {}}
  })";
  files["Rigs/Humanoid"] = R"({"extends": "Rigs/Base", "tag": "Zombie", "Walker": {"points": [9]}})";
  files["Enemy/Runner"] = R"({
    "extends": "Rigs/Humanoid",
    "Walker": {"speed": 3, "gait": {"lift": 5}},
    "children": {"Body": {"Box": {"offset": [0, 1]}}, "Arm": {}}
  })";
  // Lists are replaced whole, so points is [9] and not a mix with [1, 2, 3]. Objects merge key by
  // key along the chain: gait keeps step 1 from Rigs/Base and takes lift 5 from Enemy/Runner.
  const Json expected = Json::parse(R"({
    "layer": 10, "tag": "Zombie",
    "Walker": {"speed": 3, "points": [9], "gait": {"step": 1, "lift": 5}},
    "children": {"Body": {"Box": {"size": [1, 1], "offset": [0, 1]}}, "Shadow": {}, "Arm": {}}
  })");
  const Json resolved = Resolve("Enemy/Runner");
  EXPECT_EQ(resolved, expected);
  // Children keep the order they were first written in: it is their sibling order.
  std::vector<std::string> order;
  // Plain nlohmann::json sorts its keys and would give Arm, Body, Shadow whatever the resolver
  // wrote, so the order is read through ordered_json.
  const auto ordered = nlohmann::ordered_json::parse(ResolveText("Enemy/Runner"));
  for (const auto& [key, value] : ordered["children"].items()) order.push_back(key);
  EXPECT_EQ(order, (std::vector<std::string>{"Body", "Shadow", "Arm"}));
}

TEST_F(TemplateResolverTest, VariablesFillTextsAndTakeWholeValues) {
  files["Rigs/Humanoid"] = R"({
    "vars": {"skin": "textures/plain", "size": 1, "count": 3},
    "Sprite": {"image": "${skin}/head", "scale": "${size}", "label": "count ${count}"}
  })";
  files["Prop/Lamp"] = R"({"vars": {"tint": "#ffffff"}, "Light": {"color": "${tint}"}})";
  files["Enemy/Cook"] = R"({
    "extends": "Rigs/Humanoid",
    "vars": {"skin": "textures/cook", "size": [2, 3], "glow": "#ff0000"},
    "children": {"Lamp": {"extends": "Prop/Lamp", "vars": {"tint": "${glow}"}}}
  })";
  const Json resolved = Resolve("Enemy/Cook");
  EXPECT_EQ(resolved["Sprite"]["image"], "textures/cook/head");
  // A text that is nothing but one variable takes the value with its type, here a list. Inside a
  // longer text the value is written out, so the number 3 gives "count 3".
  EXPECT_EQ(resolved["Sprite"]["scale"], Json::parse("[2, 3]"));
  EXPECT_EQ(resolved["Sprite"]["label"], "count 3");
  // The nested vars are filled from Enemy/Cook first: tint becomes "#ff0000", which then replaces
  // the default "#ffffff" of Prop/Lamp.
  EXPECT_EQ(resolved["children"]["Lamp"]["Light"]["color"], "#ff0000");
  EXPECT_FALSE(resolved.contains("vars"));
  EXPECT_FALSE(resolved["children"]["Lamp"].contains("extends"));

  // A nested template sees only its own variables.
  files["Prop/Lamp"] = R"({"Light": {"color": "${glow}"}})";
  EXPECT_EQ(ErrorOf("Enemy/Cook"), "Enemy/Cook.json: children/Lamp/Light/color: unknown variable \"glow\"");
}

TEST_F(TemplateResolverTest, SlashedKeysChangeNodesAndNullRemoves) {
  files["Prop/Lamp"] = R"({"children": {"Bulb": {"Light": {"range": 2}}}})";
  files["Rigs/Humanoid"] = R"({
    "Walker": {"speed": 1, "rage": true},
    "Shadow": {"size": 1},
    "children": {
      "Body": {"children": {"Head": {"scale": 1}, "Arm": {"children": {"Hand": {}}}}},
      "Lamp": {"extends": "Prop/Lamp"},
      "Shield": {"Box": {}}
    }
  })";
  // A key with a slash changes a node the base already has. "Body/Head" follows the path step by
  // step, while "./Hand" finds Hand deeper down, under Body/Arm.
  files["Enemy/Brute"] = R"({
    "extends": "Rigs/Humanoid",
    "Walker": {"rage": null},
    "Shadow": null,
    "children": {
      "Body/Head": {"scale": 1.2},
      "./Hand": {"children": {"Club": {"extends": "Prop/Lamp"}}},
      "Lamp/Bulb": {"Light": {"range": 5}},
      "Body/Arm": {"tag": "Arm"},
      "Shield": null
    }
  })";
  const Json resolved = Resolve("Enemy/Brute");
  const Json& body = resolved["children"]["Body"];
  EXPECT_EQ(body["children"]["Head"]["scale"], 1.2);
  EXPECT_EQ(body["children"]["Arm"]["tag"], "Arm");
  // The Club extends Prop/Lamp by itself, so it keeps range 2; the "Lamp/Bulb" edit reaches only
  // the Lamp child.
  EXPECT_EQ(
      body["children"]["Arm"]["children"]["Hand"]["children"]["Club"]["children"]["Bulb"]["Light"]["range"],
      2);
  EXPECT_EQ(resolved["children"]["Lamp"]["children"]["Bulb"]["Light"]["range"], 5);
  // A plain null stays in the result as a null value under its key, unlike the slashed null
  // further down.
  EXPECT_TRUE(resolved["children"]["Shield"].is_null());
  EXPECT_TRUE(resolved["Shadow"].is_null());
  EXPECT_TRUE(resolved["Walker"]["rage"].is_null());
  for (const auto& [key, value] : resolved["children"].items()) EXPECT_EQ(key.find('/'), key.npos) << key;

  // A slashed null removes the node outright.
  files["Enemy/Bald"] = R"({"extends": "Rigs/Humanoid", "children": {"Body/Head": null}})";
  EXPECT_FALSE(Resolve("Enemy/Bald")["children"]["Body"]["children"].contains("Head"));
}

TEST_F(TemplateResolverTest, BrokenFilesNameTheFileAndThePlace) {
  files["Rigs/Loop"] = R"({"extends": "Rigs/Loop"})";
  files["Rigs/A"] = R"({"extends": "Rigs/B"})";
  files["Rigs/B"] = R"({"extends": "Rigs/A"})";
  files["Rigs/Nests"] = R"({"children": {"Again": {"extends": "Rigs/Nests"}}})";
  // The error position 3:11 is the end of the token "x", which fills columns 9 to 11 of the third
  // line, where a colon was due.
  files["Rigs/Bad"] = "{\n  \"layer\": 3,\n  \"tag\" \"x\"\n}";
  files["Enemy/Runner"] = R"({"children": {"Body": {"extends": "Rigs/Bad"}}})";
  files["Enemy/Missing"] = R"({"children": {"Body": {"extends": "Rigs/Gone"}}})";
  files["Enemy/Escape"] = R"({"extends": "../secret"})";
  files["Enemy/Override"] = R"({"children": {"Body/Head": {"scale": 2}}})";
  files["Enemy/List"] = R"([1, 2])";
  // The file named is the one holding the faulty key, not always the one asked for: resolving
  // Rigs/A reports Rigs/B.json, whose extends closes the loop.
  const struct {
    const char* path;
    const char* error;
  } cases[] = {
      {"Rigs/Loop", "Rigs/Loop.json: extends: \"Rigs/Loop\" extends itself: Rigs/Loop > Rigs/Loop"},
      {"Rigs/A", "Rigs/B.json: extends: \"Rigs/A\" extends itself: Rigs/A > Rigs/B > Rigs/A"},
      {"Rigs/Nests", "Rigs/Nests.json: children/Again/extends: \"Rigs/Nests\" contains itself"},
      {"Enemy/Runner", "Rigs/Bad.json:3:11: syntax error"},
      {"Enemy/Missing", "Enemy/Missing.json: children/Body/extends: no template \"Rigs/Gone\""},
      {"Enemy/Escape", "Enemy/Escape.json: extends: \"../secret\" leaves the resource folder"},
      {"Enemy/Override", "Enemy/Override.json: children/Body/Head: no node \"Body\" to change"},
      {"Enemy/List", "Enemy/List.json: a template is an object"},
  };
  // Only the start is compared, which leaves room for further detail after it, such as the
  // parser's own words.
  for (const auto& c : cases) EXPECT_TRUE(ErrorOf(c.path).starts_with(c.error)) << ErrorOf(c.path);
}

}  // namespace
}  // namespace holdout
