#pragma once

namespace holdout {

struct Options;

/// Opens the game as asked and runs it until it quits. Returns the program's exit code; a failure to
/// start is one line on standard error.
int RunGame(const Options& options);

}  // namespace holdout
