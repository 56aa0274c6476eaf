/*
 * Makes demo items from class names held in a hand-written table. CollectClasses must run first:
 * it sorts the table's makers into the food and weapon dictionaries, from which the two Create
 * methods draw. The test component does so in Start and then makes and executes an item on a key
 * press.
 */
#include "framework/t_item.h"

#include <typeinfo>
#include <utility>

#include "input/input.h"
#include "scene/log.h"

namespace holdout {
namespace {

// One function per class, all of the same type, so that they fit a single table.
template <class T>
std::unique_ptr<T_Item> Make() {
  return std::make_unique<T>();
}

/// Every item class with its name: C++ cannot list a program's classes, so they are listed here.
const std::pair<const char*, T_ItemFactory::Maker> kItemClasses[] = {
    {"T_Food", Make<T_Food>},
    {"T_Cherees", Make<T_Cherees>},
    {"T_Weapon", Make<T_Weapon>},
    {"T_Gun", Make<T_Gun>},
};

// Uses find because operator[] would add an empty maker for an unknown name; such a name gives
// null instead.
std::unique_ptr<T_Item> CreateFrom(const std::map<std::string, T_ItemFactory::Maker>& classes,
                                   const std::string& name) {
  const auto found = classes.find(name);
  return found == classes.end() ? nullptr : found->second();
}

}  // namespace

// T_Cherees overwrites the name set by its base constructor, so it logs "Eat T_Cherees".
void T_Food::Execute() { Log::Info("Eat " + name); }
void T_Weapon::Execute() { Log::Info("Use Weapon " + name); }

void T_ItemFactory::CollectClasses() {
  // Emptied first, so that a repeated call rebuilds the dictionaries.
  foodClassDict.clear();
  weaponClassDict.clear();
  for (const auto& [name, make] : kItemClasses) {
    // A throwaway instance supplies the dynamic type: T_Food passes the cast but fails the typeid
    // test, T_Cherees passes both.
    const std::unique_ptr<T_Item> made = make();
    const T_Item& sample = *made;
    // Subclasses only, as the classes themselves are the kinds, not items.
    if (dynamic_cast<const T_Food*>(&sample) && typeid(sample) != typeid(T_Food)) {
      Log::Info(std::string("Food") + name);
      foodClassDict[name] = make;
    } else if (dynamic_cast<const T_Weapon*>(&sample) && typeid(sample) != typeid(T_Weapon)) {
      Log::Info(std::string("Weapon") + name);
      weaponClassDict[name] = make;
    }
  }
}

std::unique_ptr<T_Item> T_ItemFactory::CreateFoodByClassName(const std::string& name) {
  return CreateFrom(foodClassDict, name);
}

std::unique_ptr<T_Item> T_ItemFactory::CreateWeaponByClassName(const std::string& name) {
  return CreateFrom(weaponClassDict, name);
}

void ItemGeneratorTest::Start() { T_ItemFactory::CollectClasses(); }

void ItemGeneratorTest::Update() {
  // The item lives just for this statement; an unknown name gives null and nothing runs.
  if (Input::GetKeyDown(Key::Z))
    if (std::unique_ptr<T_Item> food = T_ItemFactory::CreateFoodByClassName("T_Cherees")) food->Execute();
  if (Input::GetKeyDown(Key::C))
    if (std::unique_ptr<T_Item> weapon = T_ItemFactory::CreateWeaponByClassName("T_Gun")) weapon->Execute();
}

}  // namespace holdout
