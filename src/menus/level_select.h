#pragma once

#include <vector>

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class Node;
class Text;
template <class C>
class Schema;

/// One button of the level grid: a level's number, its stars once beaten, a lock when out of reach,
/// and a slowly turning ring.
class LevelItem final : public MenuBase {
 public:
  static void Describe(Schema<LevelItem>& schema);

  using MenuBase::Init;
  void Init(bool complete, bool canPlay, int levelCount);

  Ref<Node> Circle;
  Ref<Node> cantPlay;
  Ref<Node> Complete;
  Ref<Node> Unfinished;
  Ref<Text> CompleteText;
  Ref<Text> UnfinishedText;
  Ref<Node> Stars;
  Ref<Node> LeftStar;
  Ref<Node> MidStar;
  Ref<Node> RightStar;
  bool canPlay = false;
  bool complete = false;

 protected:
  void Update() override;
};

/// The level grid's widgets; the buttons are made from a template, a row's worth under each row.
class LevelSelectView final : public MenuViewBase {
 public:
  static void Describe(Schema<LevelSelectView>& schema);

  void InitView() override;
  int PerPageItemCount() const { return static_cast<int>(Items.size()); }

  Ref<LevelItem> ItemTemplate;
  Ref<Node> BackButton;
  Ref<Node> NextPageButton;
  Ref<Node> PrevPageButton;
  std::vector<Ref<Node>> Lines;
  std::vector<Ref<LevelItem>> Items;
};

/// The paged level grid, screen 2: a button for each level up to the next unbeaten one. Nothing in the
/// game opens it.
class LevelSelect final : public MenuBase {
 public:
  static void Describe(Schema<LevelSelect>& schema);

  void Init() override;
  void ReflashItems();
  void OnBackButtonClick();
  void OnPrevPageButtonClick();
  void OnNextPageButtonClick();
  void OnLevelSelect(const Node& sender);

  Ref<LevelSelectView> view;
  int totalPage = 1;
  int lastItems = 0;

 protected:
  void Start() override { Init(); }
};

}  // namespace holdout
