#pragma once

namespace holdout {

/// Makes the framework's components known to content: effects, camera shake, trails, followers,
/// texts and the resource cache.
void RegisterFrameworkComponents();

}  // namespace holdout
