/*
 * Files boxes into hashed buckets of x-z cells and keeps that filing current as boxes move.
 * Build() files everything from boxes_ and marked_; after it, Move() stores a new box and queues
 * the item if its cells changed, and Refile() works off the queue. Until then ranges_ still names
 * the cells the item is filed in, which Unfile() needs to find its entries.
 */
#include "platform/physics/uniform_grid.h"

#include <algorithm>
#include <cmath>

namespace ih {

namespace {

std::uint32_t BucketCountFor(std::size_t entries) {
  // About one bucket per entry: cells hold several entries each, so most buckets hold one cell.
  std::uint32_t count = 16;
  while (count < entries) count <<= 1;
  return count;
}

}  // namespace

std::uint32_t UniformGrid::Hash(std::int32_t x, std::int32_t z) {
  // Unsigned arithmetic wraps, so negative cells hash without overflow. Different cells can share
  // a bucket, which is why entries carry their x and z.
  return std::uint32_t(x) * 73856093u ^ std::uint32_t(z) * 19349663u;
}

void UniformGrid::Build(const std::vector<Aabb>& boxes, const std::vector<unsigned char>& marked) {
  boxes_ = boxes;
  marked_ = marked;
  Build();
}

bool UniformGrid::Move(std::uint32_t item, const Aabb& box) {
  boxes_[item] = box;
  const CellRange now = RangeOf(box);
  const CellRange& filed = ranges_[item];
  if (now.x0 == filed.x0 && now.z0 == filed.z0 && now.x1 == filed.x1 && now.z1 == filed.z1) return true;
  leftCells_.push_back(item);
  return false;
}

void UniformGrid::Build() {
  const std::uint32_t count = std::uint32_t(boxes_.size());
  leftCells_.clear();
  ranges_.resize(count);
  oversizedFlag_.assign(count, 0);
  oversized_.clear();
  markedItems_.clear();
  std::size_t total = 0;
  for (std::uint32_t item = 0; item < count; ++item) {
    if (marked_[item]) markedItems_.push_back(item);
    ranges_[item] = RangeOf(boxes_[item]);
    if (ranges_[item].Count() > kMaxCellsPerBox) {
      oversizedFlag_[item] = 1;
      oversized_.push_back(item);
    } else {
      total += std::size_t(ranges_[item].Count());
    }
  }
  const std::uint32_t buckets = BucketCountFor(total);
  // The count is a power of two, so masking picks a bucket: 100 entries give 128 buckets and mask
  // 127.
  bucketMask_ = buckets - 1;
  buckets_.resize(buckets);
  // Clearing keeps each bucket's memory for the next filing.
  for (std::vector<Entry>& bucket : buckets_) bucket.clear();
  entryCount_ = 0;
  // Items are filed in index order, so every bucket comes out in item order.
  for (std::uint32_t item = 0; item < count; ++item)
    if (!oversizedFlag_[item]) File(item, ranges_[item]);

  // New stamps start at 0, which NextStamp() never leaves as the current stamp, so no item looks
  // already visited.
  if (stamps_.size() < count) stamps_.resize(count, 0u);
}

void UniformGrid::Refile() {
  for (std::size_t k = 0; k < leftCells_.size(); ++k) {
    const std::uint32_t item = leftCells_[k];
    const CellRange now = RangeOf(boxes_[item]);
    const CellRange filed = ranges_[item];
    // An item queued twice, or back in its old cells, has nothing left to do.
    if (now.x0 == filed.x0 && now.z0 == filed.z0 && now.x1 == filed.x1 && now.z1 == filed.z1) continue;
    if (oversizedFlag_[item] || now.Count() > kMaxCellsPerBox) {
      Build();  // the list of oversized items changes
      return;
    }
    // Must use the old range, before ranges_ takes the new one.
    Unfile(item, filed);
    ranges_[item] = now;
    File(item, now);
  }
  leftCells_.clear();
}

void UniformGrid::Unfile(std::uint32_t item, const CellRange& range) {
  for (std::int32_t x = range.x0; x <= range.x1; ++x) {
    for (std::int32_t z = range.z0; z <= range.z1; ++z) {
      std::vector<Entry>& bucket = buckets_[Bucket(x, z)];
      const auto at = std::find_if(bucket.begin(), bucket.end(), [&](const Entry& entry) {
        return entry.item == item && entry.x == x && entry.z == z;
      });
      // The entry must exist, since erasing end() is undefined: pass exactly the range the item
      // was filed under.
      bucket.erase(at);
      --entryCount_;
    }
  }
}

// Keeps the bucket in item order: an item filed last (as Build() does) simply goes to the back.
void UniformGrid::File(std::uint32_t item, const CellRange& range) {
  for (std::int32_t x = range.x0; x <= range.x1; ++x) {
    for (std::int32_t z = range.z0; z <= range.z1; ++z) {
      std::vector<Entry>& bucket = buckets_[Bucket(x, z)];
      auto at = bucket.end();
      while (at != bucket.begin() && std::prev(at)->item > item) --at;
      bucket.insert(at, Entry{x, z, item});
      ++entryCount_;
    }
  }
}

void UniformGrid::NextStamp() {
  if (++stamp_ == 0) {  // wrapped: forget every old stamp
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
  }
}

}  // namespace ih
