// The settings store against a plain model: a sequence of writes, erases, batches, reads and
// reopenings runs on the file store and the memory store at once, and every read of either must
// equal the model's. The file itself, read through a connection of its own, must hold exactly
// what the model says is committed: everything outside a batch, nothing of a batch not ended.
//
// Each operation is one byte, then its arguments: a key (one byte: one of a few chosen keys, or
// above 200 a text of its own), and a value. Writes and reads are common, reopening and reading
// the file through another connection rare, as they cost a thousand writes each. An input runs
// at most kMaxOperations operations.

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/settings/settings_table.h"
#include "platform/settings/sqlite_settings_store.h"

namespace ih::fuzz {
namespace {

namespace fs = std::filesystem;

// Keys the game uses, keys that look like SQL, an empty key, a zero byte inside one.
const std::vector<std::string>& ChosenKeys() {
  static const std::vector<std::string> keys = {
      "cash",
      "Points",
      "GarbageIndex1",
      "GarbageIndex12",
      "EquipmentPositionIndex112",
      "GymName",
      "",
      "it's",
      "'; DROP TABLE settings; --",
      std::string("a\0b", 3),
      "ключ",
      "ih.language",
  };
  return keys;
}

using Values = std::map<std::string, SettingValue, std::less<>>;

struct Model {
  Values visible;
  Values committed;
  int depth = 0;

  void Wrote() {
    if (depth == 0) committed = visible;
  }
};

bool SameFloat(float a, float b) {
  return (std::isnan(a) && std::isnan(b)) ||
         std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool Same(const SettingValue& a, const SettingValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) return SameFloat(*fa, std::get<float>(b));
  return a == b;
}

std::string Shown(const std::string& key) {
  std::string shown;
  for (char c : key) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  return "\"" + shown + "\"";
}

// Every kind of read of one key, against what the model holds for it.
std::string CompareKey(const SettingsStore& store, const char* which, const std::string& key,
                       const Values& model) {
  const auto found = model.find(key);
  const SettingValue* expected = found == model.end() ? nullptr : &found->second;
  const int* integer = expected ? std::get_if<int>(expected) : nullptr;
  const float* real = expected ? std::get_if<float>(expected) : nullptr;
  const std::string* text = expected ? std::get_if<std::string>(expected) : nullptr;
  // Built only for a difference: every read of every input passes through here.
  const auto differs = [&](const char* read) {
    return std::string(which) + " store, key " + Shown(key) + ": " + read + " differs";
  };
  if (store.HasKey(key) != (expected != nullptr)) return differs("HasKey");
  if (store.GetInt(key, -7) != (integer ? *integer : -7)) return differs("GetInt");
  if (!SameFloat(store.GetFloat(key, 0.5f), real ? *real : 0.5f)) return differs("GetFloat");
  if (store.GetString(key, "none") != (text ? *text : std::string_view("none"))) return differs("GetString");
  return {};
}

// What another program finds in the file.
std::string CompareFile(const fs::path& file, const Values& committed) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  SqliteDatabase db(raw);
  MemorySettingsStore found;
  std::vector<std::string> warnings;
  if (LoadSettings(db.get(), file.string(), found, warnings) != SQLITE_OK)
    return std::string("the file cannot be read: ") + sqlite3_errmsg(db.get());
  if (!warnings.empty()) return "the file holds a row that cannot be read: " + warnings.front();
  if (found.Size() != committed.size())
    return "the file holds " + std::to_string(found.Size()) + " keys, not " +
           std::to_string(committed.size());
  for (const auto& [key, value] : committed) {
    const SettingValue* inFile = found.Find(key);
    if (!inFile || !Same(*inFile, value)) return "the file differs at key " + Shown(key);
  }
  return {};
}

class StoreRun {
 public:
  explicit StoreRun(ByteReader& reader) : reader_(reader) {}
  StoreRun(const StoreRun&) = delete;
  StoreRun& operator=(const StoreRun&) = delete;
  // The next input finds the store outside any batch, whatever this one did.
  ~StoreRun() {
    while (Shared() && model_.depth > 0) EndBatch();
  }

  std::string Run() {
    if (std::string problem = Start(); !problem.empty()) return problem;
    for (int done = 0; done < kMaxOperations && !reader_.Empty(); ++done) {
      if (std::string problem = Step(); !problem.empty()) return problem;
      if (!File().LastError().empty()) return "the store reports an error: " + File().LastError();
    }
    while (model_.depth > 0) EndBatch();
    return CompareFile(File().FilePath(), model_.committed);
  }

 private:
  static constexpr int kMaxOperations = 64;
  static constexpr int kMaxDepth = 16;

  // The file store stays open from one input to the next, as it does through a game; each input
  // starts it empty.
  static std::unique_ptr<SqliteSettingsStore>& Shared() {
    static std::unique_ptr<SqliteSettingsStore>* store = new std::unique_ptr<SqliteSettingsStore>();
    return *store;
  }
  static fs::path Folder() { return ScratchFolder() / "store"; }
  SqliteSettingsStore& File() { return *Shared(); }

  std::string Start() {
    if (!Shared()) {
      std::string error;
      Shared() = SqliteSettingsStore::Open(Folder(), error);
      if (!Shared()) return "the store does not open: " + error;
    }
    File().DeleteAll();
    return File().LastError();
  }

  std::string Key() {
    const std::uint8_t choice = reader_.Byte();
    if (choice > 200) return reader_.Text();
    return ChosenKeys()[choice % ChosenKeys().size()];
  }

  void Write(const std::string& key, const SettingValue& value) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          for (SettingsStore* store :
               {static_cast<SettingsStore*>(&File()), static_cast<SettingsStore*>(&memory_)}) {
            if constexpr (std::is_same_v<T, int>) {
              store->SetInt(key, v);
            } else if constexpr (std::is_same_v<T, float>) {
              store->SetFloat(key, v);
            } else {
              store->SetString(key, v);
            }
          }
        },
        value);
    model_.visible[key] = value;
    model_.Wrote();
  }

  void EndBatch() {
    File().EndBatch();
    memory_.EndBatch();
    if (--model_.depth == 0) model_.committed = model_.visible;
  }

  enum class Operation {
    SetInt,
    SetFloat,
    SetText,
    Erase,
    Begin,
    End,
    Read,
    Reopen,
    ReadFile,
    SecondCopy,
    ReadAll,
    ReopenBesideForeignFile
  };

  // Out of every 32 values of the operation byte.
  static Operation Decode(std::uint8_t byte) {
    constexpr Operation kTable[32] = {
        Operation::SetInt,   Operation::SetInt,     Operation::SetInt,   Operation::SetInt,
        Operation::SetInt,   Operation::SetInt,     Operation::SetFloat, Operation::SetFloat,
        Operation::SetFloat, Operation::SetText,    Operation::SetText,  Operation::SetText,
        Operation::Erase,    Operation::Begin,      Operation::Begin,    Operation::Begin,
        Operation::End,      Operation::End,        Operation::End,      Operation::Read,
        Operation::Read,     Operation::Read,       Operation::Read,     Operation::Read,
        Operation::Read,     Operation::Read,       Operation::Reopen,   Operation::ReadFile,
        Operation::ReadFile, Operation::SecondCopy, Operation::ReadAll,  Operation::ReopenBesideForeignFile,
    };
    return kTable[byte % 32];
  }

  std::string Step() {
    switch (Decode(reader_.Byte())) {
      case Operation::SetInt: {
        const std::string key = Key();
        Write(key, static_cast<int>(reader_.Word()));
        return {};
      }
      case Operation::SetFloat: {
        const std::string key = Key();
        Write(key, std::bit_cast<float>(reader_.Word()));
        return {};
      }
      case Operation::SetText: {
        const std::string key = Key();
        Write(key, reader_.Text());
        return {};
      }
      case Operation::Erase:
        File().DeleteAll();
        memory_.DeleteAll();
        model_.visible.clear();
        model_.Wrote();
        return {};
      case Operation::Begin:
        if (model_.depth < kMaxDepth) {
          File().BeginBatch();
          memory_.BeginBatch();
          ++model_.depth;
        }
        return {};
      case Operation::End:
        if (model_.depth > 0) EndBatch();
        return {};
      case Operation::Read: {
        const std::string key = Key();
        if (std::string problem = CompareKey(File(), "file", key, model_.visible); !problem.empty())
          return problem;
        return CompareKey(memory_, "memory", key, model_.visible);
      }
      case Operation::Reopen:
        return Reopen();
      case Operation::ReadFile:
        return CompareFile(File().FilePath(), model_.committed);
      case Operation::SecondCopy:
        return SecondCopyIsRefused();
      case Operation::ReadAll:
        return CompareAll();
      case Operation::ReopenBesideForeignFile:
        return ReopenBesideForeignFile(reader_.Byte() % 2 == 0 ? "-wal" : "-journal");
    }
    return {};
  }

  // Another store's log, or another database's hot rollback journal, put beside the store while
  // it is closed: it opens with exactly what it had committed, and says it kept the file aside.
  std::string ReopenBesideForeignFile(const std::string& ending) {
    Shared().reset();
    model_.committed = model_.visible;
    model_.depth = 0;
    WriteFile(Folder() / ("settings.db" + ending), ending == "-wal" ? ForeignLog() : ForeignJournal());
    std::string error;
    Shared() = SqliteSettingsStore::Open(Folder(), error);
    if (!Shared()) return "the store does not open beside a foreign " + ending + ": " + error;
    if (File().OpenNotices().size() != 1) return "a foreign " + ending + " was not reported";
    for (const auto& entry : fs::directory_iterator(Folder()))
      if (entry.path().filename().string().starts_with("settings.db.foreign-")) fs::remove(entry.path());
    return CompareAll();
  }

  // Made once: they cost a store of their own.
  static const std::string& ForeignLog() {
    static const std::string* log = [] {
      const fs::path other = ScratchFolder() / "other-store";
      std::string error;
      auto store = SqliteSettingsStore::Open(other, error);
      for (int step = 0; store && step < 20; ++step) store->SetInt("cash", 5555 + step);
      auto* bytes = new std::string(ReadWhole(other / "settings.db-wal"));
      return bytes;
    }();
    return *log;
  }
  static const std::string& ForeignJournal() {
    static const std::string* journal = [] {
      const fs::path file = ScratchFolder() / "other.db";
      sqlite3* raw = nullptr;
      sqlite3_open(file.c_str(), &raw);
      SqliteDatabase db(raw);
      sqlite3_exec(raw,
                   "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; CREATE TABLE t (x); "
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                   "INSERT INTO t SELECT randomblob(100) FROM n; BEGIN; UPDATE t SET x = randomblob(100);",
                   nullptr, nullptr, nullptr);
      return new std::string(ReadWhole(file.string() + "-journal"));
    }();
    return *journal;
  }
  static std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Closing commits a batch left open; what opens again is everything written. (The memory
  // store has nothing to close and keeps its values.)
  std::string Reopen() {
    Shared().reset();
    model_.committed = model_.visible;
    model_.depth = 0;
    std::string error;
    Shared() = SqliteSettingsStore::Open(Folder(), error);
    if (!Shared()) return "the store does not open again: " + error;
    if (!File().LoadWarnings().empty()) return "a row cannot be read again: " + File().LoadWarnings().front();
    return CompareAll();
  }

  std::string SecondCopyIsRefused() {
    std::string error;
    if (SqliteSettingsStore::Open(Folder(), error)) return "a second copy opened the store in use";
    if (error.find("in use") == std::string::npos) return "a second copy was refused with: " + error;
    return {};
  }

  std::string CompareAll() {
    if (File().Values().Size() != model_.visible.size()) return "the file store holds another number of keys";
    if (memory_.Size() != model_.visible.size()) return "the memory store holds another number of keys";
    for (const auto& entry : model_.visible) {
      if (std::string problem = CompareKey(File(), "file", entry.first, model_.visible); !problem.empty())
        return problem;
      if (std::string problem = CompareKey(memory_, "memory", entry.first, model_.visible); !problem.empty())
        return problem;
    }
    return {};
  }

  ByteReader& reader_;
  MemorySettingsStore memory_;
  Model model_;
};

}  // namespace

std::string FuzzSettingsStore(FuzzInput input) {
  ByteReader reader(input);
  return StoreRun(reader).Run();
}

}  // namespace ih::fuzz
