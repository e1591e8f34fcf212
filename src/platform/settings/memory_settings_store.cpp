/*
 * Keeps typed settings in one hash map. The typed getters go through FindAs, which adds a type
 * check to Find, and the typed setters end in Set, so the rules for a mismatch and for an
 * overwrite each live in one place.
 */
#include "platform/settings/memory_settings_store.h"

#include <utility>

namespace ih {

// Nothing is converted: an int 3 read through GetFloat gives the caller's default, not 3.0, though
// HasKey is still true.
template <typename T>
const T* MemorySettingsStore::FindAs(std::string_view key) const {
  const SettingValue* value = Find(key);
  return value ? std::get_if<T>(value) : nullptr;
}

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = FindAs<int>(key);
  return value ? *value : defaultValue;
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = FindAs<float>(key);
  return value ? *value : defaultValue;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = FindAs<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

bool MemorySettingsStore::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void MemorySettingsStore::DeleteAll() {
  values_.clear();
}

// The pointer survives later inserts, as unordered_map does not move its elements, but DeleteAll
// ends it.
const SettingValue* MemorySettingsStore::Find(std::string_view key) const {
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void MemorySettingsStore::Set(std::string_view key, SettingValue value) {
  // Overwriting is the common case (cash, points), so look up first and only build a key string
  // for a key that is new.
  auto found = values_.find(key);
  // The whole variant is replaced, so the type may change along with the value.
  if (found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

}  // namespace ih
