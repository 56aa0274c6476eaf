#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// The texts of the interface in one language, a key=text table read on first use.
class LocalizationManager {
 public:
  static LocalizationManager& Instance();
  /// Nothing to do: the table is read when the manager is made.
  void Init() {}
  /// The text for `key`, or nothing when no line holds it.
  std::optional<std::string> GetValue(std::string_view key) const;
  /// Reads a table's text: lines split at LF, empty ones skipped, key before the first "=", text up to
  /// the next "=" or the end of the line (a CR stays part of it).
  void Parse(std::string_view text);
  /// Forgets the table, so that the next Instance reads it again.
  static void Reset();

  static constexpr std::string_view Chinese = "Localization/Chinese";
  static constexpr std::string_view English = "Localization/English";
  static constexpr std::string_view language = "Localization/English";

 private:
  LocalizationManager();
  std::map<std::string, std::string, std::less<>> dict;
  static inline std::unique_ptr<LocalizationManager> instance;
};

/// A label whose text comes from the language table by its key, set once at its first frame.
class LocalizationText final : public Component {
 public:
  static void Describe(Schema<LocalizationText>& schema);

  std::string key;

 protected:
  void Start() override;
};

}  // namespace holdout
