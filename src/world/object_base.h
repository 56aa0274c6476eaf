#pragma once

#include <string>
#include <vector>

#include "scene/component.h"
#include "scene/ref.h"
#include "world/object_type.h"

namespace holdout {

template <class C>
class Schema;

/// The base of enemies, props and markers: a kind, a number within it, and a private random source
/// whose draws are written down in play and read back in a replay, so that a replay decides alike.
class ObjectBase : public Component {
 public:
  static void Describe(Schema<ObjectBase>&) {}

  /// Every registered object, in registration order; lives for the whole process.
  static std::vector<Ref<ObjectBase>>& AllObjects();
  static constexpr int TotalTypeCount = 4;

  int ID() const { return _id; }
  void SetID(int id) { _id = id; }
  ObjectType ObjType() const { return _objectType; }
  int RandomIndex() const { return _randomIndex; }
  const RandomList& GetSelfRandomList() const { return _randomList; }

  /// Joins the list of all objects; the caller has set the kind first.
  void AddObject();

  /// A play-deciding draw in [min, max]: recorded in play, read back in a replay.
  virtual float GetRandom(float min, float max);
  /// A play-deciding whole number from min up to max, max excluded.
  virtual int GetRandom(int min, int max);
  /// A fresh draw of the engine's generator, not recorded.
  virtual float GetRandomByRandom(float min, float max);
  virtual int GetRandomByRandom(int min, int max);
  /// The next stored draw of a replay, or empty when there is none.
  virtual std::string GetRandomByList(bool isFloat);
  virtual void RecordRandomList();
  virtual void FindSelfRandomList();
  /// Hands the draws to the replay store and leaves the list of all objects.
  virtual void ObjectDeath();

  /// Hands every living object's draws to the replay store and empties the list; once per report.
  static void RecordAll();

 protected:
  void SetObjectType(ObjectType type) { _objectType = type; }

  int _id = 0;
  ObjectType _objectType = ObjectType::Code;

 private:
  template <class T, class Parse, class Draw>
  T Recorded(bool isFloat, Parse parse, Draw draw);

  int _randomIndex = 0;
  RandomList _randomList;
};

}  // namespace holdout
