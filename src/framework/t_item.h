#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// An item of the developers' item-factory demo.
class T_Item {
 public:
  virtual ~T_Item() = default;

  const std::string& Name() const { return name; }
  int Level() const { return level; }
  int Durability() const { return durability; }
  void Upgrade() { ++level; }
  void Fix() { durability = maxDurability; }
  virtual bool IsEquipped() const { return false; }
  virtual void Execute() = 0;

 protected:
  std::string name;
  int level = 0;
  int durability = 0;
  int maxDurability = 10;
  bool isStackable = false;
  std::string describe;
};

class T_Food : public T_Item {
 public:
  T_Food() {
    name = "T_Food";
    isStackable = true;
  }
  void Execute() override;
};

class T_Cherees final : public T_Food {
 public:
  T_Cherees() { name = "T_Cherees"; }
};

class T_Weapon : public T_Item {
 public:
  void Execute() override;
};

class T_Gun final : public T_Weapon {
 public:
  T_Gun() { name = "T_Gun"; }
};

/// Makes items by class name, from the item classes that the program holds.
class T_ItemFactory {
 public:
  using Maker = std::function<std::unique_ptr<T_Item>()>;

  /// Sorts every item class into food and weapons, logging each.
  static void CollectClasses();
  static std::unique_ptr<T_Item> CreateFoodByClassName(const std::string& name);
  static std::unique_ptr<T_Item> CreateWeaponByClassName(const std::string& name);

  static inline std::map<std::string, Maker> foodClassDict;
  static inline std::map<std::string, Maker> weaponClassDict;
};

/// The demo: Z eats cherries, C fires a gun, each made by the factory from its class name.
class ItemGeneratorTest final : public Component {
 public:
  static void Describe(Schema<ItemGeneratorTest>&) {}

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace holdout
