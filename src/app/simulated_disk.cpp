/*
 * Keeps unpaid writes in three parts that have to agree: a memory store with the values, a set of
 * owed keys and a flag for an owed erase. Reads choose between that copy and the store behind, key
 * by key. A write goes into the copy first and then either sets the error or pays everything at
 * once, so accepted writes take this route too.
 */
#include "app/simulated_disk.h"

namespace ih {

SimulatedDisk::SimulatedDisk(std::unique_ptr<SettingsStore> store) : store_(std::move(store)) {}

// ---- Reads -----------------------------------------------------------------------------------

const SettingsStore& SimulatedDisk::Holder(std::string_view key) const {
  // After an owed erase, what the store behind still holds is gone for the game.
  if (eraseOwed_ || owed_.contains(key)) return owedValues_;
  return *store_;
}

int SimulatedDisk::GetInt(std::string_view key, int defaultValue) const {
  return Holder(key).GetInt(key, defaultValue);
}

float SimulatedDisk::GetFloat(std::string_view key, float defaultValue) const {
  return Holder(key).GetFloat(key, defaultValue);
}

std::string SimulatedDisk::GetString(std::string_view key, std::string_view defaultValue) const {
  return Holder(key).GetString(key, defaultValue);
}

bool SimulatedDisk::HasKey(std::string_view key) const {
  return Holder(key).HasKey(key);
}

// ---- Writes ----------------------------------------------------------------------------------

void SimulatedDisk::SetInt(std::string_view key, int value) {
  // The value goes in before Written, which may pay at once by reading it back; in the other order
  // it would find no value and forget the key.
  owedValues_.SetInt(key, value);
  Written(key);
}

void SimulatedDisk::SetFloat(std::string_view key, float value) {
  owedValues_.SetFloat(key, value);
  Written(key);
}

void SimulatedDisk::SetString(std::string_view key, std::string_view value) {
  owedValues_.SetString(key, value);
  Written(key);
}

void SimulatedDisk::DeleteAll() {
  owedValues_.DeleteAll();
  // The erase overrides earlier owed writes; keys written later are owed on top of it.
  owed_.clear();
  eraseOwed_ = true;
  if (refusing_) {
    error_ = "could not erase the settings: the disk is full";
    return;
  }
  PayWhatIsOwed();
}

void SimulatedDisk::Written(std::string_view key) {
  // Writing 1 and then 2 to a refused key owes a single write, of 2.
  owed_.emplace(key);
  if (refusing_) {
    error_ = "could not save \"" + std::string(key) + "\": the disk is full";
    return;
  }
  PayWhatIsOwed();
}

// In the order the store would: the erase, then every key with the value it holds now.
void SimulatedDisk::PayWhatIsOwed() {
  // Erasing after the loop would wipe the values just paid.
  if (eraseOwed_) store_->DeleteAll();
  eraseOwed_ = false;
  for (const std::string& key : owed_) {
    const SettingValue* value = owedValues_.Find(key);
    if (!value) continue;
    if (const int* i = std::get_if<int>(value)) store_->SetInt(key, *i);
    if (const float* f = std::get_if<float>(value)) store_->SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(value)) store_->SetString(key, *s);
  }
  owed_.clear();
  owedValues_.DeleteAll();
  error_.clear();
}

const std::string& SimulatedDisk::LastError() const {
  // Taking writes again pays nothing by itself, so the refusal stays reported until the next
  // write.
  return Owes() ? error_ : store_->LastError();
}

std::string SimulatedDisk::Unsaved() const {
  if (!Owes()) return store_->Unsaved();
  std::string keys;
  for (const std::string& key : owed_) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
  if (eraseOwed_) keys = "the erase of every setting" + (keys.empty() ? std::string() : " and " + keys);
  return "could not save " + keys + ": the disk is full";
}

}  // namespace ih
