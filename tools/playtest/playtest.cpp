// Plays a level of the real game headless and prints what happened as one JSON line.

#include <iostream>

#include "playtest_options.h"
#include "playtest_run.h"

int main(int argc, char** argv) {
  using namespace holdout::playtest;
  const ParsedPlaytestOptions parsed = ParsePlaytestOptions(argc, argv, std::cout, std::cerr);
  if (!parsed.options) return parsed.exitCode;
  const PlaytestResult result = RunPlaytest(*parsed.options);
  std::cout << result.ToJson() << std::endl;
  return result.ExitCode();
}
