/*
 * Reads the key=text table into a map on first use and fills labels from it as they start. If the
 * table can't be read, the map stays empty until Reset.
 */
#include "framework/localization_manager.h"

#include "resources/resources.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "ui/text.h"

namespace holdout {

LocalizationManager& LocalizationManager::Instance() {
  if (!instance) instance.reset(new LocalizationManager());
  return *instance;
}

// References obtained from Instance earlier dangle after this.
void LocalizationManager::Reset() { instance.reset(); }

LocalizationManager::LocalizationManager() {
  if (const std::optional<std::string> text = Resources::ReadText(language)) Parse(*text);
}

void LocalizationManager::Parse(std::string_view text) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == text.npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // For the last line this goes past the size, which ends the loop.
    start = end + 1;
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    if (equals == line.npos) continue;  // every line of the table has one; a stray one is no entry
    const size_t next = line.find('=', equals + 1);
    // "a=b=c" stores "b" under "a".
    const std::string_view value = line.substr(equals + 1, next == line.npos ? line.npos : next - equals - 1);
    // emplace keeps the first entry when a key occurs twice.
    dict.emplace(std::string(line.substr(0, equals)), std::string(value));
  }
}

std::optional<std::string> LocalizationManager::GetValue(std::string_view key) const {
  const auto found = dict.find(key);
  if (found == dict.end()) return std::nullopt;
  return found->second;
}

void LocalizationText::Describe(Schema<LocalizationText>& schema) {
  schema.Field("key", &LocalizationText::key);
}

// A key missing from the table blanks the label.
void LocalizationText::Start() {
  if (auto* label = GetComponent<Text>())
    label->SetText(LocalizationManager::Instance().GetValue(key).value_or(""));
}

}  // namespace holdout
