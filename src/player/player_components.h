#pragma once

namespace holdout {

/// Makes the gunner, his bullets and their companions known to content.
void RegisterPlayerComponents();

}  // namespace holdout
