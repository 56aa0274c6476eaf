/*
 * Turns the command line into options and runs the game with them, or ends with the exit code the
 * parser chose.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_game.h"

int main(int argc, char** argv) {
  // With argc at 0 the range is empty and argv[0] is left unread.
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const holdout::ParsedOptions parsed = holdout::ParseOptions(
      args, holdout::Environment::Current(argc > 0 ? argv[0] : nullptr), std::cout, std::cerr);
  if (!parsed.options) return parsed.exitCode;
  return holdout::RunGame(*parsed.options);
}
