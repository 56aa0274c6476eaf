/*
 * Checks that stored preferences come back from disk with their values and kinds, and that a
 * broken file does not get in the way of new ones. Each test starts with no folder, and calling
 * SetFolder again on the same path stands for a restart of the program.
 */
#include "resources/prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace holdout {
namespace {

class PrefsTest : public testing::Test {
 protected:
  PrefsTest() {
    std::filesystem::remove_all(folder_);
    Prefs::SetFolder(folder_);
  }
  ~PrefsTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("holdout-prefs-" + std::to_string(::getpid()));
};

TEST_F(PrefsTest, ValuesSurviveASaveAndKeepTheirKinds) {
  Prefs::SetString("name", "Gunner \"one\"");
  Prefs::SetInt("coins", -12);
  Prefs::SetFloat("volume", 0.1f);
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  ASSERT_TRUE(Prefs::Save());
  // No half-written companion file may be left after a save.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.json.new"));

  // Without this the reads below could be answered from memory and would say nothing about the
  // file.
  Prefs::SetFolder(folder_);
  EXPECT_EQ(Prefs::GetString("name"), "Gunner \"one\"");
  EXPECT_EQ(Prefs::GetInt("coins"), -12);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
  EXPECT_FALSE(Prefs::HasKey("gone"));
  // A key read as another kind, or a missing one, gives the fallback.
  EXPECT_EQ(Prefs::GetInt("volume", 7), 7);
  EXPECT_EQ(Prefs::GetFloat("coins", 2.5f), 2.5f);
  EXPECT_EQ(Prefs::GetString("coins", "none"), "none");
  EXPECT_EQ(Prefs::GetInt("missing", 3), 3);
}

TEST_F(PrefsTest, AnUnreadableFileStartsAfresh) {
  std::filesystem::create_directories(folder_);
  // Cut off after the comma, so not valid JSON, though a value for coins could be picked out of
  // it.
  std::ofstream(folder_ / "prefs.json") << "{\"coins\": 4,";
  Prefs::SetFolder(folder_);
  EXPECT_FALSE(Prefs::HasKey("coins"));
  Prefs::SetInt("coins", 5);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetFolder(folder_);
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

}  // namespace
}  // namespace holdout
