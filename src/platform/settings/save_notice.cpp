#include "platform/settings/save_notice.h"

#include "platform/core/world.h"
#include "platform/i18n/localization.h"
#include "platform/settings/settings_store.h"

namespace ih {

void SaveNotice::Fields(FieldVisitor& v) {
  v.Visit("notice", notice);
  v.Visit("message", message);
}

void SaveNotice::OnFrame() {
  const SettingsStore* store = GetWorld().Settings();
  const std::string reason = store ? store->LastError() : std::string();
  if (notice && notice->ActiveSelf() != !reason.empty()) notice->SetActive(!reason.empty());
  if (reason.empty() || !message) return;
  // The words in the player's language, then the store's own reason, which names the file.
  Localization* localization = GetWorld().GetLocalization();
  const std::string words = localization ? localization->Text(message->Term()) : message->Term();
  const std::string shown = words + ": " + reason;
  if (message->text != shown) message->SetText(shown);
}

}  // namespace ih
