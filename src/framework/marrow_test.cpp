/*
 * Switches a skeleton's skin by key press, through a table that pairs each key with a skin name;
 * without a Skeleton on the object it does nothing.
 */
#include "framework/marrow_test.h"

#include <utility>

#include "animation/skeleton.h"
#include "input/input.h"
#include "scene/node.h"

namespace holdout {
namespace {

constexpr std::pair<Key, const char*> kLooks[] = {{Key::Z, "ZombieWoman"},
                                                  {Key::X, "ZombieWomanWaitress"},
                                                  {Key::C, "ZombieWomanBurned"},
                                                  {Key::V, "ZombieWomanWaitressBurned"}};

}  // namespace

void MarrowTest::Awake() { _skel = GetNode().GetComponent<Skeleton>(); }

void MarrowTest::Update() {
  if (!_skel) return;
  // Keys pressed in the same frame are applied in table order, so the later entry's skin is set
  // last.
  for (const auto& [key, skin] : kLooks)
    if (Input::GetKeyDown(key)) _skel->SetSkin(skin);
}

void MarrowTest::test() {
  if (_skel) _skel->SetSkin("Hat");
}

}  // namespace holdout
