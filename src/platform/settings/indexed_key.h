#pragma once
// Keys built at run time: a fixed word followed directly by one or two indices in plain decimal,
// with no separator. "GarbageIndex" and 12 give "GarbageIndex12"; "EquipmentPositionIndex", 1
// and 12 give "EquipmentPositionIndex112". Saved games hold keys of exactly this form, so it
// never changes.

#include <string>
#include <string_view>

namespace ih {

inline std::string IndexedKey(std::string_view word, int index) {
  std::string key(word);
  key += std::to_string(index);
  return key;
}

inline std::string IndexedKey(std::string_view word, int first, int second) {
  std::string key = IndexedKey(word, first);
  key += std::to_string(second);
  return key;
}

}  // namespace ih
