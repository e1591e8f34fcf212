#pragma once
// Tells the player when progress is not reaching the disk. While the settings store refuses
// writes (a full disk, a folder made read-only), the notice stays up with the store's reason;
// once a write gets through again it goes. The store keeps every value in memory meanwhile and
// tries the refused writes again, so nothing is lost while the game runs; the notice is the
// player's chance to free the disk before quitting.

#include <string>

#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace ih {

class SaveNotice : public ComponentOf<SaveNotice> {
 public:
  static constexpr const char* kTypeName = "SaveNotice";
  Ref<Object> notice;          // shown while writes are refused; the component itself stays on a shown object
  Ref<LocalizedText> message;  // its term says what is wrong; the store's reason follows it

  void Fields(FieldVisitor& v) override;

 protected:
  void OnFrame() override;

 private:
  std::string shownReason_;
};

}  // namespace ih
