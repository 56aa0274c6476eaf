#pragma once

#include <map>
#include <memory>
#include <string>

#include "graphics/draw_list.h"

namespace holdout {

struct Rect;
struct Sprite;

/// How a material draws: one texture laid over a source picture by a blend amount. Each of the three
/// is a property of the material, named by the shader's content (a ".shader.json" resource).
struct Shader {
  std::string source = "_MainTex";  // the picture that is drawn through the material
  std::string over;                 // the texture laid over it
  std::string amount;               // 0 keeps the source, 1 shows the texture alone

  /// Registers the ".shader.json" loader.
  static void RegisterLoader();
};

/// Named textures and numbers handed to a shader.
class Material {
 public:
  /// The drawing order of the transparent queue, where every sprite draws.
  static constexpr int kTransparentQueue = 3000;

  explicit Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}

  /// The material every sprite renderer draws with.
  static const Material& SpriteDefault();

  void SetTexture(const std::string& name, std::shared_ptr<Sprite> texture);
  std::shared_ptr<Sprite> GetTexture(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  /// 0 when never set.
  float GetFloat(const std::string& name) const;
  int renderQueue = kTransparentQueue;

  /// Copies the picture already drawn in `area` through the material. The picture stands for the
  /// shader's source, so only what the shader lays over it is added: its texture, at the amount.
  void Blit(DrawList& list, const Rect& area, SortKey key) const;

 private:
  std::shared_ptr<const Shader> shader_;
  std::map<std::string, std::shared_ptr<Sprite>> textures_;
  std::map<std::string, float> floats_;
};

}  // namespace holdout
