/*
 * Connects to the local replay service and plays the replay files it names. Start finds or adds
 * the socket component and hooks its receive callback; each message then goes through receiver to
 * readScreenData, which lets ReadReplayFile unpack the file and passes the text on to
 * ReplayManager. ReadReplayFile uses no state of the component, so it also works on its own.
 */
#include "data/game_video_receiver.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "data/g_zip.h"
#include "data/replay_manager.h"
#include "data/socket_engine.h"
#include "platform/crypto.h"
#include "scene/log.h"
#include "scene/node.h"

namespace holdout {
namespace {

// Far above any level's recording; a larger file is not a replay file.
constexpr std::uintmax_t kMostFileBytes = std::uintmax_t{32} * 1024 * 1024;

}  // namespace

std::optional<std::string> ReadReplayFile(const std::filesystem::path& path, std::string& error) {
  std::error_code failure;
  // The error_code overload keeps a missing or unreachable path from throwing; it counts as not a
  // file.
  if (!std::filesystem::is_regular_file(path, failure)) {
    error = "not a file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure || size > kMostFileBytes) {
    // On failure file_size returns the largest value, so the system's own message is chosen before
    // the size complaint.
    error = failure ? failure.message() : "too large for a replay file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that did not open leaves failbit set without eofbit.
  if (!in && !in.eof()) {
    error = "cannot be read";
    return std::nullopt;
  }
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  // contains must come first: operator[] on a const object requires the key to be present.
  // Unparsable text gives a discarded value, which is_object turns away.
  if (!json.is_object() || !json.contains("content") || !json["content"].is_string()) {
    error = "not a replay file";
    return std::nullopt;
  }
  RecordData record;
  record.content = json["content"].get<std::string>();
  // The content is gzip in Base64 of the replay text in Base64.
  const std::optional<std::string> inner = GZip::Decompress(record.content);
  std::optional<std::string> replay = inner ? Base64Decode(*inner) : std::nullopt;
  if (!replay) {
    error = "its content is damaged";
    return std::nullopt;
  }
  return replay;
}

void GameVideoReceiver::Start() {
  // The copy of "Global" that a later main scene brings is on its way out.
  if (port == 0 || GetInstance() != this) return;
  SocketEngine* engine = GetNode().GetComponent<SocketEngine>();
  if (!engine) engine = GetNode().AddComponent<SocketEngine>();
  socket = Ref<SocketEngine>(engine);
  // Hooked up before the login, so that the first message already finds its handler. The callback
  // holds a bare this, so it must not run after this component is gone.
  engine->Socket_OnReceive = [this](const std::string& fileName) { receiver(fileName); };
  engine->OnLogin({.host = kHost, .port = port});
}

void GameVideoReceiver::receiver(const std::string& fileName) {
  videoFileName = fileName;
  readScreenData(fileName);
}

bool GameVideoReceiver::readScreenData(const std::string& path) {
  std::string error;
  const std::optional<std::string> text = ReadReplayFile(path, error);
  if (!text) {
    Log::Warning(fmt::format("replay file {}: {}", path, error));
    return false;
  }
  return ReplayManager::Instance()->SetReplayBuffer(*text);
}

void GameVideoReceiver::OnGameVideoFinished(const std::string&) {
  // Without a connection, as when the port is 0, the notice is dropped.
  if (socket) socket->OnSend("Game Video Finished");
}

}  // namespace holdout
