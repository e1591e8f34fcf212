#pragma once
// The game's whole saved state: a flat key-value store of integers, floats and texts.
// There is no save step. Every write is visible to every later read at once. The engine opens a
// batch around each frame (and each scene load), and the writes made inside one reach the disk
// together, in one transaction, when the outermost batch ends: a crash loses at most the frame in
// which it happened and never half of a game action. A write made outside any batch (a script's
// `set`, a tool) is committed before the call returns.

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

  // Batches nest; only the end of the outermost one commits. A store that keeps nothing on disk
  // has nothing to gather, so by default these do nothing.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}

  // Empty while every write has reached the disk; otherwise the reason the last one failed.
  virtual const std::string& LastError() const = 0;
  // What is written but not on the disk outside a batch (writes the disk refused), for the
  // player to be told when the game quits with them: empty when nothing is owed.
  virtual std::string Unsaved() const { return {}; }
};

// Holds a batch open on a store for as long as it lives; a null store is allowed, for worlds
// that have none.
class SettingsBatch {
 public:
  explicit SettingsBatch(SettingsStore* store) : store_(store) {
    if (store_) store_->BeginBatch();
  }
  ~SettingsBatch() {
    if (store_) store_->EndBatch();
  }
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;

 private:
  SettingsStore* store_;
};

}  // namespace ih
