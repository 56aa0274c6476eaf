#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace holdout {

/// The crash reporter a phone build links.
class CrashReportSdk {
 public:
  virtual ~CrashReportSdk() = default;
  virtual void SetDebugMode(bool on) = 0;
  virtual void Init(std::string_view applicationId) = 0;
  virtual void EnableExceptionHandler() = 0;
  virtual void SetUserId(std::string_view userId) = 0;

  /// The reporter in use: the one installed, else the desktop's stand-in.
  static CrashReportSdk& Current();
  static void Install(std::unique_ptr<CrashReportSdk> sdk);
};

/// The social network's SDK, which may cover the game with its own screens.
class SocialSdk {
 public:
  using InitDelegate = std::function<void()>;
  /// Told true when the game is shown again, false when the SDK hides it.
  using HideDelegate = std::function<void(bool isGameShown)>;

  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init(InitDelegate onInit, HideDelegate onHide) = 0;
  virtual void ActivateApp() = 0;

  static SocialSdk& Current();
  static void Install(std::unique_ptr<SocialSdk> sdk);
};

/// The desktop has neither: the stand-ins log each call, and the social one reports itself ready.
class LoggingCrashReportSdk final : public CrashReportSdk {
 public:
  void SetDebugMode(bool on) override;
  void Init(std::string_view applicationId) override;
  void EnableExceptionHandler() override;
  void SetUserId(std::string_view userId) override;
};

class LoggingSocialSdk final : public SocialSdk {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(InitDelegate onInit, HideDelegate onHide) override;
  void ActivateApp() override;
  /// What the SDK does when its screens come and go; nothing on a desktop calls it but tests.
  void SetGameShown(bool shown);

 private:
  bool initialized_ = false;
  HideDelegate onHide_;
};

}  // namespace holdout
