/*
 * Keeps a small ranking table in an XML file, with a sorted copy in scoreList. Start writes a
 * default file if there is none and then reads it; UpdateXml changes the file first and reads it
 * again, so the list follows what is on disk. Rows in the file stay in their places, and sorting
 * touches the copy alone. One shared instance is claimed by Start or made on demand, and another
 * instance passes it the table it has read.
 */
#include "framework/write_xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <utility>

#include "data/data_manager.h"
#include "platform/text.h"
#include "scene/engine.h"
#include "scene/log.h"
#include "scene/node.h"

namespace holdout {
namespace {

constexpr int kEntries = 5;

int Score(const pugi::xml_node& entry) { return ParseInt(entry.attribute("score").value()).value_or(0); }

}  // namespace

WriteXML& WriteXML::Instance() {
  if (!instance) {
    Node* node = Engine::Get().CreateNode("WriteXML");
    instance = node->AddComponent<WriteXML>();
  }
  return *instance;
}

// The data folder is read-only; the table is the player's own.
std::filesystem::path WriteXML::RankingFile() {
  return DataManager::GetFolders().perUser / "RankingList.xml";
}

void WriteXML::Start() {
  // Instance() may have set this already, in which case the holder is kept.
  if (!instance) instance = this;
  filepath = RankingFile();
  CreateXml();
  ReadXml();
  // The shared instance sees the table as this one read it.
  if (instance.Get() != this) {
    instance->filepath = filepath;
    instance->scoreList = scoreList;
  }
}

void WriteXML::OnDestroy() {
  // Destroying an instance that is not the shared one must not drop the shared one.
  if (instance.Get() == this) instance = nullptr;
}

void WriteXML::CreateXml() const {
  // With an error code the check does not throw; a failed check counts as no file.
  std::error_code error;
  if (std::filesystem::exists(filepath, error)) {
    Log::Info("文件存在");
    return;
  }
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("RankingList");
  for (int i = 0; i < kEntries; ++i) {
    pugi::xml_node entry = root.append_child("paihang");
    entry.append_attribute("id") = i;
    entry.append_attribute("name") = "name";
    // Gives scores of 2000, 1800, 1600, 1400 and 1200, with times from 20 down to 12.
    entry.append_attribute("score") = 2000 - 200 * i;
    entry.append_attribute("time") = 20 - 2 * i;
  }
  if (!document.save_file(filepath.c_str())) {
    Log::Error(fmt::format("{} could not be written", filepath.string()));
    return;
  }
  Log::Info("createxml ok");
}

void WriteXML::ReadXml() {
  // Cleared before loading, so a file that cannot be read leaves an empty list, not old rows.
  scoreList.clear();
  pugi::xml_document document;
  if (!document.load_file(filepath.c_str())) return;
  for (const pugi::xml_node& entry : document.child("RankingList").children())
    scoreList.push_back(
        {entry.attribute("name").value(), entry.attribute("score").value(), entry.attribute("time").value()});
  // Adjacent exchanges, highest first: equal scores keep their order.
  const auto score = [](const Ranking& r) { return ParseInt(r.score).value_or(0); };
  // Each pass sinks the lowest remaining score to the end, so the next can stop one earlier.
  // Writing `pass + 1 < size` avoids unsigned wraparound on an empty list.
  for (size_t pass = 0; pass + 1 < scoreList.size(); ++pass)
    for (size_t i = 0; i + 1 < scoreList.size() - pass; ++i)
      if (score(scoreList[i]) < score(scoreList[i + 1])) std::swap(scoreList[i], scoreList[i + 1]);
}

void WriteXML::UpdateXml(const std::string& name, int score, int time) {
  std::error_code error;
  // The shared instance can be used before its Start has set the path.
  if (filepath.empty()) filepath = RankingFile();
  pugi::xml_document document;
  if (std::filesystem::exists(filepath, error) && document.load_file(filepath.c_str())) {
    pugi::xml_node lowest;
    for (pugi::xml_node entry : document.child("RankingList").children())
      if (!lowest || Score(entry) <= Score(lowest)) lowest = entry;
    if (lowest && Score(lowest) < score) {
      lowest.attribute("name") = name.c_str();
      lowest.attribute("score") = score;
      lowest.attribute("time") = time;
      if (!document.save_file(filepath.c_str()))
        Log::Error(fmt::format("{} could not be written", filepath.string()));
    }
  } else {
    Log::Info("文件不存在");
  }
  ReadXml();
}

}  // namespace holdout
