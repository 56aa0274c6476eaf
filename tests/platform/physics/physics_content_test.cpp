/*
 * Checks that bodies, colliders and a hinge described in a JSON template reach the nodes made from
 * it. The test writes the template, instantiates it twice, ten units apart, runs 90 frames and
 * reads both copies back. The expected resting places follow from sizes in the JSON, so changing
 * one means working out the other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics/box_collider.h"
#include "physics/circle_collider.h"
#include "physics/hinge_joint.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "platform/resources/engine_fixture.h"
#include "resources/template.h"

namespace holdout {
namespace {

class PhysicsContent : public EngineFixture {
 protected:
  PhysicsContent() {
    RegisterPhysicsComponents();
    engine_->AddSystem(physics_);
  }

  Physics physics_;
};

TEST_F(PhysicsContent, TemplatesSetBodiesCollidersAndHingesAndClonesKeepTheirOwnLinks) {
  Write("Props/Yard.json", R"({
    "children": {
      "Ground": {"layer": 8, "position": [0, -0.5], "BoxCollider": {"size": [40, 1], "friction": 0.8}},
      "Crate": {"layer": 14, "position": [3, 2],
                "Rigidbody": {"bodyType": "Dynamic", "mass": 2, "freezeRotation": true},
                "CircleCollider": {"radius": 0.5, "offset": [0, 0.25]}},
      "Post": {"position": [0, 5], "Rigidbody": {"bodyType": "Static"},
               "BoxCollider": {"size": [0.2, 0.2], "isTrigger": true}},
      "Bar": {"position": [1, 5], "Rigidbody": {}, "BoxCollider": {"size": [2, 0.2]},
              "HingeJoint": {"connectedBody": "Post", "anchor": [-1, 0], "useLimits": true,
                             "lowerAngle": -10, "upperAngle": 45}}
    }
  })");
  const std::shared_ptr<Template> yard = Resources::Load<Template>("Props/Yard");
  ASSERT_TRUE(yard) << (faults_.empty() ? "" : faults_.back());
  Node* first = yard->Instantiate();
  Node* second = yard->Instantiate({10, 0, 0}, Quat(1, 0, 0, 0));
  Frames(90);
  ASSERT_EQ(faults_, std::vector<std::string>{});

  for (Node* copy : {first, second}) {
    const float x = copy->Position().x;
    Node* crate = copy->Find("Crate");
    const auto& body = *crate->GetComponent<Rigidbody>();
    EXPECT_EQ(body.Mass(), 2);
    EXPECT_TRUE(body.FreezeRotation());
    // The circle's lowest point is 0.5 - 0.25 = 0.25 below the node, and the ground's top is at
    // -0.5 + 0.5 = 0.
    EXPECT_NEAR(crate->Position().y, 0.25f, 0.02f) << "the offset circle rests on the ground";
    EXPECT_EQ(copy->Find("Post")->GetComponent<Rigidbody>()->Type(), BodyType::Static);
    const auto* hinge = copy->Find("Bar")->GetComponent<HingeJoint>();
    // Each copy's hinge must lead to the Post beside it, not to the other copy's.
    EXPECT_EQ(hinge->ConnectedBody().Get(), copy->Find("Post")->GetComponent<Rigidbody>());
    EXPECT_NEAR(hinge->JointAngle(), -10, 1.5f);
    // The anchor puts the pivot at the bar's left end, one unit from its centre; at -10 degrees
    // the centre lies cos 10 = 0.985 to the right of it.
    EXPECT_NEAR(copy->Find("Bar")->Position().x - x, std::cos(10 * kDegToRad), 0.05f);
  }
}

}  // namespace
}  // namespace holdout
