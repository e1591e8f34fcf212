#pragma once
// Named delayed calls, repeating calls and timed routines on scaled time, run in due-time
// order with the first scheduled first on ties. A timer scheduled while timers run waits for
// the next frame, so a zero delay can never spin a frame forever.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace ih {

// A stretch is one step of a timed routine.
enum class TimerKind { Once, Repeating, Stretch };

class TimerQueue {
 public:
  void Schedule(Component& owner, std::string_view name, TimerKind kind, double due, float interval,
                TimerCallback callback, Routine routine = {});
  // Cancels the owner's calls of that name; routines and calls are cancelled separately.
  void Cancel(const Component& owner, std::string_view name, bool routines);
  void CancelAll(const Component& owner, bool routines);
  void CancelOwner(const Component& owner);
  bool Has(const Component& owner, std::string_view name, bool routines) const;
  std::size_t Pending() const;

  // Runs what is due by `now`. `held` says whether an owner may run at all (not destroyed).
  template <class Held>
  void RunDue(double now, Held held);

 private:
  struct Entry {
    double due = 0.0;
    std::uint64_t sequence = 0;
    const Component* owner = nullptr;
    std::weak_ptr<const void> life;
    std::string name;
    TimerKind kind = TimerKind::Once;
    float interval = 0.0f;
    TimerCallback callback;
    Routine routine;
    bool cancelled = false;
  };
  struct Later {
    bool operator()(const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) const {
      return a->due != b->due ? a->due > b->due : a->sequence > b->sequence;
    }
  };
  void Push(std::unique_ptr<Entry> entry);
  std::unique_ptr<Entry> Pop();
  void Reschedule(std::unique_ptr<Entry> entry, double due);

  // Every entry, in the heap or running now; const and non-const owners share one walk.
  template <class Self, class Visit>
  static void ForEach(Self& self, Visit visit);

  std::vector<std::unique_ptr<Entry>> heap_;
  Entry* running_ = nullptr;  // out of the heap while it runs, yet still cancellable
  std::uint64_t nextSequence_ = 0;
};

template <class Held>
void TimerQueue::RunDue(double now, Held held) {
  const std::uint64_t limit = nextSequence_;
  std::vector<std::unique_ptr<Entry>> waiting;
  while (!heap_.empty() && heap_.front()->due <= now) {
    std::unique_ptr<Entry> entry = Pop();
    if (entry->cancelled || entry->life.expired()) continue;
    if (entry->sequence >= limit) {
      waiting.push_back(std::move(entry));
      continue;
    }
    if (!held(*entry->owner)) continue;
    running_ = entry.get();
    if (entry->kind == TimerKind::Stretch) {
      const std::optional<float> next = entry->routine();
      running_ = nullptr;
      if (next && !entry->cancelled) Reschedule(std::move(entry), now + *next);
      continue;
    }
    entry->callback();
    running_ = nullptr;
    // The next due time is read before the entry is moved: the order in which a call's
    // arguments are evaluated is the compiler's choice.
    if (entry->kind == TimerKind::Repeating && !entry->cancelled) {
      const double nextDue = entry->due + entry->interval;
      Reschedule(std::move(entry), nextDue);
    }
  }
  for (auto& entry : waiting) Push(std::move(entry));
}

}  // namespace ih
