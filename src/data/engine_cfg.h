#pragma once

namespace holdout {

/// The engine configuration of the data folder: how many user groups the A/B test has.
struct EngineCfg {
  int ABTest = 1;
};

}  // namespace holdout
