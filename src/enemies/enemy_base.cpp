#include "enemies/enemy_base.h"

#include "scene/schema.h"

namespace holdout {

void EnemyBase::Describe(Schema<EnemyBase>& schema) {
  schema.Field("HeadProduct", &EnemyBase::HeadProduct);
  schema.Field("_hp", &EnemyBase::_hp);
}

}  // namespace holdout
