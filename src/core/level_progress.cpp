// Index: the bar; the banner; fields.
#include "core/level_progress.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "platform/render/audio_source.h"

namespace ih {

// ---- The bar ---------------------------------------------------------------------------------

void LevelProgress::OnFrame() {
  const GameManager* gm = GameManager::GM.Get();
  if (!gm) return;
  const int needed = GameManager::kPointsPerLevel;
  // The share is worked out in floats, since an integer division would read 0 until the level is
  // full; 75 points of 150 fill half the bar. The clamp keeps the fill within 0 to 1 for points
  // outside the level's range.
  if (bar) bar->SetFill(std::clamp(static_cast<float>(gm->Point) / static_cast<float>(needed), 0.0f, 1.0f));
  if (line) {
    if (line->Term() != terms::LevelProgress) line->SetTerm(terms::LevelProgress);
    line->values = {std::to_string(gm->Level), std::to_string(gm->Point), std::to_string(needed)};
  }
  // Compared before shownLevel_ is overwritten, or no rise would ever be seen. Going from 3 to 5
  // between two frames gives one banner, for level 5.
  if (shownLevel_ >= 0 && gm->Level > shownLevel_) Celebrate(gm->Level);
  shownLevel_ = gm->Level;
}

// ---- The banner ------------------------------------------------------------------------------

void LevelProgress::Celebrate(int level) {
  if (bannerText) {
    bannerText->SetTerm(terms::LevelReached);
    bannerText->values = {std::to_string(level)};
  }
  Show(banner);
  if (sound) sound->Play();
  // A level gained while the banner is up starts the three seconds again; the earlier pending hide
  // would otherwise cut the new banner short.
  CancelInvoke("HideBanner");
  Invoke("HideBanner", kBannerSeconds, [this] { Hide(banner); });
}

// ---- Fields ----------------------------------------------------------------------------------

void LevelProgress::Fields(FieldVisitor& v) {
  v.Visit("bar", bar);
  v.Visit("line", line);
  v.Visit("banner", banner);
  v.Visit("bannerText", bannerText);
  v.Visit("sound", sound);
}

}  // namespace ih
