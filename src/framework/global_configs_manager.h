#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace holdout {

/// The configuration asset "Framework/GlobalConfigs": a JSON object with `LevelDataIndex`.
struct GlobalConfigsAsset {
  int LevelDataIndex = 1;
  static void RegisterLoader();
};

/// A level-data index kept in a configuration asset, "Framework/GlobalConfigs"; nothing uses it.
class GlobalConfigsManager {
 public:
  static GlobalConfigsManager& Instance();
  static std::string GlobalConfigsPath();
  void Init() {}
  /// Reads the asset's `LevelDataIndex` (1 when there is none).
  int LeveldataIndex();
  /// Sets it on the loaded asset, in memory only: the file is not written.
  void SetLeveldataIndex(int index);

  static constexpr std::string_view GlobalConfigsPathPrefix = "content/resources/";
  static constexpr std::string_view GlobalConfigsPathMiddlefix = "Framework/GlobalConfigs";
  static constexpr std::string_view GlobalConfigsPathPostfix = ".json";

 private:
  int _leveldataIndex = 0;
  static inline std::unique_ptr<GlobalConfigsManager> instance;
};

}  // namespace holdout
