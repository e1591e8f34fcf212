/*
 * Keeps one entry per fade, stamped with the frame time of its first Opacity call; BeginFrame
 * clears the drawn marks, Opacity sets them, and EndFrame drops entries left unmarked.
 */
#include "desktop/ui/ui_fades.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace ih::desktop {

void FadeClock::BeginFrame(double now) {
  now_ = now;
  for (Entry& entry : entries_) entry.drawn = false;
}

float FadeClock::Opacity(const Object& fade, float seconds) {
  auto entry = std::find_if(entries_.begin(), entries_.end(),
                            [&fade](const Entry& e) { return e.object.Get() == &fade; });
  if (entry == entries_.end()) entry = entries_.insert(entries_.end(), Entry{Ref<const Object>(&fade), now_});
  entry->drawn = true;
  // Negated so that NaN, like zero or less, gives full opacity and skips the division.
  if (!(seconds > 0.0f)) return 1.0f;
  const float t = static_cast<float>((now_ - entry->shownAt) / static_cast<double>(seconds));
  return 1.0f - glm::smoothstep(0.0f, 1.0f, t);
}

void FadeClock::EndFrame() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.drawn || !entry.object; });
}

}  // namespace ih::desktop
