#pragma once

namespace holdout {

/// Makes the enemy components known to content.
void RegisterEnemiesComponents();

}  // namespace holdout
