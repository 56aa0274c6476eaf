#include "menus/ui_manager.h"

#include "flow/game_manager.h"
#include "menus/resource_loading.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void UIManager::Describe(Schema<UIManager>& schema) {
  schema.Field("MainMenu", &UIManager::MainMenu);
  schema.Field("ShopMenu", &UIManager::ShopMenu);
  schema.Field("QuitConfirmMenu", &UIManager::QuitConfirmMenu);
  schema.Field("ResourceLoadingMenu", &UIManager::ResourceLoadingMenu);
}

Node* UIManager::ScreenOf(UIIndex index) const {
  switch (index) {
    case UIIndex::MainMenu:
      return MainMenu.Get();
    case UIIndex::ShopMenu:
      return ShopMenu.Get();
    case UIIndex::QuitConfirmMenu:
      return QuitConfirmMenu.Get();
    case UIIndex::ResourceLoadingMenu:
      return ResourceLoadingMenu ? &ResourceLoadingMenu->GetNode() : nullptr;
    default:
      return nullptr;
  }
}

void UIManager::ChangeUI(UIIndex index, bool needHide) {
  prevIndex = currIndex;
  currIndex = index;
  if (needHide)
    for (const UIIndex screen : {UIIndex::MainMenu, UIIndex::ShopMenu, UIIndex::ResourceLoadingMenu})
      if (Node* node = ScreenOf(screen)) node->SetActive(false);
  Node* shown = ScreenOf(index);
  if (!shown) return;
  shown->SetActive(true);
  if (index == UIIndex::ResourceLoadingMenu) ResourceLoadingMenu->Init();
}

void UIManager::Update() {
  // Back from a level the shop opens, not the title.
  const GameManager* game = GameManager::GetInstance();
  if (game && game->HasReturnFormGameScene && currIndex != UIIndex::ShopMenu &&
      currIndex != UIIndex::QuitConfirmMenu)
    ChangeUI(UIIndex::ShopMenu, true);
}

}  // namespace holdout
