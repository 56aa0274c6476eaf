#include "app/components.h"

namespace holdout {

void RegisterComponents() {}

}  // namespace holdout
