#pragma once
// The message history: the last notices the game showed the player (the notification strip and
// the tutorial panel), each with the game time it came at, newest first, on a panel opened from
// the HUD. A notice is taken when it comes up or changes while up, so the same words shown again
// later are a new entry. Kept in the settings store, so the history survives a restart.

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace ih {

class MessageHistory : public ComponentOf<MessageHistory> {
 public:
  static constexpr const char* kTypeName = "MessageHistory";
  static constexpr int kKept = 20;
  static constexpr int kRowsPerPage = 10;

  Ref<Object> panel;             // the history: filled while it is shown
  Ref<Object> rowTemplate;       // a row: the game time and the words
  Ref<Object> rows;              // where the rows go, the first at the top
  float rowSpacing = 62.0f;      // reference pixels from one row to the next
  Ref<LocalizedText> pageText;   // "Page 1 of 2"
  Ref<LocalizedText> emptyText;  // shown while there is nothing yet

  struct Entry {
    std::string term;                 // a translation term; empty for plain words
    std::vector<std::string> values;  // filled into the term
    std::string text;                 // the plain words, when no term
    float clock = 0.0f;               // the game clock when it came
  };
  const std::vector<Entry>& Entries() const { return entries_; }

  // The page's buttons: 0 the newer page, 1 the older one.
  void Page(int older);

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct Watched {
    bool shown = false;
    std::string term, text;
    std::vector<std::string> values;
  };
  void Watch(const Ref<Object>& strip, const Ref<LocalizedText>& words, Watched& last);
  void Add(const LocalizedText& words);
  void Load();
  void Save() const;
  void MakeRows();
  void Fill();
  std::string Words(const Entry& entry) const;

  std::vector<Entry> entries_;  // oldest first
  Watched notification_, tutorial_;
  int page_ = 0;
  struct Row {
    Ref<Text> time;
    Ref<Text> words;
  };
  std::vector<Row> rows_;
};

}  // namespace ih
