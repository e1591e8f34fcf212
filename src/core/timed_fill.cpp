/*
 * Start empties the caller's value, Advance raises it and Stop hides the bar but leaves the value.
 */
#include "core/timed_fill.h"

#include "platform/ui/image.h"

namespace ih {

void TimedFill::Start(const Ref<Image>& bar) {
  value_ = 0.0f;
  running_ = true;
  if (Image* image = bar.Get()) {
    image->SetFill(0.0f);
    image->GetObject().SetActive(true);
  }
}

bool TimedFill::Advance(const Ref<Image>& bar, float speed, float seconds) {
  if (value_ >= 1.0f) return false;
  // The sum may pass 1: 0.98 plus 0.05 gives 1.03, and only the next call returns false.
  value_ += speed * seconds;
  if (Image* image = bar.Get()) image->SetFill(value_);
  return true;
}

void TimedFill::Stop(const Ref<Image>& bar) {
  running_ = false;
  if (Image* image = bar.Get()) image->GetObject().SetActive(false);
}

}  // namespace ih
