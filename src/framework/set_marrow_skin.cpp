/*
 * Lets a character swap single attachments between skins and keeps the choice in the settings.
 * Start copies the named skin into a working skin, records what each slot shows by default, then
 * applies the stored choices. A change runs from CompareAndSetAttachments through LSetSkin, which
 * finds the attachment, rebuilds the working skin, hands it to the skeleton and saves the new
 * name. Names of the form "skin/placeholder" tie the stored settings, the table filled in Awake
 * and the record of shown attachments together, so the three must agree in spelling.
 */
#include "framework/set_marrow_skin.h"

#include <fmt/format.h>

#include <algorithm>

#include "animation/skeleton.h"
#include "animation/skeleton_data.h"
#include "resources/prefs.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {
namespace {

// DecodingAttachment counts up from ESlot::Null by this number, so the values of ESlot must stay
// consecutive: 200 and 201 today.
constexpr int kSlotCount = 2;  // the names of ESlot

// The key holds the enumerator's number, "slot201" for EIFront, so renumbering ESlot would cut off
// choices already saved.
std::string StoreKey(ESlot slot) { return fmt::format("slot{}", static_cast<int>(slot)); }

}  // namespace

void SetMarrowSkin::Describe(Schema<SetMarrowSkin>& schema) {
  schema.Field("_dynamicSkinName", &SetMarrowSkin::_dynamicSkinName);
}

// The result serves both to find a skin in the skeleton and as the first half of an attachment's
// name, so it must match the skeleton's own spelling. ESkin::Null gives an empty name.
std::string SetMarrowSkin::SkinName(ESkin skin) {
  switch (skin) {
    case ESkin::jianquan:
      return "jianquan";
    case ESkin::duanshou:
      return "duanshou";
    default:
      return {};
  }
}

std::string SetMarrowSkin::SlotName(ESlot slot) { return slot == ESlot::EIFront ? "EIFront" : ""; }

// The reverse of SlotName for EIFront; any other name falls to ESlot::Null.
ESlot SetMarrowSkin::SlotByName(std::string_view name) {
  return name == "EIFront" ? ESlot::EIFront : ESlot::Null;
}

void SetMarrowSkin::Awake() {
  // GetSkinByAttachment searches this table, so it must be filled before Start applies the stored
  // choices. A new wearable attachment needs its full name here, or its stored choice is refused
  // with an error.
  _skinContainAttachments = {{ESkin::jianquan, {"jianquan/EIFront"}},
                             {ESkin::duanshou, {"duanshou/EIFront"}}};
}

void SetMarrowSkin::Start() {
  _skeletonAnimation = GetNode().GetComponent<Skeleton>();
  if (!_skeletonAnimation) {
    Log::Error(fmt::format("{}: a skin choice needs a skeleton", GetNode().Path()));
    return;
  }
  Skeleton& skeleton = *_skeletonAnimation;
  if (const std::shared_ptr<const Skin> working = skeleton.FindSkin(_dynamicSkinName)) {
    // If the skin is not found, _dynamicSkin stays null and LSetSkin later returns without
    // changing anything.
    _dynamicSkin = std::make_shared<Skin>(*working);
    skeleton.SetSkin(_dynamicSkin);
  }
  for (int slot = 0; slot < skeleton.SlotCount(); ++slot) {
    const std::string setup(skeleton.SlotSetupAttachment(slot));
    if (setup.empty()) continue;
    // Passing false records the default without saving it, so a start with no choice made writes
    // nothing over the settings.
    if (const std::optional<Found> found = LGetAttachment(slot, setup, _dynamicSkinName))
      SetSlotToAttachment(SlotByName(setup), found->name, false);
  }
  // Comes after the loop because the comparison needs the recorded defaults: a stored
  // "jianquan/EIFront" equal to the default is skipped, while "duanshou/EIFront" leads to a
  // change.
  CompareAndSetAttachments(DecodingAttachment());
}

// Keeps the record, and on request the settings, in step; the skeleton's look is not touched here.
void SetMarrowSkin::SetSlotToAttachment(ESlot eAttach, const std::string& attchmentName, bool saveDatabase) {
  _dynamicSlotToAttachments[eAttach] = attchmentName;
  if (saveDatabase) EncodingAttachment(eAttach, attchmentName);
}

void SetMarrowSkin::EncodingAttachment(ESlot eAttach, const std::string& attchmentName) {
  Prefs::SetString(StoreKey(eAttach), attchmentName);
  // Written at once: the choice must outlast a run that ends without a word.
  if (!Prefs::Save()) Log::Error("the skin choice could not be saved");
}

std::map<ESlot, std::string> SetMarrowSkin::DecodingAttachment() const {
  std::map<ESlot, std::string> stored;
  const int first = static_cast<int>(ESlot::Null);
  for (int number = first; number < first + kSlotCount; ++number) {
    const auto slot = static_cast<ESlot>(number);
    std::string name = Prefs::GetString(StoreKey(slot));
    // An empty name means no choice, so its slot is left out of the result.
    if (!name.empty()) stored[slot] = std::move(name);
  }
  return stored;
}

ESkin SetMarrowSkin::GetSkinByAttachment(const std::string& attachmentName) const {
  for (const auto& [skin, names] : _skinContainAttachments)
    if (std::find(names.begin(), names.end(), attachmentName) != names.end()) return skin;
  return ESkin::Null;
}

void SetMarrowSkin::CompareAndSetAttachments(const std::map<ESlot, std::string>& targetAttchments) {
  for (const auto& [slot, name] : targetAttchments) {
    const auto shown = _dynamicSlotToAttachments.find(slot);
    if (shown != _dynamicSlotToAttachments.end() && shown->second == name) continue;
    const ESkin skin = GetSkinByAttachment(name);
    if (skin == ESkin::Null) {
      Log::Error("Eskin 不存在与=数据表_skinContainAttachments中");
      continue;
    }
    LChangeSkinBaseOnDynamicSkin(skin, slot);
  }
}

bool SetMarrowSkin::LChangeSkinBaseOnDynamicSkin(ESkin eTargetSkin, ESlot eSlot) {
  return LSetSkin(eTargetSkin, eSlot);
}

// Looks in the live working skin when asked for its name, otherwise in the skeleton's own skins. A
// missing skeleton, skin or entry gives nullopt.
std::optional<SetMarrowSkin::Found> SetMarrowSkin::LGetAttachment(int slotIndex, const std::string& slotName,
                                                                  const std::string& skinName) const {
  if (!_skeletonAnimation) return std::nullopt;
  if (skinName == _dynamicSkinName && _dynamicSkin) {
    const Attachment* attachment = _dynamicSkin->Find(slotIndex, slotName);
    if (!attachment) return std::nullopt;
    // An entry copied in from another skin keeps that skin's name: after duanshou's piece is put
    // in, the name is "duanshou/EIFront", though the working skin is still called "jianquan".
    const auto origin = _dynamicOrigins.find({slotIndex, slotName});
    const std::string from = origin == _dynamicOrigins.end() ? skinName : SkinName(origin->second);
    return Found{.name = from + "/" + slotName, .attachment = attachment};
  }
  const std::shared_ptr<const Skin> skin = _skeletonAnimation->FindSkin(skinName);
  const Attachment* attachment = skin ? skin->Find(slotIndex, slotName) : nullptr;
  if (!attachment) return std::nullopt;
  return Found{.name = skinName + "/" + slotName, .attachment = attachment};
}

// Builds a fresh skin with every entry but the one replaced, then swaps it in. The skeleton is not
// told, so the caller must pass it the new skin afterwards, as LSetSkin does.
void SetMarrowSkin::ReplaceDynamicEntry(int slot, const std::string& key, const Attachment* attachment,
                                        ESkin from) {
  auto replaced = std::make_shared<Skin>(_dynamicSkin->Name());
  for (const auto& [index, entry] : _dynamicSkin->Entries())
    if (index != slot || entry.name != key) replaced->Set(index, entry);
  // Erased first, so that an emptied entry leaves no origin behind.
  _dynamicOrigins.erase({slot, key});
  if (attachment) {
    replaced->Set(slot, *attachment);
    _dynamicOrigins[{slot, key}] = from;
  }
  // The swap comes last because the attachment may point into the present working skin, when the
  // chosen skin bears its name.
  _dynamicSkin = std::move(replaced);
}

bool SetMarrowSkin::LSetSkin(ESkin eSkin, ESlot eSlot) {
  if (!_skeletonAnimation || !_dynamicSkin) return true;
  Skeleton& skeleton = *_skeletonAnimation;
  const std::string slotName = SlotName(eSlot);
  for (int slot = 0; slot < skeleton.SlotCount(); ++slot) {
    const std::string setup(skeleton.SlotSetupAttachment(slot));
    if (skeleton.SlotName(slot) != slotName || setup.empty()) continue;
    std::optional<Found> found;
    if (setup == slotName) {
      // The slot shows a placeholder: the chosen skin's attachment takes its place in the working skin.
      found = LGetAttachment(slot, slotName, SkinName(eSkin));
      ReplaceDynamicEntry(slot, slotName, found ? found->attachment : nullptr, eSkin);
      // Read again from the rebuilt skin, so that the name set below belongs to the entry now
      // worn.
      if (found) found->attachment = _dynamicSkin->Find(slot, slotName);
    } else {
      found = LGetAttachment(slot, setup, _dynamicSkinName);
    }
    if (!found) continue;
    // The rebuilt skin goes in first, as the attachment set next is named from it.
    skeleton.SetSkin(_dynamicSkin);
    skeleton.SetAttachment(slot, found->attachment->name);
    SetSlotToAttachment(eSlot, found->name, true);
    break;
  }
  // Also reached when no slot yielded an attachment; an entry emptied above then still reaches the
  // skeleton.
  skeleton.SetSkin(_dynamicSkin);
  return true;
}

}  // namespace holdout
