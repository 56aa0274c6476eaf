/*
 * Turns a node's physics callbacks into strings in the order they arrive, so a test can compare a
 * whole sequence at once: solid contacts give "contact:" and "uncontact:", triggers "enter:" and
 * "exit:", followed by the other node's name.
 */
#pragma once

#include <string>
#include <vector>

#include "physics/collider.h"
#include "physics/contact.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout::support {

/// Writes down every contact and trigger call its node hears, as "contact:Other" or "exit:Other".
class ContactListener final : public Component {
 public:
  static void Describe(Schema<ContactListener>&) {}
  std::vector<std::string> heard;
  std::vector<Contact> contacts;

 protected:
  void OnContactEnter(const Contact& contact) override {
    heard.push_back("contact:" + contact.otherCollider->GetNode().Name());
    // Only the start of a contact is kept in full, so indices here don't match those in heard.
    contacts.push_back(contact);
  }
  void OnContactExit(const Contact& contact) override {
    heard.push_back("uncontact:" + contact.otherCollider->GetNode().Name());
  }
  void OnTriggerEnter(Collider& other) override { heard.push_back("enter:" + other.GetNode().Name()); }
  void OnTriggerExit(Collider& other) override { heard.push_back("exit:" + other.GetNode().Name()); }
};

}  // namespace holdout::support
