#pragma once
// A store that passes every call on to another one it owns. Tools and tests that watch what the
// game saves (when a frame commits, which key is written) derive from it and override only the
// calls they watch, calling the base to pass them on.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/settings/settings_store.h"

namespace ih {

class ForwardingSettingsStore : public SettingsStore {
 public:
  explicit ForwardingSettingsStore(std::unique_ptr<SettingsStore> inner) : inner_(std::move(inner)) {}

  int GetInt(std::string_view key, int defaultValue = 0) const override {
    return inner_->GetInt(key, defaultValue);
  }
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
    return inner_->GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
    return inner_->GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }

  void SetInt(std::string_view key, int value) override { inner_->SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { inner_->SetFloat(key, value); }
  void SetString(std::string_view key, std::string_view value) override { inner_->SetString(key, value); }
  void DeleteAll() override { inner_->DeleteAll(); }

  void BeginBatch() override { inner_->BeginBatch(); }
  void EndBatch() override { inner_->EndBatch(); }

  const std::string& LastError() const override { return inner_->LastError(); }
  std::string Unsaved() const override { return inner_->Unsaved(); }

  SettingsStore& Inner() { return *inner_; }
  const SettingsStore& Inner() const { return *inner_; }

 private:
  std::unique_ptr<SettingsStore> inner_;
};

}  // namespace ih
