#pragma once
// The broad phase: a uniform grid over the ground plane (x and z), hashed into buckets. A box
// that leaves its cells is taken out of them and filed in its new ones by Refile(); only a box
// that becomes oversized, or stops being so, has the grid built again from scratch. Building it and finding
// the overlapping pairs both take time in proportion to the number of boxes, as long as boxes
// are small next to the gym.
//
// The gym is one storey, so the grid ignores height. A box that would span more than
// kMaxCellsPerBox cells (the floor, a long wall) is kept aside and tested against the others
// directly; there are only ever a handful of those.
//
// Pairs are wanted only where at least one box is marked (a trigger): the grid never spends time
// on two unmarked boxes.

#include <cstdint>
#include <vector>

#include "platform/physics/shapes.h"

namespace ih {

class UniformGrid {
 public:
  static constexpr float kCellSize = 2.0f;
  static constexpr std::int64_t kMaxCellsPerBox = 64;

  // Fill the boxes and their marks (item i is Boxes()[i]), then file them all with Build().
  std::vector<Aabb>& Boxes() { return boxes_; }
  std::vector<unsigned char>& Marks() { return marked_; }
  const std::vector<unsigned char>& Marks() const { return marked_; }
  void Build();
  void Build(const std::vector<Aabb>& boxes, const std::vector<unsigned char>& marked);
  // Gives an item its new box. Returns false when the box has left its cells: until the next
  // Refile() or Build() the item is still filed where it was.
  bool Move(std::uint32_t item, const Aabb& box);
  // Files every item that left its cells since the last Build() or Refile() in its new cells. A
  // cell lists its items in index order, as Build() would, so queries and pairs come out the
  // same either way.
  void Refile();

  // Calls visit(i, j) once for every pair of items whose boxes overlap, where i or j is marked.
  template <class Visit>
  void ForEachOverlappingPair(Visit visit) const;
  // Calls visit(i) once for every item whose box meets `region` (touching included).
  template <class Visit>
  void ForEachNear(const Aabb& region, Visit visit);

  std::size_t ItemCount() const { return boxes_.size(); }

 private:
  struct CellRange {
    std::int32_t x0, z0, x1, z1;
    std::int64_t Count() const { return std::int64_t(x1 - x0 + 1) * std::int64_t(z1 - z0 + 1); }
  };
  struct Entry {
    std::int32_t x, z;
    std::uint32_t item;
  };

  // Cell coordinates are kept within this bound so that a stray far-away (or not-a-number)
  // position cannot overflow them; such a box simply ends up among the oversized ones.
  static constexpr float kCellLimit = float(1 << 20);

  // Truncation rounded down by hand: std::floor is a library call on the baseline instruction
  // set, and this runs for every collider at every step.
  static std::int32_t CellOf(float coordinate) {
    const float cell = coordinate * (1.0f / kCellSize);
    if (!(cell > -kCellLimit)) return -std::int32_t(kCellLimit);
    if (!(cell < kCellLimit)) return std::int32_t(kCellLimit);
    const auto truncated = std::int32_t(cell);
    return float(truncated) > cell ? truncated - 1 : truncated;
  }
  static CellRange RangeOf(const Aabb& box) {
    return {CellOf(box.min.x), CellOf(box.min.z), CellOf(box.max.x), CellOf(box.max.z)};
  }
  static std::uint32_t Hash(std::int32_t x, std::int32_t z);
  std::uint32_t Bucket(std::int32_t x, std::int32_t z) const { return Hash(x, z) & bucketMask_; }
  template <class Visit>
  void PairsInBucket(std::uint32_t bucket, Visit& visit) const;
  template <class Visit>
  void PairsWithOversized(std::uint32_t item, Visit& visit) const;
  void NextStamp();

  std::vector<Aabb> boxes_;
  std::vector<unsigned char> marked_;
  std::vector<unsigned char> oversizedFlag_;
  std::vector<CellRange> ranges_;
  std::vector<std::uint32_t> markedItems_;
  std::vector<std::uint32_t> oversized_;
  void Unfile(std::uint32_t item, const CellRange& range);
  void File(std::uint32_t item, const CellRange& range);

  std::vector<std::vector<Entry>> buckets_;  // each in item order
  std::size_t entryCount_ = 0;
  std::vector<std::uint32_t> leftCells_;  // items moved out of their cells, not yet refiled
  std::uint32_t bucketMask_ = 0;
  std::vector<std::uint32_t> stamps_;
  std::uint32_t stamp_ = 0;
};

// ---- Template members ------------------------------------------------------------------------

inline bool Touches(const Aabb& a, const Aabb& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

template <class Visit>
void UniformGrid::ForEachOverlappingPair(Visit visit) const {
  for (std::uint32_t bucket = 0; bucket < buckets_.size(); ++bucket) PairsInBucket(bucket, visit);
  for (std::uint32_t item : oversized_) PairsWithOversized(item, visit);
}

template <class Visit>
void UniformGrid::PairsInBucket(std::uint32_t bucket, Visit& visit) const {
  const std::vector<Entry>& entries = buckets_[bucket];
  const std::size_t end = entries.size();
  for (std::size_t a = 0; a < end; ++a) {
    const Entry& first = entries[a];
    for (std::size_t b = a + 1; b < end; ++b) {
      const Entry& second = entries[b];
      if (first.x != second.x || first.z != second.z) continue;  // another cell in the same bucket
      const std::uint32_t i = first.item, j = second.item;
      if (!marked_[i] && !marked_[j]) continue;
      // Two boxes share a run of cells; only the cell at the low corner of their common run
      // reports them, so each pair comes out once.
      const CellRange& ri = ranges_[i];
      const CellRange& rj = ranges_[j];
      if (std::max(ri.x0, rj.x0) != first.x || std::max(ri.z0, rj.z0) != first.z) continue;
      if (boxes_[i].Overlaps(boxes_[j])) visit(i, j);
    }
  }
}

template <class Visit>
void UniformGrid::PairsWithOversized(std::uint32_t item, Visit& visit) const {
  // Two oversized items meet once, from the one with the lower index.
  auto consider = [&](std::uint32_t other) {
    if (other == item || (oversizedFlag_[other] && other < item)) return;
    if (boxes_[item].Overlaps(boxes_[other])) visit(item, other);
  };
  if (marked_[item]) {
    for (std::uint32_t other = 0; other < boxes_.size(); ++other) consider(other);
  } else {
    for (std::uint32_t other : markedItems_) consider(other);
  }
}

template <class Visit>
void UniformGrid::ForEachNear(const Aabb& region, Visit visit) {
  NextStamp();
  const CellRange range = RangeOf(region);
  if (range.Count() > std::int64_t(entryCount_) + 1) {
    // A region wider than the whole index: looking at every item is cheaper than every cell.
    for (std::uint32_t item = 0; item < boxes_.size(); ++item)
      if (Touches(boxes_[item], region)) visit(item);
    return;
  }
  for (std::int32_t x = range.x0; x <= range.x1; ++x) {
    for (std::int32_t z = range.z0; z <= range.z1; ++z) {
      for (const Entry& entry : buckets_[Bucket(x, z)]) {
        if (entry.x != x || entry.z != z || stamps_[entry.item] == stamp_) continue;
        stamps_[entry.item] = stamp_;
        if (Touches(boxes_[entry.item], region)) visit(entry.item);
      }
    }
  }
  for (std::uint32_t item : oversized_)
    if (Touches(boxes_[item], region)) visit(item);
}

}  // namespace ih
