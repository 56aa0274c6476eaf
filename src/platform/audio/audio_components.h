#pragma once

namespace holdout {

/// Makes the sound components known to content, and clips loadable from ".wav" files.
void RegisterAudioComponents();

}  // namespace holdout
