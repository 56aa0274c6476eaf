#pragma once

#include <string>

#include "framework/kiva_all_scenes_singleton.h"

namespace holdout {

template <class C>
class Schema;

/// Starts the crash reporter once and tags its reports with the device identifier.
class CrashReportSDKMgr final : public KivaAllScenesSingleton<CrashReportSDKMgr> {
 public:
  /// The reporter's application identifier: ten lower-case hexadecimal digits.
  static inline std::string applicationId = "5e1d0c7a93";

  static void Describe(Schema<CrashReportSDKMgr>&) {}

  void initCrashReport();

 protected:
  void AwakeSingleton() override { initCrashReport(); }
};

/// Starts the social network's SDK once, and stops the game's clock while the SDK covers the game.
class SocialSDKMgr final : public KivaAllScenesSingleton<SocialSDKMgr> {
 public:
  static void Describe(Schema<SocialSDKMgr>&) {}

  void InitCallback();
  void OnHideKiva(bool isGameShown);

 protected:
  void AwakeSingleton() override;

 private:
  float scaleBeforeHidden = 1;
  bool hidden = false;
};

}  // namespace holdout
