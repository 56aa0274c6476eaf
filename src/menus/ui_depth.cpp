/*
 * Gives a node's drawing a sorting order. Apply runs from Start and from each Update, but acts
 * only while isSet is true and clears it afterwards, so a changed order waits until isSet is
 * raised again.
 */
#include "menus/ui_depth.h"

#include <vector>

#include "graphics/renderer.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "ui/canvas.h"

namespace holdout {

void UIDepth::Describe(Schema<UIDepth>& schema) {
  schema.Field("order", &UIDepth::order).Field("isUI", &UIDepth::isUI).Field("isSet", &UIDepth::isSet);
}

void UIDepth::Apply() {
  if (!isSet) return;
  if (isUI) {
    Canvas* canvas = GetComponent<Canvas>();
    // An interface node needs no canvas prepared in the content.
    if (!canvas) canvas = GetNode().AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
  } else {
    std::vector<Renderer*> renderers;
    GetNode().GetComponents(renderers);
    for (Node* child : GetNode().Children()) child->GetComponentsInChildren(renderers);
    for (Renderer* renderer : renderers) renderer->SetSortingOrder(order);
  }
  isSet = false;
}

}  // namespace holdout
