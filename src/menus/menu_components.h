#pragma once

namespace holdout {

/// Makes the main scene's screens and the press component known to content.
void RegisterMenuComponents();

}  // namespace holdout
