#pragma once

namespace holdout {

/// Makes the components of the animator-driven zombies known to content.
void RegisterZombiesComponents();

}  // namespace holdout
