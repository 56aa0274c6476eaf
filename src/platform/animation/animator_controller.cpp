/*
 * Reads a controller from JSON and turns the names in it into indexes, so that the animator can
 * run without looking names up. The order of reading matters: parameters come first, because
 * conditions and blends refer to them, and a layer's state names come before its transitions.
 * Errors are thrown from wherever they are found, with the path of the faulty entry where there is
 * one, and a single catch at the end of Parse() turns them into a null result with a message.
 */
#include "animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "animation/animation_clip.h"

namespace holdout {
namespace {

using Json = nlohmann::ordered_json;

// Throws, so calls belong inside the try block of Parse() or in helpers called from there.
[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// Strips spaces only, not tabs or line breaks. The result is a view into the caller's text and
// lives no longer than that text.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// `where` is the path of the entry, such as layers/body/weight, and opens the error message.
float Number(const Json& value, const std::string& where) {
  if (!value.is_number()) Fail(where + ": expected a number, got " + value.dump());
  return value.get<float>();
}

}  // namespace

// Returns the position that transitions store as their destination, or -1; the first match wins.
int AnimatorLayer::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string name,
                                                              const ClipLookup& clips, std::string* error) {
  // Filled in place and returned only at the very end, so a caller never gets a half-read
  // controller.
  auto controller = std::make_shared<AnimatorController>();
  controller->name_ = std::move(name);
  try {
    // The last two arguments make bad text throw and let the file hold comments. The ordered JSON
    // type keeps keys as written, which fixes the indexes of parameters, layers and states.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, true, true);
    if (!root.is_object()) Fail("a controller is an object");
    // Unknown keys are errors here and at the levels below, so a misspelled key is reported rather
    // than ignored.
    for (const auto& [key, value] : root.items())
      if (key != "parameters" && key != "layers")
        Fail("\"" + key + "\" is not part of a controller (parameters, layers)");

    // Optional, as a controller may do without parameters. The value gives the type: false makes a
    // bool, 0 or 1.5 a float, and "trigger" a trigger, which starts clear.
    if (root.contains("parameters")) {
      const Json& parameters = root["parameters"];
      if (!parameters.is_object()) Fail("parameters: expected an object of names");
      for (const auto& [parameterName, initial] : parameters.items()) {
        AnimatorParameter& parameter = controller->parameters_.emplace_back();
        parameter.name = parameterName;
        if (initial.is_boolean()) {
          parameter.type = ParameterType::Bool;
          parameter.initial = initial.get<bool>() ? 1.0f : 0.0f;
        } else if (initial.is_number()) {
          parameter.type = ParameterType::Float;
          parameter.initial = initial.get<float>();
        } else if (initial == "trigger") {
          parameter.type = ParameterType::Trigger;
        } else {
          Fail(fmt::format("parameters/{}: write false, a number or \"trigger\"", parameterName));
        }
      }
    }

    const auto clip = [&](const Json& value, const std::string& where) {
      if (!value.is_string()) Fail(where + ": expected a clip's resource path");
      // An empty lookup counts as a clip not found, so only a controller that names no clips can
      // be read without one.
      auto loaded = clips ? clips(value.get<std::string>()) : nullptr;
      if (!loaded) Fail(where + ": no clip \"" + value.get<std::string>() + "\"");
      return loaded;
    };
    // "up > 0.3" splits at the sign into the parameter up, the test Greater and the threshold 0.3;
    // "!attack" becomes Clear on attack, and a bare "attack" keeps the default test, Set.
    const auto condition = [&](const Json& value, const std::string& where) {
      if (!value.is_string())
        Fail(where + ": a condition is a text such as \"attack\", \"!attack\", \"up > 0.3\"");
      // The views below point into this copy, so it has to stay in scope until the condition is
      // built.
      const std::string whole = value.get<std::string>();
      std::string_view text = Trim(whole);
      AnimatorCondition result;
      std::string_view parameterName = text;
      const size_t op = text.find_first_of("<>");
      if (op != std::string_view::npos) {
        parameterName = Trim(text.substr(0, op));
        result.test = text[op] == '>' ? AnimatorCondition::Test::Greater : AnimatorCondition::Test::Less;
        const std::string number(Trim(text.substr(op + 1)));
        // std::stof() stops quietly at the first character it cannot use, so the count is compared
        // with the whole text: "0.3x" uses 3 of 4 characters and is refused. So is "up >= 0.3",
        // whose number would begin with "=".
        size_t used = 0;
        try {
          result.threshold = std::stof(number, &used);
        } catch (const std::exception&) {
          // Swallows the library's own exception so that the message below can name the place and
          // the text.
          used = 0;
        }
        if (used == 0 || used != number.size()) Fail(where + ": \"" + number + "\" is not a number");
      } else if (!text.empty() && text.front() == '!') {
        parameterName = Trim(text.substr(1));
        result.test = AnimatorCondition::Test::Clear;
      }
      result.parameter = controller->FindParameter(parameterName);
      if (result.parameter < 0) Fail(where + ": no parameter \"" + std::string(parameterName) + "\"");
      // A float has no set or clear test and a bool or trigger no threshold, so the form of the
      // text must match the type: "up" alone fails for a float, as "attack > 0.5" does for a bool.
      const bool isFloat = controller->parameters_[result.parameter].type == ParameterType::Float;
      const bool compares = op != std::string_view::npos;
      if (isFloat != compares)
        Fail(where + ": " +
             (isFloat ? "compare a float with > or <" : "a bool or trigger is tested by name"));
      return result;
    };
    // The destination is looked up in the given layer alone, so a transition cannot lead into
    // another layer. That layer must already hold the names of all its states.
    const auto transition = [&](const Json& value, const AnimatorLayer& layer, const std::string& where) {
      if (!value.is_object() || !value.contains("to") || !value["to"].is_string())
        Fail(where + ": a transition is an object with \"to\"");
      AnimatorTransition result;
      const std::string to = value["to"].get<std::string>();
      result.destination = layer.FindState(to);
      if (result.destination < 0) Fail(where + ": no state \"" + to + "\"");
      for (const auto& [key, field] : value.items()) {
        if (key == "to") continue;
        if (key == "when") {
          // One text or a list of them; the conditions of a list must all hold for the way to be
          // taken.
          if (field.is_array())
            for (const Json& each : field) result.conditions.push_back(condition(each, where));
          else
            result.conditions.push_back(condition(field, where));
        } else if (key == "exit") {
          result.exitTime = Number(field, where + "/exit");
        } else if (key == "fade") {
          // A negative fade becomes 0, which Animator::Begin() treats as an immediate cut.
          result.fade = std::max(0.0f, Number(field, where + "/fade"));
        } else if (key == "offset") {
          result.offset = Number(field, where + "/offset");
        } else if (key == "self") {
          if (!field.is_boolean()) Fail(where + "/self: expected true or false");
          result.toSelf = field.get<bool>();
        } else {
          Fail(fmt::format("{}: \"{}\" is not part of a transition (to, when, exit, fade, offset, self)",
                           where, key));
        }
      }
      // A way with no condition waits for the end of the clip.
      if (result.conditions.empty() && result.exitTime < 0) result.exitTime = 1;
      return result;
    };

    if (!root.contains("layers") || !root["layers"].is_object() || root["layers"].empty())
      Fail("layers: expected an object with one layer or more");
    for (const auto& [layerName, body] : root["layers"].items()) {
      const std::string where = "layers/" + layerName;
      if (!body.is_object() || !body.contains("states") || !body["states"].is_object() ||
          body["states"].empty())
        Fail(where + ": a layer has \"states\"");
      // The reference holds until the next layer is added, which happens only after this one is
      // complete.
      AnimatorLayer& layer = controller->layers_.emplace_back();
      layer.name = layerName;
      // Names go in before anything else is read, so that "any" and the states' own transitions
      // can lead to a state written further down.
      for (const auto& [stateName, state] : body["states"].items())
        layer.states.emplace_back().name = stateName;
      for (const auto& [key, value] : body.items()) {
        if (key == "states") continue;
        if (key == "weight") {
          layer.weight = Number(value, where + "/weight");
        } else if (key == "start") {
          // Without "start" the layer begins in state 0, the first one written.
          if (!value.is_string() || (layer.initial = layer.FindState(value.get<std::string>())) < 0)
            Fail(where + "/start: expected the name of one of its states");
        } else if (key == "any") {
          if (!value.is_array()) Fail(where + "/any: expected a list of transitions");
          for (const Json& each : value) layer.fromAny.push_back(transition(each, layer, where + "/any"));
        } else {
          Fail(fmt::format("{}: \"{}\" is not part of a layer (states, start, weight, any)", where, key));
        }
      }
      // Walks the same object in the same order as the loop that added the names, so the index and
      // the key stay in step.
      size_t index = 0;
      for (const auto& [stateName, body] : body["states"].items()) {
        AnimatorState& state = layer.states[index++];
        const std::string at = fmt::format("{}/{}", where, stateName);
        if (!body.is_object()) Fail(at + ": a state is an object");
        for (const auto& [key, value] : body.items()) {
          if (key == "clip") {
            state.clip = clip(value, at + "/clip");
          } else if (key == "blend") {
            if (!value.is_string()) Fail(at + "/blend: expected a float parameter's name");
            // Only a float can drive a blend, because its value is measured against the
            // thresholds.
            state.blendParameter = controller->FindParameter(value.get<std::string>());
            if (state.blendParameter < 0 ||
                controller->parameters_[state.blendParameter].type != ParameterType::Float)
              Fail(at + "/blend: no float parameter \"" + value.get<std::string>() + "\"");
          } else if (key == "clips") {
            if (!value.is_array()) Fail(at + "/clips: expected a list of [threshold, clip]");
            for (const Json& each : value) {
              if (!each.is_array() || each.size() != 2) Fail(at + "/clips: an entry is [threshold, clip]");
              state.blend.push_back({Number(each[0], at + "/clips"), clip(each[1], at + "/clips")});
            }
            // Animator::Contributions() searches the points in ascending order, while the text may
            // list them in any. Points with equal thresholds keep their written order.
            std::stable_sort(
                state.blend.begin(), state.blend.end(),
                [](const BlendPoint& a, const BlendPoint& b) { return a.threshold < b.threshold; });
          } else if (key == "speed") {
            state.speed = Number(value, at + "/speed");
          } else if (key == "transitions") {
            // Only the shape is checked here; the entries are read below, once the state's clip or
            // blend has been accepted.
            if (!value.is_array()) Fail(at + "/transitions: expected a list");
          } else {
            Fail(fmt::format("{}: \"{}\" is not part of a state (clip, blend, clips, speed, transitions)", at,
                             key));
          }
        }
        // Both or neither. An empty "clips" list counts as missing, so a state with a blend
        // parameter has at least one point.
        if ((state.blendParameter >= 0) != !state.blend.empty())
          Fail(at + ": a blend needs both \"blend\" and \"clips\"");
        // With neither a clip nor a blend the state is an empty one, which is allowed: it adds
        // nothing to the pose and its time counts seconds.
        if (state.clip && state.blendParameter >= 0) Fail(at + ": a state has a clip or a blend, not both");
        if (body.contains("transitions"))
          for (const Json& each : body["transitions"])
            state.transitions.push_back(transition(each, layer, at + "/transitions"));
      }
    }
  } catch (const std::exception& failure) {
    // Also receives the JSON library's own exceptions. The message is optional, the null result is
    // not.
    if (error) *error = failure.what();
    return nullptr;
  }
  return controller;
}

}  // namespace holdout
