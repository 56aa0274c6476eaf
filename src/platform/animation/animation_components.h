#pragma once

namespace holdout {

/// Makes the animation components known to content (Animator, Skeleton, BoneFollower) and clips
/// (".clip.json"), controllers (".controller.json") and skeletons (".skeleton.json") loadable. Each
/// engine also needs AnimationSystem::Install before its first frame.
void RegisterAnimationComponents();

}  // namespace holdout
