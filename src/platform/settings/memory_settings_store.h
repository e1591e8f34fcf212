#pragma once
// The settings store kept in memory only. Tests use it in place of the file store, and the file
// store keeps one as its copy of the file, so both answer reads with exactly the same rules.

#include <string>
#include <string_view>

#include "platform/settings/setting_value.h"
#include "platform/settings/settings_store.h"

namespace ih {

class MemorySettingsStore final : public SettingsStore {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool HasKey(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteAll() override;

  // Memory cannot fail to take a write.
  const std::string& LastError() const override { return noError_; }

  // The stored value with its type, or null when the key is absent.
  const SettingValue* Find(std::string_view key) const;
  void Set(std::string_view key, SettingValue value);
  std::size_t Size() const { return values_.size(); }
  // Every key with its value, in no particular order.
  const SettingMap& All() const { return values_; }

 private:
  template <typename T>
  const T* FindAs(std::string_view key) const;

  SettingMap values_;
  std::string noError_;
};

}  // namespace ih
