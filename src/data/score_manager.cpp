#include "data/score_manager.h"

#include <algorithm>

#include "flow/game_manager.h"

namespace holdout {

void ScoreManager::GetShoot(EnemyPart part, int isDeath) {
  GameManager* game = GameManager::GetInstance();
  if (part == EnemyPart::NONE) comboCount = 0;
  if (part == EnemyPart::HEAD && game) ++game->headShotCount;
  if (isDeath < 0) {
    comboCount = 0;
    return;
  }
  if (game) ++game->hitCount;
  if (isDeath == 1) ++comboCount;
  if (game) game->maxComboCount = std::max(game->maxComboCount, comboCount);
}

}  // namespace holdout
