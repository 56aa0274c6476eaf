#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace holdout {

/// The outside services' settings, which the game and the playtest tool share.
struct ServiceOptions {
  std::string collectUrl;  // the collection endpoint of lost levels; empty: none
  int replayPort = 0;      // the local replay service; 0: no connection
  std::string packageId = "com.quorvix.tolmire";
  std::string crashReportId = "5e1d0c7a93";
  std::filesystem::path captureFolder;  // empty: "screenshots" in the user folder
  // The cipher demo's key and initialisation vector, eight characters each.
  std::string cipherKey = "20481024";
  std::string cipherIv = "73519246";
};

/// How the program was asked to run.
struct Options {
  std::filesystem::path dataFolder;
  std::filesystem::path userFolder;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool headless = false;
  uint64_t frames = 0;  // headless: frames to run; 0 until the game quits
  std::filesystem::path screenshotFolder;
  int screenshotEvery = 0;
  std::filesystem::path inputScript;  // input played at its frames, beside the devices'
  ServiceOptions services;
};

/// Declares the services' settings; the replay port's text goes to `replayPort`.
void AddServiceOptions(CLI::App& app, ServiceOptions& options, std::string& replayPort);
/// The replay port as given: bare means the default port. False when it is not a port.
bool ReadReplayPort(const CLI::App& app, const std::string& text, int& port);
/// Hands the settings to the services that read them.
void ApplyServiceOptions(const ServiceOptions& options, const std::filesystem::path& userFolder);

/// What the defaults are made from: the program's place and the user's folders.
struct Environment {
  std::filesystem::path executable;
  std::string xdgDataHome;  // empty when unset
  std::string home;

  /// This process's.
  static Environment Current(const char* argv0);
};

/// The options to run with, or the exit code to end with once help, the version or an error has been
/// printed.
struct ParsedOptions {
  std::optional<Options> options;
  int exitCode = 0;
};

/// Reads the arguments after the program's name. Help and the version go to `out`; a bad option or a
/// missing data folder is one line on `err`.
ParsedOptions ParseOptions(const std::vector<std::string>& args, const Environment& environment,
                           std::ostream& out, std::ostream& err);

}  // namespace holdout
