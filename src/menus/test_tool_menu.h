#pragma once

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class InputField;
class Node;
class Slider;
class Text;
template <class C>
class Schema;

/// The test menu's widgets: a button beside each number field, the replay switch and the volume.
class TestToolView final : public MenuViewBase {
 public:
  static void Describe(Schema<TestToolView>& schema);

  Ref<Node> BackButton;
  Ref<Node> Group2;
  Ref<Node> Group3;
  Ref<Node> Group4;
  Ref<Node> Group5;
  Ref<InputField> ChooseLevelInputField;
  Ref<InputField> AddMoneyInputField;
  Ref<InputField> SetUserGroupInputField;
  Ref<InputField> SetFailtCountInputField;
  Ref<Node> ReplaySetButton;
  Ref<Text> ReplaySetText;
  Ref<Text> AudioVolumText;
  Ref<Slider> AudioVolumSlider;
};

/// The developers' test menu, screen 4, opened from the title in test mode only: coins, the highest
/// level, the user group, the fault count, replay mode and the volume.
class TestToolMenu final : public MenuBase {
 public:
  static void Describe(Schema<TestToolMenu>& schema);

  void Init() override;
  void OnBackButtonClick();
  void OnGroupChooseButtonClick(int index);
  /// Sets the highest beaten level, kept between 0 and the number of levels; 0 starts over with a new
  /// record.
  void OnChooseLevelButtonClick();
  void OnChooseSetUserGroupButtonClick();
  void OnChooseSetFailtCountButtonClick();
  void OnSetReplayButtonClick();
  void OnOpenAllButtonOn();
  void OnChooseTouchTypyButtonOn(int type);
  void OnChooseSpreadButtonClick();

  Ref<TestToolView> view;

 protected:
  void Start() override { Init(); }
  void Update() override;
};

}  // namespace holdout
