#pragma once

namespace holdout {

/// Makes the HUD's component types known to content.
void RegisterHudComponents();

}  // namespace holdout
