#include "app/options.h"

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
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "bin/data");
    std::filesystem::create_directories(root_ / "other");
    environment_ = {
        .executable = root_ / "bin/holdout", .xdgDataHome = "", .home = (root_ / "home").string()};
  }
  ~OptionsTest() override { std::filesystem::remove_all(root_); }

  ParsedOptions Parse(const std::vector<std::string>& args) {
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
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.args));
    const ParsedOptions parsed = Parse(test.args);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.exitCode, 0);
    const std::string message = err_.str();
    EXPECT_NE(message.find(test.mentions), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_EQ(message.rfind("holdout: ", 0), 0u) << message;
  }
}

TEST_F(OptionsTest, HelpAndVersionPrintAndSucceed) {
  ParsedOptions parsed = Parse({"--version"});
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
