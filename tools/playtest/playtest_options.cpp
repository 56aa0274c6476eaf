/*
 * Turns the command line into a PlaytestOptions or an exit code. CLI11 checks simple values and
 * exclusions while parsing; values with a form of their own, such as the size, the upgrades and
 * the switches, are first taken as text and checked afterwards. The first failure prints one
 * message and returns without options, so the caller runs nothing on a half-read command line.
 */
#include "playtest_options.h"

#include <CLI/CLI.hpp>

#include <ostream>

#include "text.h"

namespace holdout::playtest {
namespace {

// "2,0,1,3" fills all four levels; "2,0,1" and "2,0,-1,3" are refused. The array may be partly
// written on failure, so the caller uses it only after true.
bool ParseUpgrades(const std::string& text, std::array<int, 4>& upgrades) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != upgrades.size()) return false;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::optional<int> value = ParseInt(parts[i]);
    if (!value || *value < 0) return false;
    upgrades[i] = *value;
  }
  return true;
}

// "1280x720" gives 1280 and 720. Each side must lie from 16 to 16384, and the outputs are written
// only once both have passed.
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::vector<std::string> parts = Split(text, 'x');
  if (parts.size() != 2) return false;
  const std::optional<int> w = ParseInt(parts[0]), h = ParseInt(parts[1]);
  if (!w || !h || *w < 16 || *h < 16 || *w > 16384 || *h > 16384) return false;
  width = *w;
  height = *h;
  return true;
}

}  // namespace

ParsedPlaytestOptions ParsePlaytestOptions(int argc, const char* const* argv, std::ostream& out,
                                           std::ostream& err) {
  PlaytestOptions options;
  // As the game does, so that the tool runs as it is where the build left it.
  options.dataFolder = Environment::Current(argc > 0 ? argv[0] : nullptr).executable.parent_path() / "data";
  // Optionals stay empty when the option is not given, which keeps an explicit 0 apart from no
  // choice.
  std::optional<int> weapon, seed;
  std::string upgrades, size = "1280x720", bot = "aim";
  std::vector<std::string> switches;

  CLI::App app("Plays a level of the real game headless on simulated time, through touches only.",
               "playtest");
  // The handle is kept because options.level is 1 by default: only its count tells whether --level
  // was given.
  auto* level = app.add_option("--level", options.level, "The level to play")->check(CLI::PositiveNumber);
  // Added before the options that exclude it, as they need its handle. A campaign starts from an
  // empty record, so it cannot be combined with a level, a weapon, upgrades or a replay.
  auto* campaign = app.add_flag("--campaign", options.campaign,
                                "Plays every level from an empty record through the menus, tutorial on")
                       ->excludes(level);
  app.add_option("--attempts", options.attemptsPerLevel, "In a campaign, the tries each level gets")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--weapon", weapon, "The weapon id to play with")->excludes(campaign);
  app.add_option("--upgrades", upgrades, "The weapon's upgrade levels D,F,M,R")->excludes(campaign);
  app.add_option("--seed", seed, "The run's random seed");
  app.add_option("--bot", bot, "aim: shoot at the most urgent target; idle: never touch")
      ->check(CLI::IsMember({"aim", "idle"}))
      ->capture_default_str();
  app.add_option("--size", size, "The screen's size, WIDTHxHEIGHT")->capture_default_str();
  app.add_option("--set", switches, "Switch=Value: sets a developer switch");
  app.add_option("--data", options.dataFolder, "The game's data folder")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  app.add_option("--user", options.userFolder, "Where the player's record is kept; temporary when not given");
  app.add_option(
         "--max-seconds", options.maxSeconds,
         "Game seconds in a level before the run counts as a timeout, and seconds out of one before it "
         "counts as an error")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--screenshots", options.screenshotFolder,
                 "Saves a picture a second and one of the settlement");
  app.add_option("--save-replay", options.replayFile, "Writes the level's last report as a replay file");
  app.add_option("--replay", options.playReplay, "Plays this replay file, as the local replay service would")
      ->check(CLI::ExistingFile)
      ->excludes(level)
      ->excludes(campaign);
  // Taken as text and bound by reference, so it has to outlive the parse; ReadReplayPort turns it
  // into a number afterwards.
  std::string replayPort;
  AddServiceOptions(app, options.services, replayPort);

  try {
    // Help leaves the parser by an exception too. In both handlers app.exit prints the text and
    // gives the code: 0 for help, non-zero for an error.
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {
    return {.exitCode = app.exit(done, out, err)};
  } catch (const CLI::ParseError& error) {
    return {.exitCode = app.exit(error, out, err)};
  }
  // One of the three has to say what to play; without this check the default level would be played
  // unasked.
  if (options.playReplay.empty() && level->count() == 0 && !options.campaign) {
    err << "playtest: --level, --campaign or --replay is required\n";
    return {.exitCode = 2};
  }
  if (!ReadReplayPort(app, replayPort, options.services.replayPort)) {
    err << "playtest: --replay-port takes a port from 1 to 65535\n";
    return {.exitCode = 2};
  }
  options.weapon = weapon;
  options.seed = seed;
  options.bot = bot == "idle" ? BotKind::Idle : BotKind::Aim;
  // Empty text means no upgrades were asked for, and options.upgrades then stays unset.
  if (!upgrades.empty()) {
    std::array<int, 4> levels{};
    if (!ParseUpgrades(upgrades, levels)) {
      err << "playtest: --upgrades takes four whole numbers D,F,M,R\n";
      return {.exitCode = 2};
    }
    options.upgrades = levels;
  }
  if (!ParseSize(size, options.width, options.height)) {
    err << "playtest: --size takes WIDTHxHEIGHT\n";
    return {.exitCode = 2};
  }
  for (const std::string& entry : switches) {
    // Splits at the first equals sign: "Name=a=b" sets Name to "a=b", "Name=" gives an empty
    // value, and "=1" is refused for want of a name.
    const size_t equals = entry.find('=');
    if (equals == std::string::npos || equals == 0) {
      err << "playtest: --set takes Switch=Value, not \"" << entry << "\"\n";
      return {.exitCode = 2};
    }
    options.switches.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
  }
  return {.options = std::move(options)};
}

}  // namespace holdout::playtest
