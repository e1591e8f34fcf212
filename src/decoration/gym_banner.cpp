#include "decoration/gym_banner.h"

#include "core/game_manager.h"
#include "decoration/gym_name.h"

namespace ih {

void GymBanner::ShowBrand() {
  const GameManager* gm = GameManager::GM.Get();
  const GymName* naming = gm ? gm->gymName.Get() : nullptr;
  if (!naming) return;
  // Compared first: the banner is looked at every frame, and the name changes once in a while.
  if (const TextMesh* sign = naming->displayText.Get(); sign && nameText && nameText->text != sign->text)
    nameText->SetText(sign->text);
  if (const SpriteRenderer* signLogo = naming->ChangeSprite.Get();
      signLogo && logo && logo->sprite != signLogo->sprite)
    logo->sprite = signLogo->sprite;
}

}  // namespace ih
