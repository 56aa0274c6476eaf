#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// The developers' ranking demo: a table of five names and scores kept as XML in the user folder.
class WriteXML final : public Component {
 public:
  struct Ranking {
    std::string name;
    std::string score;
    std::string time;
  };

  static void Describe(Schema<WriteXML>&) {}

  /// The demo's object, made in the active scene when there is none.
  static WriteXML& Instance();

  /// Puts the score in place of the lowest one below it, then reads the table again.
  void UpdateXml(const std::string& name, int score, int time);

  std::filesystem::path filepath;
  std::vector<Ranking> scoreList;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static std::filesystem::path RankingFile();
  void CreateXml() const;
  void ReadXml();

  static inline Ref<WriteXML> instance;
};

}  // namespace holdout
