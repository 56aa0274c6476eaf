/*
 * Holds the settings as one JSON object in memory, shared by all the static methods, and writes it
 * to disk when asked. SetFolder replaces that object with what the folder's file holds, so it
 * belongs before the first read or write of a key. Changes mark the state dirty, and Save does
 * nothing until that mark is set.
 */
#include "resources/prefs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scene/log.h"

namespace holdout {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFileName = "prefs.json";

struct State {
  std::filesystem::path folder = ".";
  Json values = Json::object();
  bool dirty = false;
};

State& TheState() {
  static State state;
  return state;
}

const Json* Find(std::string_view key) {
  const Json& values = TheState().values;
  const auto found = values.find(std::string(key));
  return found == values.end() ? nullptr : &*found;
}

void Set(std::string_view key, Json value) {
  // Indexing adds an absent key as null, which differs from the values stored here, so a new key
  // goes on to be set and marked dirty.
  Json& slot = TheState().values[std::string(key)];
  // The types are compared too because nlohmann::json holds 1 equal to 1.0; without that, changing
  // a key from a whole number to a fraction of equal value would be lost.
  if (slot == value && slot.type() == value.type()) return;
  slot = std::move(value);
  TheState().dirty = true;
}

// Loops because write may take fewer bytes than it was given.
bool WriteAll(int file, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(file, text.data() + written, text.size() - written);
    if (n < 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void Prefs::SetFolder(std::filesystem::path folder) {
  State& state = TheState();
  state.folder = std::move(folder);
  state.values = Json::object();
  state.dirty = false;
  std::ifstream in(state.folder / kFileName, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions off, broken text gives a discarded value, which is not an object and so ends
  // in the error below.
  Json read = Json::parse(text.str(), nullptr, false);
  if (read.is_object())
    state.values = std::move(read);
  else
    Log::Error(fmt::format("the settings in {} are unreadable; starting afresh",
                           (state.folder / kFileName).string()));
}

bool Prefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) {
  if (TheState().values.erase(std::string(key)) > 0) TheState().dirty = true;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const Json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int Prefs::GetInt(std::string_view key, int fallback) {
  const Json* value = Find(key);
  // Covers the unsigned kind too, which the parser gives to whole numbers without a minus sign.
  return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const Json* value = Find(key);
  return value && value->is_number_float() ? value->get<float>() : fallback;
}

void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, static_cast<double>(value)); }

bool Prefs::Save() {
  State& state = TheState();
  if (!state.dirty) return true;
  std::error_code error;
  // The error is not examined here: if the folder is absent, opening the temporary file fails and
  // is reported.
  std::filesystem::create_directories(state.folder, error);
  const std::filesystem::path target = state.folder / kFileName;
  std::filesystem::path temporary = target;
  temporary += ".new";
  const std::string text = state.values.dump(1, '\t');
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // Synced before the rename, so that the new name cannot come to stand for contents that have not
  // reached the disk.
  bool ok = file >= 0 && WriteAll(file, text) && ::fsync(file) == 0;
  // The close comes first in the expression so that it runs even after a failed write.
  if (file >= 0) ok = ::close(file) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    Log::Error(fmt::format("cannot save the settings to {}", target.string()));
    // The dirty mark stays set on this path, so the next Save tries again.
    std::filesystem::remove(temporary, error);
    return false;
  }
  // The rename itself lasts only once the folder is synced.
  if (const int folder = ::open(state.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  state.dirty = false;
  return true;
}

}  // namespace holdout
