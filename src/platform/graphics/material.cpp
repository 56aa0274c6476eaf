/*
 * Loads shader descriptions from JSON and keeps the textures and numbers that materials hand to
 * them. A shader holds only property names; Blit looks those names up in the material's own maps,
 * so a value takes effect only when it was set under the name the shader gives.
 */
#include "graphics/material.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "graphics/rect.h"
#include "graphics/sprite.h"
#include "resources/resources.h"
#include "scene/log.h"

namespace holdout {

void Shader::RegisterLoader() {
  Resources::RegisterLoader<Shader>(
      {".shader.json"}, [](const ResourceFile& file) -> std::shared_ptr<Shader> {
        std::ifstream in(file.location);
        // Parsing throws nothing and accepts comments. Broken JSON gives a value that is no
        // object, so each text() is empty and the load ends in the fault below.
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false, true);
        const auto text = [&](const char* key) {
          return json.is_object() && json.contains(key) && json[key].is_string()
                     ? json[key].get<std::string>()
                     : std::string();
        };
        auto shader = std::make_shared<Shader>();
        if (!text("source").empty()) shader->source = text("source");
        shader->over = text("over");
        shader->amount = text("amount");
        if (shader->over.empty() || shader->amount.empty()) {
          Log::Fault(fmt::format("{}: a shader names the texture it lays \"over\" and its \"amount\"",
                                 file.location.filename().string()));
          return nullptr;
        }
        return shader;
      });
}

const Material& Material::SpriteDefault() {
  // Without a shader, Blit returns at once and adds nothing.
  static const Material sprites(nullptr);
  return sprites;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Sprite> texture) {
  textures_[name] = std::move(texture);
}

std::shared_ptr<Sprite> Material::GetTexture(const std::string& name) const {
  const auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : found->second;
}

void Material::SetFloat(const std::string& name, float value) { floats_[name] = value; }

float Material::GetFloat(const std::string& name) const {
  const auto found = floats_.find(name);
  return found == floats_.end() ? 0.0f : found->second;
}

void Material::Blit(DrawList& list, const Rect& area, SortKey key) const {
  if (!shader_) return;
  const std::shared_ptr<Sprite> over = GetTexture(shader_->over);
  // An amount never set reads as 0, so nothing is drawn. At 0.25 the result is 0.75 of the picture
  // plus 0.25 of the texture, where that is opaque.
  const float amount = std::clamp(GetFloat(shader_->amount), 0.0f, 1.0f);
  // Alpha blending over the picture is the blend source × (1 − amount) + over × amount.
  if (over && amount > 0) list.AddSprite(*over, area, Color{1, 1, 1, amount}, key);
}

}  // namespace holdout
