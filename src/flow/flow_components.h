#pragma once

namespace holdout {

/// Registers the level flow's own component types: the level's view and scene triggers, the
/// camera's helpers.
void RegisterFlowComponents();

}  // namespace holdout
