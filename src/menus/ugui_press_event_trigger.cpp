/*
 * Turns pointer contacts on a button into listener calls and swaps its picture while it is
 * pressed. The handlers keep the contact's state in flags: OnPointerDown only records the press,
 * and the next Update announces it, while up and exit reach their listeners straight from the
 * handler. Awake decides whether pictures are swapped and remembers the resting one, which
 * release, exit and SetButtonUnclick put back. Update also runs the shake timer, apart from any
 * contact.
 */
#include "menus/ugui_press_event_trigger.h"

#include "animation/animator.h"
#include "animation/animator_controller.h"
#include "data/data_manager.h"
#include "graphics/sprite.h"
#include "resources/resources.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "ui/image.h"

namespace holdout {

void ImageButtonView::Describe(Schema<ImageButtonView>& schema) {
  schema.Field("ClickImage", &ImageButtonView::ClickImage)
      .Field("TargetImage", &ImageButtonView::TargetImage)
      .Field("NeedShake", &ImageButtonView::NeedShake)
      .Field("ShakeInvoke", &ImageButtonView::ShakeInvoke)
      .Field("ShakeFloat", &ImageButtonView::ShakeFloat);
}

void UGUIPressEventTrigger::Describe(Schema<UGUIPressEventTrigger>& schema) {
  schema.Field("durationThreshold", &UGUIPressEventTrigger::durationThreshold)
      .Field("buttonShakeName", &UGUIPressEventTrigger::buttonShakeName);
}

void UGUIPressEventTrigger::Awake() {
  view = GetComponent<ImageButtonView>();
  // Stays false when no image is found, so the events still go out but no picture is swapped on
  // contact.
  NeedChange = false;
  if (view) {
    if (!view->TargetImage) view->TargetImage = GetComponent<Image>();
    if (Image* target = Target()) {
      NeedChange = true;
      startImage = target->GetSprite();
    }
  }
  buttonAniamtor = GetComponent<Animator>();
  if (!buttonAniamtor) {
    auto* animator = GetNode().AddComponent<Animator>();
    animator->SetController(Resources::Load<AnimatorController>(DataManager::ButtonAniamtorPath));
    buttonAniamtor = animator;
  }
  if (Shakes()) {
    // Shaking buttons are the ones that start something, and all go by one name.
    buttonAniamtor->SetUnscaledTime(true);
    GetNode().SetName(std::string(DataManager::NormalButtonName));
    // The first shake comes early. With ShakeInvoke 7 and ShakeFloat 2 it waits 1.4 to 2.8
    // seconds, give or take 2; a sum of zero or less shakes at the first Update.
    const float first = Random::Range(0.2f, 0.4f);
    const float spread = Random::Range(-view->ShakeFloat, view->ShakeFloat);
    nextShake = first * view->ShakeInvoke + spread;
    shakeTimer = 0;
  }
}

Image* UGUIPressEventTrigger::Target() const { return view ? view->TargetImage.Get() : nullptr; }

bool UGUIPressEventTrigger::Shakes() const { return view && view->NeedShake; }

void UGUIPressEventTrigger::ShowPicture(const std::shared_ptr<Sprite>& sprite) {
  Image* target = Target();
  if (!target) return;
  target->SetSprite(sprite);
  // Sprites may differ in size, so the image is resized with each swap.
  target->SetNativeSize();
}

void UGUIPressEventTrigger::OnPointerDown(const PointerEvent&) {
  // Cleared before the clickable check, so even an ignored contact ends the forced look's hold.
  isForce = false;
  if (!clickable) return;
  isPointerExit = false;
  timePressStarted = static_cast<float>(Time::TimeSinceStart());
  isPointerDown = true;
  longPressTriggered = false;
  isPointerTrigger = true;
  isPointerUp = false;
}

void UGUIPressEventTrigger::OnPointerUp(const PointerEvent&) {
  isForce = false;
  if (!clickable) return;
  isPointerDown = false;
  isPointerUp = true;
  // A release before the next Update withdraws the pending down event.
  isPointerTrigger = false;
  // The exit has already restored the picture and told its listeners, so a release outside sends
  // no up event.
  if (isPointerExit) return;
  if (NeedChange) ShowPicture(startImage);
  onPointUp.Invoke();
  isPointerUp = false;
}

void UGUIPressEventTrigger::OnPointerExit(const PointerEvent&) {
  isForce = false;
  if (!clickable) return;
  isPointerExit = true;
  isPointerDown = isPointerUp = isPointerTrigger = false;
  if (NeedChange) ShowPicture(startImage);
  onPointExit.Invoke();
}

void UGUIPressEventTrigger::Update() {
  if (Shakes()) {
    shakeTimer += Time::UnscaledDeltaTime();
    if (shakeTimer >= nextShake) {
      if (buttonAniamtor) buttonAniamtor->SetTrigger(buttonShakeName);
      shakeTimer = 0;
      // Later waits use the whole interval: 5 to 9 seconds with 7 and 2.
      nextShake = view->ShakeInvoke + Random::Range(-view->ShakeFloat, view->ShakeFloat);
    }
  }
  // longPressTriggered limits this to one call per press. With a threshold of 1, a press at 10.0
  // fires at the first Update later than 11.0.
  if (isPointerDown && !longPressTriggered &&
      static_cast<float>(Time::TimeSinceStart()) - timePressStarted > durationThreshold) {
    longPressTriggered = true;
    onLongPress.Invoke();
  }
  // Runs before the down event below, so in a press's first frame pressing listeners are called
  // ahead of down listeners.
  if (isPointerDown) onPointPressing.Invoke();
  if (isPointerTrigger) {
    if (NeedChange && !isForce && view) ShowPicture(view->ClickImage);
    onPointDown.Invoke();
    isPointerTrigger = false;
  }
}

void UGUIPressEventTrigger::SetButtonClick() {
  if (isPointerDown || !view) return;
  isForce = true;
  if (view) ShowPicture(view->ClickImage);
}

void UGUIPressEventTrigger::SetButtonUnclick() {
  if (isPointerDown || !view) return;
  isForce = false;
  ShowPicture(startImage);
}

}  // namespace holdout
