#include "platform/physics/uniform_grid.h"

#include <algorithm>
#include <cmath>

namespace ih {

namespace {

// Cell coordinates are kept within this bound so that a stray far-away (or not-a-number)
// position cannot overflow them; such a box simply ends up among the oversized ones.
constexpr float kCellLimit = float(1 << 20);

std::int32_t CellOf(float coordinate) {
  const float cell = std::floor(coordinate / UniformGrid::kCellSize);
  if (!(cell > -kCellLimit)) return -std::int32_t(kCellLimit);
  if (!(cell < kCellLimit)) return std::int32_t(kCellLimit);
  return std::int32_t(cell);
}

std::uint32_t BucketCountFor(std::size_t entries) {
  std::uint32_t count = 16;
  while (count < entries * 2) count <<= 1;
  return count;
}

}  // namespace

UniformGrid::CellRange UniformGrid::RangeOf(const Aabb& box) {
  return {CellOf(box.min.x), CellOf(box.min.z), CellOf(box.max.x), CellOf(box.max.z)};
}

std::uint32_t UniformGrid::Bucket(std::int32_t x, std::int32_t z) const {
  const std::uint32_t hash = std::uint32_t(x) * 73856093u ^ std::uint32_t(z) * 19349663u;
  return hash & bucketMask_;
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
  std::size_t entryCount = 0;
  for (std::uint32_t item = 0; item < count; ++item) {
    if (marked_[item]) markedItems_.push_back(item);
    ranges_[item] = RangeOf(boxes_[item]);
    if (ranges_[item].Count() > kMaxCellsPerBox) {
      oversizedFlag_[item] = 1;
      oversized_.push_back(item);
    } else {
      entryCount += std::size_t(ranges_[item].Count());
    }
  }

  // A counting sort of the entries by bucket: count, sum up, then place.
  const std::uint32_t buckets = BucketCountFor(entryCount);
  bucketMask_ = buckets - 1;
  bucketStart_.assign(buckets + 1, 0);
  auto forEachCell = [&](auto&& action) {
    for (std::uint32_t item = 0; item < count; ++item) {
      if (oversizedFlag_[item]) continue;
      const CellRange& r = ranges_[item];
      for (std::int32_t x = r.x0; x <= r.x1; ++x)
        for (std::int32_t z = r.z0; z <= r.z1; ++z) action(item, x, z);
    }
  };
  forEachCell([&](std::uint32_t, std::int32_t x, std::int32_t z) { ++bucketStart_[Bucket(x, z) + 1]; });
  for (std::uint32_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  fill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  entries_.resize(entryCount);
  forEachCell([&](std::uint32_t item, std::int32_t x, std::int32_t z) {
    entries_[fill_[Bucket(x, z)]++] = Entry{x, z, item};
  });

  if (stamps_.size() < count) stamps_.resize(count, 0u);
}

void UniformGrid::NextStamp() {
  if (++stamp_ == 0) {  // wrapped: forget every old stamp
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
  }
}

}  // namespace ih
