#pragma once

// The physics components' content fields. Until the shared field codecs are part of the build, a
// stand-in copies fields onto clones and reads nothing from content.

#include "scene/schema.h"

#if !__has_include("scene/field_codecs.h")
namespace holdout {

template <class V, class>
struct FieldCodec {
  static void Read(V&, const ContentValue&, ContentContext&) {}
  static void Copy(V& to, const V& from, const CloneMap& map) {
    if constexpr (requires { map.Remap(from); })
      to = map.Remap(from);
    else
      to = from;
  }
};

}  // namespace holdout
#endif
