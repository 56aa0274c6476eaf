#pragma once

namespace holdout {

/// The developers' scripts and the skin choice: test-scene components that the game's flow never
/// makes, and the frame capture that the "Global" object carries.
void RegisterDeveloperComponents();

}  // namespace holdout
