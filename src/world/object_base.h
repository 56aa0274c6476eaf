#pragma once

#include <string>
#include <vector>

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// The kinds of object whose draws a replay keeps apart.
enum class ObjectType { Code = 0, Enemy = 1, StaticProp = 2, Points = 3 };

/// The base of enemies, props and markers: a kind, a number within it, and a random source whose
/// play-deciding draws are recorded so that a replay can repeat them.
class ObjectBase : public Component {
 public:
  static void Describe(Schema<ObjectBase>&) {}

  int ID() const { return _id; }
  void SetID(int id) { _id = id; }
  ObjectType ObjType() const { return _objectType; }

  /// A recorded draw in [min, max].
  virtual float GetRandom(float min, float max);
  /// A recorded whole number from min up to max, max excluded.
  virtual int GetRandom(int min, int max);
  /// Hands the recorded draws over and leaves the list of all objects.
  virtual void ObjectDeath();

  /// Joins the list of all objects whose draws go to the replay.
  void AddObject();
  const std::vector<std::string>& RandomList() const { return _randomList; }

  /// Handles, so that a destroyed object reads as gone rather than dangling.
  static std::vector<Ref<ObjectBase>>& AllObjects();

 protected:
  int _id = 0;
  ObjectType _objectType = ObjectType::Code;
  int _randomIndex = 0;
  std::vector<std::string> _randomList;
};

}  // namespace holdout
