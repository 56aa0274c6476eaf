#pragma once

#include <memory>
#include <string>

#include "scene/component.h"
#include "scene/ref.h"
#include "ui/listeners.h"
#include "ui/pointer_handlers.h"

namespace holdout {

class Animator;
class Image;
struct Sprite;
template <class C>
class Schema;

/// A button's look settings, set in the content: the picture shown while pressed and the shake that
/// draws the eye to it.
class ImageButtonView final : public Component {
 public:
  static void Describe(Schema<ImageButtonView>& schema);

  std::shared_ptr<Sprite> ClickImage{};
  /// The image whose picture is swapped; the one on the same node when left unset.
  Ref<Image> TargetImage{};
  bool NeedShake = false;
  /// Seconds between two shakes, and the random spread of that interval.
  float ShakeInvoke = 7;
  float ShakeFloat = 2;
};

/// The press component of every button: it turns pointer contacts into down, up, exit, pressing and
/// long-press events, swaps the button's picture while it is held, shows a forced pressed look for the
/// tutorial, and shakes the button now and then.
class UGUIPressEventTrigger final : public Component,
                                    public PointerDownHandler,
                                    public PointerUpHandler,
                                    public PointerExitHandler {
 public:
  static void Describe(Schema<UGUIPressEventTrigger>& schema);

  /// Ignores every contact while false.
  void SetClickable(bool value) { clickable = value; }
  /// The forced pressed look, and back; neither acts while the pointer holds the button.
  void SetButtonClick();
  void SetButtonUnclick();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  bool NeedChange = false;
  /// Seconds of game time a press lasts before the long press.
  float durationThreshold = 1;
  Listeners<> onLongPress{};
  Listeners<> onPointPressing{};
  /// Delivered at the frame step after the press, so a press and release in one go sends only up.
  Listeners<> onPointDown{};
  Listeners<> onPointUp{};
  Listeners<> onPointExit{};
  bool isPointerDown = false;
  bool longPressTriggered = false;
  bool isPointerTrigger = false;
  bool isPointerUp = false;
  bool isPointerExit = false;
  float timePressStarted = 0;
  Ref<ImageButtonView> view{};
  bool clickable = true;
  std::shared_ptr<Sprite> startImage{};
  bool isForce = false;
  Ref<Animator> buttonAniamtor{};
  std::string buttonShakeName = "shake";
  float shakeTimer = 0;
  float nextShake = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Image* Target() const;
  void ShowPicture(const std::shared_ptr<Sprite>& sprite);
  bool Shakes() const;
};

}  // namespace holdout
