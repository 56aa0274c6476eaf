#pragma once

namespace holdout {

/// Registers the content names of the data store, the recorder, the assessment, the reward and the scorer.
void RegisterDataComponents();

}  // namespace holdout
