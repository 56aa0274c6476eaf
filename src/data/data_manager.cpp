/*
 * Loads whole files by name from a shared set of folders and builds the replay paths from the same
 * set. SetFolders replaces the set for all later calls, so it must run before a load that depends
 * on it. The text loaders strip a leading byte-order mark, while LoadByteFile returns the contents
 * untouched.
 */
#include "data/data_manager.h"

#include "platform/files.h"

namespace holdout {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

DataManager::Folders& CurrentFolders() {
  // Created on first use, so the order in which other statics are initialised does not matter.
  static DataManager::Folders folders;
  return folders;
}

std::optional<std::string> Load(const std::filesystem::path& folder, std::string_view filePath) {
  FileContents contents = ReadWholeFile(folder / filePath);
  if (contents.status != FileStatus::Read) return std::nullopt;
  return std::move(contents.bytes);
}

}  // namespace

void DataManager::SetFolders(Folders folders) { CurrentFolders() = std::move(folders); }

const DataManager::Folders& DataManager::GetFolders() { return CurrentFolders(); }

std::string DataManager::ReplayTextPathPrefix() { return GetFolders().application.string() + "/Resources/"; }

std::string DataManager::ReplayXmlPart() {
  return GetFolders().application.string() + "/Resource/Framework/gameVideo_user.xml";
}

std::string DataManager::ReplayTextPath() {
  return ReplayTextPathPrefix() + std::string(ReplayTextPathMiddlefix) + std::string(ReplayTextPathPostfix);
}

std::string DataManager::StripByteOrderMark(std::string text) {
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

std::optional<std::string> DataManager::LoadFile(std::string_view filePath) {
  std::optional<std::string> text = Load(GetFolders().readOnly, filePath);
  if (text) *text = StripByteOrderMark(std::move(*text));
  return text;
}

std::optional<std::string> DataManager::LoadByteFile(std::string_view filePath) {
  return Load(GetFolders().readOnly, filePath);
}

std::optional<std::string> DataManager::LoadSelfFile(std::string_view filePath) {
  FileContents contents = ReadWholeFile(GetFolders().perUser / filePath);
  // Keeps a missing file, which gives an empty text, apart from an unreadable one, which gives
  // nothing; ReadPlayerRecord tells a new player from a damaged record by this.
  if (contents.status == FileStatus::Missing) return std::string();
  if (contents.status != FileStatus::Read) return std::nullopt;
  return StripByteOrderMark(std::move(contents.bytes));
}

}  // namespace holdout
