#pragma once

namespace holdout {

/// Makes the bosses' and the thrown objects' components known to content.
void RegisterBossesComponents();

}  // namespace holdout
