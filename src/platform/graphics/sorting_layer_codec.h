#pragma once

// How content sets a sorting layer; included by the .cpp files whose Describe declares one.

#include <fmt/format.h>

#include "graphics/sorting_layer.h"
#include "resources/content_value.h"
#include "scene/field_codecs.h"

namespace holdout {

template <>
struct FieldCodec<NamedSortingLayer> : ValueCopy<NamedSortingLayer> {
  static void Read(NamedSortingLayer& out, const ContentValue& value, ContentContext& context) {
    FieldCodec<std::string>::Read(out.name, value, context);
    if (!out.name.empty() && SortingLayer::Find(out.name) < 0)
      context.Fail(fmt::format("no sorting layer is named \"{}\"", out.name));
  }
};

}  // namespace holdout
