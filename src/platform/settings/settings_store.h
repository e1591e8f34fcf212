#pragma once
// The game's whole saved state: a flat key-value store of integers, floats and texts.
// Every write is committed before the call returns; there is no save step.

#include <memory>
#include <string>
#include <string_view>

namespace ih {

// Which type a key was last written with; a read of another type returns its default.
enum class SettingType { Int, Float, Text };

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteAll() = 0;

  // Empty while every write has reached the disk; otherwise the reason the last one failed.
  virtual const std::string& LastError() const = 0;
};

}  // namespace ih
