#pragma once

namespace holdout {

/// Registers the bosses' component types.
void RegisterBossKindsComponents();

}  // namespace holdout
