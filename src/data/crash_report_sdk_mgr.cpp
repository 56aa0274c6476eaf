#include "data/crash_report_sdk_mgr.h"

#include "data/java_interface.h"
#include "scene/log.h"
#include "scene/time.h"
#include "services/outside_sdks.h"

namespace holdout {

void CrashReportSDKMgr::initCrashReport() {
  CrashReportSdk& sdk = CrashReportSdk::Current();
  sdk.SetDebugMode(true);
  sdk.Init(applicationId);
  Log::Info("crash reports start");
  sdk.EnableExceptionHandler();
  sdk.SetUserId(JavaInterface::CallJavaMethed(JavaDataBase(JavaClassName::GetUUID)));
}

void SocialSDKMgr::AwakeSingleton() {
  SocialSdk& sdk = SocialSdk::Current();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  // The SDK outlives this object when a test makes the game again in one process.
  const Ref<SocialSDKMgr> self(this);
  sdk.Init(
      [self] {
        if (self) self->InitCallback();
      },
      [self](bool shown) {
        if (self) self->OnHideKiva(shown);
      });
}

void SocialSDKMgr::InitCallback() {
  SocialSdk& sdk = SocialSdk::Current();
  if (sdk.IsInitialized())
    sdk.ActivateApp();
  else
    Log::Info("Failed to Initialize the social SDK");
}

void SocialSDKMgr::OnHideKiva(bool isGameShown) {
  // The clock comes back as it was, so a game the player paused stays paused.
  if (!isGameShown) {
    if (!hidden) scaleBeforeHidden = Time::TimeScale();
    hidden = true;
    Time::SetTimeScale(0);
  } else if (hidden) {
    hidden = false;
    Time::SetTimeScale(scaleBeforeHidden);
  }
}

}  // namespace holdout
