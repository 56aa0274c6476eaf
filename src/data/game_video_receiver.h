#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "framework/kiva_all_scenes_singleton.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class SocketEngine;

/// A replay file: the packed replay text with the group and rate it was recorded at.
struct RecordData {
  int group = 0;
  int fps = 0;
  int version = 0;
  std::string content;
};

/// The replay text of a replay file, or nothing with the reason in `error`. Only regular files of
/// modest size are read.
std::optional<std::string> ReadReplayFile(const std::filesystem::path& path, std::string& error);

/// Listens to the local replay service, which names replay files to play; one for the whole run.
class GameVideoReceiver final : public KivaAllScenesSingleton<GameVideoReceiver> {
 public:
  static constexpr const char* kHost = "127.0.0.1";
  static constexpr int kDefaultPort = 8088;
  /// The service's port; 0 leaves the game without a connection.
  static inline int port = 0;

  static void Describe(Schema<GameVideoReceiver>&) {}

  void receiver(const std::string& fileName);
  /// Plays the replay in the file; false, after one log line, when it cannot.
  bool readScreenData(const std::string& path);
  void OnGameVideoFinished(const std::string& data);

  const std::string& VideoFileName() const { return videoFileName; }

 protected:
  void Start() override;

 private:
  Ref<SocketEngine> socket;
  std::string videoFileName;
};

}  // namespace holdout
