#pragma once

namespace holdout {

class Node;
class SpriteRenderer;

/// A health bar: its fill's x scale is the fraction of health left, and it turns from the healthy
/// colour to the warning one at a quarter.
void ChangeHpBar(Node* slider, SpriteRenderer* colorSlider, float fraction);

}  // namespace holdout
