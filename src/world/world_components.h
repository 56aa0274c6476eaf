#pragma once

namespace holdout {

/// Makes the level world's components known to content.
void RegisterWorldComponents();

}  // namespace holdout
