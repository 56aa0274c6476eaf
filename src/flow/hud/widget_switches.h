#pragma once

#include <string>

#include "scene/node.h"
#include "scene/ref.h"
#include "ui/text.h"

namespace holdout {

// The HUD content may leave out a widget it does not show; switching it then changes nothing.

inline void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

inline void SetText(const Ref<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace holdout
