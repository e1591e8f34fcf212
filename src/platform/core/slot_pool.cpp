#include "platform/core/slot_pool.h"

#include <algorithm>

namespace ih {

namespace {

// Every slot is aligned as the general heap aligns, so a class derived from a pooled type
// without a pool of its own, if it comes out the same size, still fits the slot.
constexpr std::size_t kSlotAlign = alignof(std::max_align_t);
// Blocks of about 16 KiB: a few pages, and large enough that a block's slots run on for a while.
constexpr std::size_t kBlockBytes = 16 * 1024;
constexpr std::size_t kLeastSlotsPerBlock = 8;

std::size_t RoundUp(std::size_t value, std::size_t step) {
  return (value + step - 1) / step * step;
}

}  // namespace

SlotPool::SlotPool(std::size_t slotSize, std::size_t slotAlign)
    : slotSize_(RoundUp(std::max(slotSize, sizeof(FreeSlot)), std::max(slotAlign, kSlotAlign))),
      align_(std::align_val_t(std::max(slotAlign, kSlotAlign))),
      slotsPerBlock_(std::max(kLeastSlotsPerBlock, kBlockBytes / slotSize_)) {}

void SlotPool::AddBlock() {
  const std::size_t bytes = slotSize_ * slotsPerBlock_;
  blocks_.emplace_back(static_cast<std::byte*>(::operator new[](bytes, align_)), BlockDeleter{align_});
  fresh_ = blocks_.back().get();
  freshEnd_ = fresh_ + bytes;
}

void* SlotPool::Take() {
  if (free_) {
    FreeSlot* slot = free_;
    free_ = slot->next;
    return slot;
  }
  if (fresh_ == freshEnd_) AddBlock();
  void* slot = fresh_;
  fresh_ += slotSize_;
  return slot;
}

void SlotPool::Give(void* slot) {
  auto* freed = static_cast<FreeSlot*>(slot);
  freed->next = free_;
  free_ = freed;
}

}  // namespace ih
