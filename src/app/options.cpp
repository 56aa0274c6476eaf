/*
 * Builds the program's options from the command line and the process's environment. ParseOptions
 * fills in defaults, lets CLI11 overwrite them, then checks what CLI11 cannot: the replay port,
 * the window size, the screenshot pair and the data folder. The service settings are declared,
 * read and applied by functions of their own, so that another program can offer the same ones.
 * Nothing global changes until ApplyServiceOptions copies those settings into the classes that
 * read them.
 */
#include "app/options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <ostream>
#include <system_error>

#include "data/crash_report_sdk_mgr.h"
#include "data/game_video_receiver.h"
#include "data/user_level_manager.h"
#include "framework/event_listener_test.h"
#include "framework/screenshot.h"

#ifndef HOLDOUT_VERSION
#error "the build gives HOLDOUT_VERSION"
#endif

namespace holdout {
namespace {

// Inclusive limit for the width and the height alike.
constexpr int kLargestSide = 16384;

// "WIDTHxHEIGHT", whole numbers and nothing else.
bool ParseSize(const std::string& text, int& width, int& height) {
  // The split is at the first 'x', so "1280x720" gives "1280" and "720", while "1280x720x2" fails
  // because the number in "720x2" stops before the end of its text.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  // from_chars takes a leading minus and stops quietly at the first character it cannot use, hence
  // the tests of the sign and of the end. Empty digits already count as an error, so front() is
  // not reached for them.
  const auto whole = [](std::string_view digits, int& out) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
           digits.front() != '-' && digits.front() != '+' && out >= 1 && out <= kLargestSide;
  };
  const std::string_view view(text);
  return whole(view.substr(0, x), width) && whole(view.substr(x + 1), height);
}

// The XDG rule: XDG_DATA_HOME when set, otherwise .local/share under the home folder.
std::filesystem::path DefaultUserFolder(const Environment& environment) {
  if (!environment.xdgDataHome.empty()) return std::filesystem::path(environment.xdgDataHome) / "holdout";
  return std::filesystem::path(environment.home) / ".local/share/holdout";
}

}  // namespace

// CLI11 keeps references to the fields and to `replayPort` and writes them during parse, so both
// have to outlive the app's parsing. The port is taken as text because the option may come without
// a value, which an int could not tell from a number.
void AddServiceOptions(CLI::App& app, ServiceOptions& options, std::string& replayPort) {
  app.add_option("--replay-port", replayPort,
                 fmt::format("Listen to the local replay service on this port ({} when given bare); "
                             "no connection when left out",
                             GameVideoReceiver::kDefaultPort))
      ->expected(0, 1);
  app.add_option("--collect-url", options.collectUrl,
                 "Where lost levels are reported, as SCHEME://HOST; nowhere when left out");
  app.add_option("--package-id", options.packageId, "The package identifier that reports carry")
      ->capture_default_str();
  // A CLI11 check returns an empty string to accept the value and a message to refuse it.
  app.add_option("--crash-report-id", options.crashReportId, "The crash reporter's application identifier")
      ->check([](const std::string& id) {
        const bool hex = id.size() == 10 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
        return hex ? std::string() : std::string("ten lower-case hexadecimal digits");
      })
      ->capture_default_str();
  // No default is shown here, since it depends on the user folder, which may itself be an option;
  // ApplyServiceOptions works it out.
  app.add_option(
      "--capture-folder", options.captureFolder,
      "Where the capture key (F10, F12 to stop) saves frames; a folder of the user folder when left out");
  // DES takes eight bytes of each; a shorter text would be padded out unseen.
  const auto eightCharacters = [](const std::string& text) {
    return text.size() == 8 ? std::string() : std::string("eight characters");
  };
  app.add_option("--cipher-key", options.cipherKey, "The cipher demo's key")
      ->check(eightCharacters)
      ->capture_default_str();
  app.add_option("--cipher-iv", options.cipherIv, "The cipher demo's initialisation vector")
      ->check(eightCharacters)
      ->capture_default_str();
}

// An option left out and one given bare both leave the text empty, so the count tells them apart.
// Left out, `port` keeps its value, where 0 means no connection.
bool ReadReplayPort(const CLI::App& app, const std::string& text, int& port) {
  if (app.count("--replay-port") == 0) return true;
  if (text.empty()) {
    port = GameVideoReceiver::kDefaultPort;
    return true;
  }
  // The whole text must be the number: "80a" fails on its end, and "70000" parses but fails on the
  // range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && end == text.data() + text.size() && port >= 1 && port <= 65535;
}

// These are static members, so the values have to be in place before the scenes that use the
// services load.
void ApplyServiceOptions(const ServiceOptions& options, const std::filesystem::path& userFolder) {
  UserLevelManager::hotPointHost = options.collectUrl;
  UserLevelManager::packageName = options.packageId;
  GameVideoReceiver::port = options.replayPort;
  CrashReportSDKMgr::applicationId = options.crashReportId;
  Screenshot::captureFolder =
      options.captureFolder.empty() ? userFolder / "screenshots" : options.captureFolder;
  EventListenerTest::cipherKey = options.cipherKey;
  EventListenerTest::cipherIv = options.cipherIv;
}

Environment Environment::Current(const char* argv0) {
  Environment environment;
  std::error_code error;
  // On Linux this link gives the program's real path wherever it was started from. Only when it
  // cannot be read does argv[0] serve, resolved against the current folder.
  environment.executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error && argv0) environment.executable = std::filesystem::absolute(argv0, error);
  if (const char* xdg = std::getenv("XDG_DATA_HOME")) environment.xdgDataHome = xdg;
  if (const char* home = std::getenv("HOME")) environment.home = home;
  return environment;
}

// Returns options only when each check has passed; otherwise an exit code, 2 for bad arguments and
// 1 for a missing data folder.
ParsedOptions ParseOptions(const std::vector<std::string>& args, const Environment& environment,
                           std::ostream& out, std::ostream& err) {
  Options options;
  options.dataFolder = environment.executable.parent_path() / "data";
  options.userFolder = DefaultUserFolder(environment);
  // The size travels as text, "1280x720" unless given, and is split after parsing, so the default
  // passes through the same check as a user's value.
  std::string size = fmt::format("{}x{}", options.width, options.height);

  CLI::App app("Holdout: hold off the waves of the dead.", "holdout");
  app.set_version_flag("--version", "holdout " HOLDOUT_VERSION, "Print the version and exit");
  app.add_option("--data", options.dataFolder, "The game's data folder")->capture_default_str();
  app.add_option("--user", options.userFolder, "Where settings and progress are kept; made if missing")
      ->capture_default_str();
  app.add_option("--size", size, "The window's size, WIDTHxHEIGHT")->capture_default_str();
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_flag("--headless", options.headless, "Run without a window or sound, on simulated time");
  app.add_option("--frames", options.frames, "Headless: stop after this many frames (0: when the game quits)")
      ->capture_default_str();
  app.add_option("--input", options.inputScript, "Play the input written in this file")
      ->check(CLI::ExistingFile);
  app.add_option("--screenshots", options.screenshotFolder, "Headless: save screenshots in this folder");
  app.add_option("--screenshot-every", options.screenshotEvery, "Headless: save every N-th frame")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  std::string replayPort;
  AddServiceOptions(app, options.services, replayPort);

  // CLI11 reads the arguments from the last.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  // In CLI11, Success derives from ParseError, so it has to be caught first, or help and the
  // version would be reported as errors.
  try {
    app.parse(reversed);
  } catch (const CLI::Success& done) {
    return {.exitCode = app.exit(done, out, err)};
  } catch (const CLI::ParseError& error) {
    err << "holdout: " << error.what() << '\n';
    return {.exitCode = 2};
  }

  if (!ReadReplayPort(app, replayPort, options.services.replayPort)) {
    err << "holdout: --replay-port takes a port from 1 to 65535, not \"" << replayPort << "\"\n";
    return {.exitCode = 2};
  }
  if (!ParseSize(size, options.width, options.height)) {
    err << "holdout: --size takes WIDTHxHEIGHT, such as 1280x720, not \"" << size << "\"\n";
    return {.exitCode = 2};
  }
  if (options.screenshotEvery > 0 && options.screenshotFolder.empty()) {
    err << "holdout: --screenshot-every needs --screenshots FOLDER\n";
    return {.exitCode = 2};
  }
  // A folder alone means every frame is saved. The check above has already refused the opposite
  // case, an interval with nowhere to save.
  if (!options.screenshotFolder.empty() && options.screenshotEvery == 0) options.screenshotEvery = 1;
  // With an error code, a path that cannot be examined counts as missing instead of throwing.
  std::error_code error;
  if (!std::filesystem::is_directory(options.dataFolder, error)) {
    err << "holdout: no data folder at " << options.dataFolder.string() << " (give one with --data)\n";
    return {.exitCode = 1};
  }
  return {.options = std::move(options)};
}

}  // namespace holdout
