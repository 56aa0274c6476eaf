#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class Skeleton;
class Skin;
struct Attachment;

/// The skins whose attachments a character can wear.
enum class ESkin { Null = 100, jianquan = 101, duanshou = 102 };
/// The slots whose attachment can be chosen.
enum class ESlot { Null = 200, EIFront = 201 };

/// A skeletal character's choice of attachments: it wears a working skin into which single
/// attachments of other skins are copied, and remembers each choice in the settings, so that the
/// character wears it again the next time it is made, in this run or a later one.
class SetMarrowSkin final : public Component {
 public:
  static void Describe(Schema<SetMarrowSkin>& schema);

  static std::string SkinName(ESkin skin);
  static std::string SlotName(ESlot slot);
  static ESlot SlotByName(std::string_view name);

  void SetSlotToAttachment(ESlot eAttach, const std::string& attchmentName, bool saveDatabase);
  void EncodingAttachment(ESlot eAttach, const std::string& attchmentName);
  /// The remembered attachment of each slot that has one.
  std::map<ESlot, std::string> DecodingAttachment() const;
  ESkin GetSkinByAttachment(const std::string& attachmentName) const;
  /// Shows each target attachment that the working skin does not show yet.
  void CompareAndSetAttachments(const std::map<ESlot, std::string>& targetAttchments);
  bool LChangeSkinBaseOnDynamicSkin(ESkin eTargetSkin, ESlot eSlot);
  void ReloadSkinByDataAtGameStart() { CompareAndSetAttachments(DecodingAttachment()); }

  /// The attachment each slot shows in the working skin.
  const std::map<ESlot, std::string>& SlotAttachments() const { return _dynamicSlotToAttachments; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  /// An attachment found under a slot's placeholder, with the name it is known by.
  struct Found {
    std::string name;
    const Attachment* attachment = nullptr;
  };

  std::optional<Found> LGetAttachment(int slotIndex, const std::string& slotName,
                                      const std::string& skinName) const;
  bool LSetSkin(ESkin eSkin, ESlot eSlot);
  /// Puts another skin's attachment under a placeholder of the working skin, or empties it.
  void ReplaceDynamicEntry(int slot, const std::string& key, const Attachment* attachment, ESkin from);

  Ref<Skeleton> _skeletonAnimation;
  std::map<ESkin, std::vector<std::string>> _skinContainAttachments;
  std::map<ESlot, std::string> _dynamicSlotToAttachments;
  std::string _dynamicSkinName = "jianquan";
  /// The working skin: this character's own copy, so that what it wears touches no other.
  std::shared_ptr<Skin> _dynamicSkin;
  /// The skin each entry of the working skin came from, when not the working skin itself: an
  /// attachment is known as its skin's name, "/" and the placeholder it sits under.
  std::map<std::pair<int, std::string>, ESkin> _dynamicOrigins;
};

}  // namespace holdout
