#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/test_folder.h"

namespace holdout::support {

/// A fresh, empty folder of the test's own.
inline std::filesystem::path FreshFolder(const std::string& name) {
  // Tests of one name in two suites run side by side, each in a process of its own.
  const std::filesystem::path folder = TestFolder(name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

/// The shipped data folder with some files of the test's own: a level file encoded from text, and
/// resources in place of the shipped ones (a path below "Resources/" and its text).
class DataFolder {
 public:
  explicit DataFolder(const std::string& name) : root_(FreshFolder(name)) {}

  DataFolder& Levels(std::string text) {
    levels_ = std::move(text);
    return *this;
  }
  DataFolder& Resource(std::string path, std::string text) {
    resources_.emplace_back(std::move(path), std::move(text));
    return *this;
  }
  /// Builds the folder; false when the level text does not encode.
  bool Build() {
    namespace fs = std::filesystem;
    const fs::path shipped = HOLDOUT_DATA_FOLDER;
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "levelDataB_QV" && entry.path().filename() != "Resources")
        fs::create_symlink(entry.path(), root_ / entry.path().filename());
    Mirror(shipped / "Resources", root_ / "Resources");
    for (const auto& [path, text] : resources_) {
      const fs::path target = root_ / "Resources" / path;
      fs::remove(target);
      fs::create_directories(target.parent_path());
      std::ofstream(target) << text;
    }
    const fs::path source = root_ / "levels.txtpb";
    std::ofstream(source) << levels_;
    const fs::path schema = HOLDOUT_LEVEL_SCHEMA;
    const std::string command = std::string(HOLDOUT_PROTOC) +
                                " --proto_path=" + schema.parent_path().string() +
                                " --encode=holdout.levels.AllLevelData " + schema.string() + " < " +
                                source.string() + " > " + (root_ / "levelDataB_QV").string();
    return std::system(command.c_str()) == 0;
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  // Real folders down to the files the test replaces, links to everything else.
  void Mirror(const std::filesystem::path& from, const std::filesystem::path& to,
              const std::filesystem::path& relative = {}) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      const fs::path inner = relative / entry.path().filename();
      bool above = false;
      for (const auto& [path, text] : resources_)
        for (fs::path folder = fs::path(path).parent_path(); !folder.empty(); folder = folder.parent_path())
          above = above || folder == inner;
      if (entry.is_directory() && above)
        Mirror(entry.path(), to / entry.path().filename(), inner);
      else
        fs::create_symlink(entry.path(), to / entry.path().filename());
    }
  }

  std::filesystem::path root_;
  std::string levels_;
  std::vector<std::pair<std::string, std::string>> resources_;
};

}  // namespace holdout::support
