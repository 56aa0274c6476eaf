#include "services/outside_sdks.h"

#include <fmt/format.h>

#include "scene/log.h"

namespace holdout {
namespace {

std::unique_ptr<CrashReportSdk>& CrashReporter() {
  static std::unique_ptr<CrashReportSdk> sdk = std::make_unique<LoggingCrashReportSdk>();
  return sdk;
}

std::unique_ptr<SocialSdk>& Social() {
  static std::unique_ptr<SocialSdk> sdk = std::make_unique<LoggingSocialSdk>();
  return sdk;
}

}  // namespace

CrashReportSdk& CrashReportSdk::Current() { return *CrashReporter(); }
void CrashReportSdk::Install(std::unique_ptr<CrashReportSdk> sdk) {
  if (sdk) CrashReporter() = std::move(sdk);
}

SocialSdk& SocialSdk::Current() { return *Social(); }
void SocialSdk::Install(std::unique_ptr<SocialSdk> sdk) {
  if (sdk) Social() = std::move(sdk);
}

void LoggingCrashReportSdk::SetDebugMode(bool on) {
  Log::Info(fmt::format("crash reports: debug mode {}", on));
}
void LoggingCrashReportSdk::Init(std::string_view applicationId) {
  Log::Info(fmt::format("crash reports: started for {}", applicationId));
}
void LoggingCrashReportSdk::EnableExceptionHandler() {
  Log::Info("crash reports: uncaught errors are caught");
}
void LoggingCrashReportSdk::SetUserId(std::string_view userId) {
  Log::Info(fmt::format("crash reports: user {}", userId));
}

void LoggingSocialSdk::Init(InitDelegate onInit, HideDelegate onHide) {
  Log::Info("social: initialised");
  // State is set before `onInit` runs, so the callback already finds IsInitialized true and the
  // hide delegate in place. It runs before Init returns.
  initialized_ = true;
  onHide_ = std::move(onHide);
  if (onInit) onInit();
}

void LoggingSocialSdk::ActivateApp() { Log::Info("social: app activated"); }

// Before Init, or with an empty delegate, this does nothing.
void LoggingSocialSdk::SetGameShown(bool shown) {
  if (onHide_) onHide_(shown);
}

}  // namespace holdout
