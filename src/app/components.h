#pragma once

namespace holdout {

/// Makes every component of the engine and the game known to the content loader.
void RegisterComponents();

}  // namespace holdout
