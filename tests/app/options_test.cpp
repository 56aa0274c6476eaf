/*
 * Feeds argument lists to ParseOptions with a made-up environment, then checks the options
 * returned, the exit code and the text on both streams. Good and bad arguments run as tables
 * within one fixture, so whatever a case changes there must be set again for the next. The service
 * settings are also applied, which writes static fields that outlive the fixture.
 */
#include "app/options.h"

#include "framework/event_listener_test.h"
#include "framework/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace holdout {
namespace {

/// A program folder with its data folder beside it.
class OptionsTest : public testing::Test {
 protected:
  OptionsTest() {
    // What a broken-off run left behind goes first. The members are initialised before this body
    // runs, so root_ is ready although it is declared further down.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "bin/data");
    std::filesystem::create_directories(root_ / "other");
    // The executable and the home folder are only named, not created; just bin/data and other
    // exist on disk.
    environment_ = {
        .executable = root_ / "bin/holdout", .xdgDataHome = "", .home = (root_ / "home").string()};
  }
  ~OptionsTest() override { std::filesystem::remove_all(root_); }

  ParsedOptions Parse(const std::vector<std::string>& args) {
    // Tables parse many times in one test. Without emptying the streams, the second bad case would
    // hold two lines and fail the one-line check.
    out_.str("");
    err_.str("");
    return ParseOptions(args, environment_, out_, err_);
  }

  // One folder a test, as tests may run side by side.
  const std::filesystem::path root_ =
      std::filesystem::path(testing::TempDir()) /
      (std::string("holdout_options_") + testing::UnitTest::GetInstance()->current_test_info()->name());
  Environment environment_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(OptionsTest, GoodArgumentsAndDefaults) {
  struct Case {
    std::vector<std::string> args;
    std::string xdg;
    Options expected;
  };
  const std::filesystem::path data = root_ / "bin/data", home = root_ / "home/.local/share/holdout";
  // A field left out of a row keeps its default in Options, so each row also checks that its
  // arguments change nothing else. The XDG folder gets holdout appended, while the folder given
  // with --user is taken as it is.
  const Case cases[] = {
      {{}, "", {.dataFolder = data, .userFolder = home}},
      {{}, "/xdg", {.dataFolder = data, .userFolder = "/xdg/holdout"}},
      {{"--size", "800x600", "--fullscreen"},
       "",
       {.dataFolder = data, .userFolder = home, .width = 800, .height = 600, .fullscreen = true}},
      {{"--data", (root_ / "other").string(), "--user", "/u"},
       "",
       {.dataFolder = root_ / "other", .userFolder = "/u"}},
      {{"--headless", "--frames", "300", "--screenshots", "/s"},
       "",
       {.dataFolder = data,
        .userFolder = home,
        .headless = true,
        .frames = 300,
        .screenshotFolder = "/s",
        .screenshotEvery = 1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.args));
    // Set for every row, even to empty: otherwise /xdg from the second row would still be there in
    // the third, which expects the home folder.
    environment_.xdgDataHome = test.xdg;
    const ParsedOptions parsed = Parse(test.args);
    ASSERT_TRUE(parsed.options) << err_.str();
    const Options& got = *parsed.options;
    EXPECT_EQ(got.dataFolder, test.expected.dataFolder);
    EXPECT_EQ(got.userFolder, test.expected.userFolder);
    EXPECT_EQ(got.width, test.expected.width);
    EXPECT_EQ(got.height, test.expected.height);
    EXPECT_EQ(got.fullscreen, test.expected.fullscreen);
    EXPECT_EQ(got.headless, test.expected.headless);
    EXPECT_EQ(got.frames, test.expected.frames);
    EXPECT_EQ(got.screenshotFolder, test.expected.screenshotFolder);
    EXPECT_EQ(got.screenshotEvery, test.expected.screenshotEvery);
    EXPECT_EQ(err_.str(), "");
  }
}

TEST_F(OptionsTest, BadArgumentsAreOneLineAndAFailure) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  // A size needs two positive numbers and nothing after them, so 800x lacks its height and
  // 800x600x2 has a part too many. An interval without a screenshot folder is answered with the
  // name of the option it needs, --screenshots. Port 70000 lies above 65535, the highest there is.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--size", "800"}, "--size"},
      {{"--size", "800x"}, "--size"},
      {{"--size", "0x600"}, "--size"},
      {{"--size", "-800x600"}, "--size"},
      {{"--size", "800x600x2"}, "--size"},
      {{"--size"}, "--size"},
      {{"--frames", "many", "--headless"}, "--frames"},
      {{"--screenshot-every", "5"}, "--screenshots"},
      {{"--data", "/no/such/folder"}, "/no/such/folder"},
      {{"stray"}, "stray"},
      {{"--replay-port", "0"}, "--replay-port"},
      {{"--replay-port", "70000"}, "--replay-port"},
      {{"--crash-report-id", "5E1D0C7A93"}, "--crash-report-id"},
      {{"--cipher-key", "short"}, "--cipher-key"},
      {{"--cipher-iv", "nine chars"}, "--cipher-iv"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.args));
    const ParsedOptions parsed = Parse(test.args);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.exitCode, 0);
    const std::string message = err_.str();
    EXPECT_NE(message.find(test.mentions), std::string::npos) << message;
    // The first newline must also be the last character: in a message of 20 characters it is found
    // at 19.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(message.rfind("holdout: ", 0), 0u) << message;
  }
}

// The outside services are off unless named; a bare replay port is the service's own; the capture
// folder falls back to one in the user folder, and the cipher demo keeps its built-in key and vector.
TEST_F(OptionsTest, ServiceSettingsAndTheirDefaults) {
  const ParsedOptions plain = Parse({});
  ASSERT_TRUE(plain.options);
  const ServiceOptions defaults;
  // Zero can stand for off because a port of 0 on the command line is refused.
  EXPECT_EQ(plain.options->services.replayPort, 0);
  EXPECT_EQ(plain.options->services.collectUrl, "");
  EXPECT_EQ(plain.options->services.cipherKey, defaults.cipherKey);
  ApplyServiceOptions(plain.options->services, "/u");
  EXPECT_EQ(Screenshot::captureFolder, "/u/screenshots");

  const ParsedOptions bare = Parse({"--replay-port"});
  ASSERT_TRUE(bare.options) << err_.str();
  EXPECT_EQ(bare.options->services.replayPort, 8088);

  const ParsedOptions given =
      Parse({"--replay-port", "9000", "--collect-url", "http://127.0.0.1:8", "--package-id", "org.example",
             "--crash-report-id", "0123456789", "--capture-folder", "/c", "--cipher-key", "abcdefgh",
             "--cipher-iv", "12345678"});
  ASSERT_TRUE(given.options) << err_.str();
  const ServiceOptions& services = given.options->services;
  EXPECT_EQ(services.replayPort, 9000);
  EXPECT_EQ(services.collectUrl, "http://127.0.0.1:8");
  EXPECT_EQ(services.packageId, "org.example");
  EXPECT_EQ(services.crashReportId, "0123456789");
  ApplyServiceOptions(services, "/u");
  EXPECT_EQ(Screenshot::captureFolder, "/c");
  EXPECT_EQ(EventListenerTest::cipherKey, "abcdefgh");
  EXPECT_EQ(EventListenerTest::cipherIv, "12345678");
  // Puts default settings back into the static fields, so that the capture folder and cipher
  // values given above do not reach a later test in the same process.
  ApplyServiceOptions(defaults, "/u");
}

TEST_F(OptionsTest, HelpAndVersionPrintAndSucceed) {
  ParsedOptions parsed = Parse({"--version"});
  // Options are absent here just as after a bad argument; the exit code of 0 tells the two apart.
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitCode, 0);
  EXPECT_EQ(out_.str(), "holdout 1.0.0\n");

  parsed = Parse({"--help"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitCode, 0);
  for (const char* option : {"--data", "--user", "--size", "--fullscreen", "--version", "1280x720"})
    EXPECT_NE(out_.str().find(option), std::string::npos) << option;
  EXPECT_EQ(err_.str(), "");
}

}  // namespace
}  // namespace holdout
