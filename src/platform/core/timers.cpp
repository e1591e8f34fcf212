/*
 * Keeps timers in a binary heap whose front is the earliest due entry, with the lower sequence
 * number first on ties. Schedule and Reschedule both file entries through Push, and RunDue takes
 * them out through Pop. Cancelling only marks an entry, which stays in the heap until RunDue
 * reaches it and drops it.
 */
#include "platform/core/timers.h"

#include <algorithm>

namespace ih {

void TimerQueue::Schedule(Component& owner, std::string_view name, TimerKind kind, double due, float interval,
                          TimerCallback callback, Routine routine) {
  auto entry = std::make_unique<Entry>();
  entry->due = due;
  entry->owner = &owner;
  // The owner is a bare pointer, so RunDue checks this token before it dereferences the owner.
  entry->life = LifeOf(&owner);
  entry->name = std::string(name);
  entry->kind = kind;
  entry->interval = interval;
  entry->callback = std::move(callback);
  entry->routine = std::move(routine);
  Reschedule(std::move(entry), due);
}

void TimerQueue::Reschedule(std::unique_ptr<Entry> entry, double due) {
  entry->due = due;
  // A fresh number puts the entry at or past the limit RunDue took at its start, so a repeat
  // already due again waits for the next pass.
  entry->sequence = nextSequence_++;
  Push(std::move(entry));
}

void TimerQueue::Push(std::unique_ptr<Entry> entry) {
  heap_.push_back(std::move(entry));
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

// The heap must not be empty.
std::unique_ptr<TimerQueue::Entry> TimerQueue::Pop() {
  std::pop_heap(heap_.begin(), heap_.end(), Later{});
  std::unique_ptr<Entry> entry = std::move(heap_.back());
  heap_.pop_back();
  return entry;
}

namespace {
bool IsRoutine(TimerKind kind) {
  return kind == TimerKind::Stretch;
}
}  // namespace

template <class Self, class Visit>
void TimerQueue::ForEach(Self& self, Visit visit) {
  for (auto& entry : self.heap_) visit(*entry);
  // The running entry is outside the heap; marking it here stops RunDue from rescheduling it.
  if (self.running_) visit(*self.running_);
}

void TimerQueue::Cancel(const Component& owner, std::string_view name, bool routines) {
  ForEach(*this, [&](Entry& entry) {
    if (entry.owner == &owner && entry.name == name && IsRoutine(entry.kind) == routines)
      entry.cancelled = true;
  });
}

void TimerQueue::CancelAll(const Component& owner, bool routines) {
  ForEach(*this, [&](Entry& entry) {
    if (entry.owner == &owner && IsRoutine(entry.kind) == routines) entry.cancelled = true;
  });
}

void TimerQueue::CancelOwner(const Component& owner) {
  ForEach(*this, [&](Entry& entry) {
    if (entry.owner == &owner) entry.cancelled = true;
  });
}

bool TimerQueue::Has(const Component& owner, std::string_view name, bool routines) const {
  bool found = false;
  ForEach(*this, [&](const Entry& entry) {
    found = found || (!entry.cancelled && entry.owner == &owner && entry.name == name &&
                      IsRoutine(entry.kind) == routines);
  });
  return found;
}

// Unlike Has, this leaves out the entry running now.
std::size_t TimerQueue::Pending() const {
  return static_cast<std::size_t>(
      std::count_if(heap_.begin(), heap_.end(), [](const auto& entry) { return !entry->cancelled; }));
}

}  // namespace ih
