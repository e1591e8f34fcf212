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
  return now.x0 == filed.x0 && now.z0 == filed.z0 && now.x1 == filed.x1 && now.z1 == filed.z1;
}

void UniformGrid::Build() {
  const std::uint32_t count = std::uint32_t(boxes_.size());
  ranges_.resize(count);
  oversizedFlag_.assign(count, 0);
  oversized_.clear();
  markedItems_.clear();
  for (std::uint32_t item = 0; item < count; ++item) {
    if (marked_[item]) markedItems_.push_back(item);
    ranges_[item] = RangeOf(boxes_[item]);
    if (ranges_[item].Count() > kMaxCellsPerBox) {
      oversizedFlag_[item] = 1;
      oversized_.push_back(item);
    }
  }

  // A counting sort of the entries by bucket, straight from the cell ranges: count, sum up,
  // place. The hashes are worked out twice rather than kept, which is cheaper than writing and
  // reading back a list as long as the entries.
  std::size_t total = 0;
  for (std::uint32_t item = 0; item < count; ++item)
    if (!oversizedFlag_[item]) total += std::size_t(ranges_[item].Count());
  // bucketStart_ carries one slot more in front: counting into slot b + 2 and summing up leaves
  // slot b + 1 at the start of bucket b; placing entries moves it on to the end of bucket b,
  // which is where bucket b + 1 starts, so slot b ends up holding the start of bucket b.
  const std::uint32_t buckets = BucketCountFor(total);
  bucketMask_ = buckets - 1;
  bucketStart_.assign(buckets + 2, 0);
  for (std::uint32_t item = 0; item < count; ++item) {
    if (oversizedFlag_[item]) continue;
    const CellRange r = ranges_[item];
    for (std::int32_t x = r.x0; x <= r.x1; ++x)
      for (std::int32_t z = r.z0; z <= r.z1; ++z) ++bucketStart_[Bucket(x, z) + 2];
  }
  for (std::uint32_t b = 2; b < buckets + 2; ++b) bucketStart_[b] += bucketStart_[b - 1];
  entries_.resize(total);
  for (std::uint32_t item = 0; item < count; ++item) {
    if (oversizedFlag_[item]) continue;
    const CellRange r = ranges_[item];
    for (std::int32_t x = r.x0; x <= r.x1; ++x)
      for (std::int32_t z = r.z0; z <= r.z1; ++z)
        entries_[bucketStart_[Bucket(x, z) + 1]++] = Entry{x, z, item};
  }
  bucketStart_.pop_back();

  if (stamps_.size() < count) stamps_.resize(count, 0u);
}

void UniformGrid::NextStamp() {
  if (++stamp_ == 0) {  // wrapped: forget every old stamp
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
  }
}

}  // namespace ih
