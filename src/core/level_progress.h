#pragma once
// The level as a bar toward the next one ("Level 1 · 109 / 150"), and a short banner with a
// sound when a level is gained. It follows the game manager's points and level every frame and
// keeps no state of its own beyond the level it last showed, so a level gained anywhere (a
// sale, a purchase, a clean) is celebrated once.

#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ih {

class AudioSource;

namespace terms {
// {0} the level, {1} the points toward the next, {2} the points the next one needs.
inline constexpr const char* LevelProgress = "Level progress";
// {0} the level just reached.
inline constexpr const char* LevelReached = "Level reached";
}  // namespace terms

class LevelProgress : public ComponentOf<LevelProgress> {
 public:
  static constexpr const char* kTypeName = "LevelProgress";
  static constexpr float kBannerSeconds = 3.0f;

  Ref<Image> bar;           // filled by the share of the points the next level needs
  Ref<LocalizedText> line;  // "Level 1 · 109 / 150"
  Ref<Object> banner;       // shown for a moment when a level is gained
  Ref<LocalizedText> bannerText;
  Ref<AudioSource> sound;  // played when a level is gained

  void Fields(FieldVisitor& v) override;

 protected:
  void OnFrame() override;

 private:
  void Celebrate(int level);
  int shownLevel_ = -1;  // none yet: the first frame takes the saved level without a banner
};

}  // namespace ih
