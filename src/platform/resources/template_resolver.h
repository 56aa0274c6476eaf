#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "resources/content_value.h"

namespace holdout {

/// Turns a template file into one plain tree: extended templates merged in, variables filled, nested
/// templates expanded and slashed overrides applied. Building nodes from it is a separate step.
class TemplateResolver {
 public:
  /// The text of a template by its resource path, without ".json"; nothing when there is none.
  using Reader = std::function<std::optional<std::string>(std::string_view path)>;

  /// Reads through Resources unless told otherwise.
  explicit TemplateResolver(Reader reader = {});
  ~TemplateResolver();
  TemplateResolver(const TemplateResolver&) = delete;
  TemplateResolver& operator=(const TemplateResolver&) = delete;

  /// The resolved tree, valid while the resolver lives. Throws ContentError naming the file and place.
  ContentValue Resolve(std::string_view path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace holdout
