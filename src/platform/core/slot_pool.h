#pragma once
// Fixed-size slots for the engine's many small, long-lived things of one type (the components of
// one type, the scene's objects). The passes of a frame go through these in creation order; kept
// in blocks of their own kind, a crowd of a thousand walkers is a few runs of memory that the
// processor reads ahead, instead of a thousand scattered visits. A freed slot is the next one
// given out, so a gym where customers come and go keeps using the same blocks.
//
// Everything runs on the main thread, so the pools take no lock. Under the address sanitizer the
// pools step aside and every slot is an allocation of its own, so that a use after free is still
// caught at the first touch.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace ih {

#if defined(__SANITIZE_ADDRESS__)
#define IH_SLOT_POOLS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define IH_SLOT_POOLS 0
#endif
#endif
#ifndef IH_SLOT_POOLS
#define IH_SLOT_POOLS 1
#endif

class SlotPool {
 public:
  SlotPool(std::size_t slotSize, std::size_t slotAlign);
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  void* Take();
  void Give(void* slot);
  std::size_t SlotSize() const { return slotSize_; }

 private:
  struct FreeSlot {
    FreeSlot* next;
  };
  struct BlockDeleter {
    std::align_val_t align;
    void operator()(std::byte* block) const { ::operator delete[](block, align); }
  };
  void AddBlock();

  std::size_t slotSize_;
  std::align_val_t align_;
  std::size_t slotsPerBlock_;
  std::vector<std::unique_ptr<std::byte[], BlockDeleter>> blocks_;
  FreeSlot* free_ = nullptr;
  std::byte* fresh_ = nullptr;  // the first never-used slot of the newest block
  std::byte* freshEnd_ = nullptr;
};

// The pool of one type, made on first use and never destroyed: a world held in a static may
// free its last objects after every other static is gone.
template <class T>
SlotPool& PoolOf() {
  static SlotPool* const pool = new SlotPool(sizeof(T), alignof(T));
  return *pool;
}

// The general heap's allocation for T's size and alignment.
template <class T>
void* HeapSlot(std::size_t size) {
  if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
    return ::operator new(size, std::align_val_t(alignof(T)));
  } else {
    return ::operator new(size);
  }
}

// Unsized: clang declares the sized forms only with -fsized-deallocation, which the fuzz build
// does not pass, and the heap does not need the size back.
template <class T>
void FreeHeapSlot(void* slot) {
  if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
    ::operator delete(slot, std::align_val_t(alignof(T)));
  } else {
    ::operator delete(slot);
  }
}

// A class-specific allocation in T's pool. Only exactly T comes from it: a class derived from T
// that does not declare its own is larger, and takes the general heap.
template <class T>
void* TakeSlot(std::size_t size) {
  if constexpr (IH_SLOT_POOLS) {
    if (size == sizeof(T)) return PoolOf<T>().Take();
  }
  return HeapSlot<T>(size);
}

template <class T>
void GiveSlot(void* slot, std::size_t size) {
  if constexpr (IH_SLOT_POOLS) {
    if (size == sizeof(T)) return PoolOf<T>().Give(slot);
  }
  FreeHeapSlot<T>(slot);
}

// An allocator for single things from the pools, for what the standard library allocates on
// our behalf (the shared tokens of handles).
template <class T>
struct SlotAllocator {
  using value_type = T;
  SlotAllocator() = default;
  template <class U>
  SlotAllocator(const SlotAllocator<U>&) {}

  T* allocate(std::size_t count) {
    if (count == 1) return static_cast<T*>(TakeSlot<T>(sizeof(T)));
    return static_cast<T*>(HeapSlot<T>(count * sizeof(T)));
  }
  void deallocate(T* slot, std::size_t count) {
    if (count == 1) return GiveSlot<T>(slot, sizeof(T));
    FreeHeapSlot<T>(slot);
  }
  template <class U>
  bool operator==(const SlotAllocator<U>&) const {
    return true;
  }
};

}  // namespace ih
