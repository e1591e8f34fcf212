// Index: watching the notices; the store; the panel; fields.
#include "core/message_history.h"

#include <algorithm>
#include <sstream>

#include "core/game_manager.h"
#include "core/gym_report.h"
#include "core/report_keys.h"
#include "core/ui_button.h"
#include "core/ui_rows.h"
#include "platform/core/world.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/placeholders.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/rect_layout.h"

namespace ih {

namespace {

constexpr const char* kTermPage = "Messages page";

// Packs a notice's values into the one string stored for it, one value a line: "3" and "150"
// become "3\n150". SplitLines cuts at the same line breaks, so a value has to be a single line to
// come back as it was.
std::string JoinLines(const std::vector<std::string>& values) {
  std::string joined;
  for (std::size_t i = 0; i < values.size(); ++i) joined += (i ? "\n" : "") + values[i];
  return joined;
}

std::vector<std::string> SplitLines(const std::string& joined) {
  std::vector<std::string> values;
  if (joined.empty()) return values;
  std::stringstream lines(joined);
  for (std::string line; std::getline(lines, line);) values.push_back(line);
  return values;
}

}  // namespace

// ---- Watching the notices --------------------------------------------------------------------

// Made with the scene, so the rows count among what the scene holds from its start.
void MessageHistory::OnCreate() {
  Load();
  MakeRows();
}

// Both notices are watched even while the panel is closed, since the history has to grow unseen.
// Filling comes after watching, so a notice that arrives while the panel is open is listed in the
// same frame.
void MessageHistory::OnFrame() {
  if (const GameManager* gm = GameManager::GM.Get()) {
    Watch(gm->uiPanel.NotificationImage, gm->Notificationtext, notification_);
    Watch(gm->uiPanel.TutorialPanel, gm->TutorialText, tutorial_);
  }
  if (panel && panel->ActiveInScene()) Fill();
}

// Turns what is on screen each frame into single events: an entry is added only when the strip
// comes up or its term, text or values differ from the frame before. Each strip needs its own
// `last`, or the two would keep overwriting each other and add entries every frame.
void MessageHistory::Watch(const Ref<Object>& strip, const Ref<LocalizedText>& words, Watched& last) {
  const bool shown = strip && strip->ActiveInScene() && words;
  if (!shown) {
    // Clearing the flag is enough to forget the notice: the old words stay in `last`, but the
    // comparison below tests the flag first, so the same words shown again count as new.
    last.shown = false;
    return;
  }
  const LocalizedText& now = *words;
  const bool same =
      last.shown && last.term == now.Term() && last.text == now.text && last.values == now.values;
  if (same) return;
  // Remembered even when there is nothing to read, so a strip that comes up blank is not added;
  // once its words are set they differ from what is held here and are added then.
  last = Watched{true, now.Term(), now.text, now.values};
  if (!now.Term().empty() || !now.text.empty()) Add(now);
}

void MessageHistory::Add(const LocalizedText& words) {
  const GymReport* report = GymReport::Report.Get();
  Entry entry;
  // Words set outright are kept as they read; a term is kept to be read in the language of the day.
  if (words.text.empty()) {
    entry.term = words.Term();
    entry.values = words.values;
  } else {
    entry.text = words.text;
  }
  // Without a report there is no game clock, and the entry is dated 0, which reads as the very
  // start of day 1.
  entry.clock = report ? report->Clock() : 0.0f;
  entries_.push_back(std::move(entry));
  // Entries are added one at a time, so dropping one is enough: the 21st pushes out the oldest and
  // the others move down one index.
  if (static_cast<int>(entries_.size()) > kKept) entries_.erase(entries_.begin());
  Save();
}

// ---- The store -------------------------------------------------------------------------------

void MessageHistory::Load() {
  const SettingsStore& store = *GetWorld().Settings();
  // A stored count outside what is kept reads as far as it fits.
  const int count = std::clamp(store.GetInt(keys::MessageCount, 0), 0, kKept);
  // Replaces whatever is held, in stored order, so the oldest stays at index 0 as Add and Fill
  // expect.
  entries_.clear();
  for (int i = 0; i < count; ++i) {
    Entry entry;
    entry.term = store.GetString(keys::MessageTerm(i));
    entry.values = SplitLines(store.GetString(keys::MessageValues(i)));
    entry.text = store.GetString(keys::MessageText(i));
    entry.clock = store.GetFloat(keys::MessageTime(i), 0.0f);
    entries_.push_back(std::move(entry));
  }
}

// Writes every entry and not just the new one, because dropping the oldest shifts all the indexes.
// Empty terms and texts are written too: a slot that held plain words may now hold a term, and a
// text left behind would be read back with it.
void MessageHistory::Save() const {
  SettingsStore& store = *GetWorld().Settings();
  store.SetInt(keys::MessageCount, static_cast<int>(entries_.size()));
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const int index = static_cast<int>(i);
    store.SetString(keys::MessageTerm(index), entries_[i].term);
    store.SetString(keys::MessageValues(index), JoinLines(entries_[i].values));
    store.SetString(keys::MessageText(index), entries_[i].text);
    store.SetFloat(keys::MessageTime(index), entries_[i].clock);
  }
}

// ---- The panel -------------------------------------------------------------------------------

void MessageHistory::MakeRows() {
  // Without a template or a parent rows_ stays empty: Fill then has no rows to write, while
  // notices are still taken and stored.
  if (!rowTemplate || !rows) return;
  for (int i = 0; i < kRowsPerPage; ++i) {
    Object& row = SpawnRow(GetWorld(), *rowTemplate, *rows, i, rowSpacing, "MessageRow",
                           {"MessageTime", "MessageWords"});
    const std::vector<Object*>& parts = row.Children();
    // Widgets are found by position, the time first and the words second. A row with too few
    // children still gets a blank Row, so that rows_[i] remains the i-th row on the page.
    rows_.push_back(parts.size() >= 2 ? Row{parts[0]->Get<Text>(), parts[1]->Get<Text>()} : Row{});
  }
}

void MessageHistory::Page(int older) {
  // Rounds up, so a part-filled page counts: 11 entries give (11 + 9) / 10 = 2 pages. An empty
  // history still has one page, which keeps the clamp's upper bound at 0 or more.
  const int pages = std::max(1, (static_cast<int>(entries_.size()) + kRowsPerPage - 1) / kRowsPerPage);
  page_ = std::clamp(page_ + (older ? 1 : -1), 0, pages - 1);
  Fill();
}

std::string MessageHistory::Words(const Entry& entry) const {
  // A term is translated each time it is shown, so old notices follow a change of language; plain
  // words come back untouched.
  if (entry.term.empty()) return entry.text;
  Localization* localization = GetWorld().GetLocalization();
  const std::string words = localization ? localization->Text(entry.term) : entry.term;
  return FillPlaceholders(words, entry.values);
}

void MessageHistory::Fill() {
  const GymReport* report = GymReport::Report.Get();
  const int count = static_cast<int>(entries_.size());
  const int pages = std::max(1, (count + kRowsPerPage - 1) / kRowsPerPage);
  // Clamped here as well as in Page, since the indexes below are worked out from page_ and the
  // current count.
  page_ = std::clamp(page_, 0, pages - 1);
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    // Newest first: the first row of the first page is the last notice.
    const int at = count - 1 - (page_ * kRowsPerPage + i);
    // With 13 entries, the second page (page_ 1) starts at 13 - 1 - 10 = 2, so its first three
    // rows show entries 2, 1 and 0; the fourth comes to -1 and is hidden. Entries may only be read
    // when this holds.
    const bool has = at >= 0;
    if (Text* time = rows_[i].time.Get()) {
      SetShown(Ref<Object>(&time->GetObject()), has);
      if (has) time->SetText(report ? report->TimeText(entries_[at].clock) : "");
    }
    if (Text* words = rows_[i].words.Get()) {
      SetShown(Ref<Object>(&words->GetObject()), has);
      if (has) words->SetText(Words(entries_[at]));
    }
  }
  if (pageText) {
    if (pageText->Term() != kTermPage) pageText->SetTerm(kTermPage);
    // Pages count from 0 inside and from 1 on screen.
    pageText->values = {std::to_string(page_ + 1), std::to_string(pages)};
  }
  SetShown(emptyText ? Ref<Object>(&emptyText->GetObject()) : Ref<Object>(), count == 0);
}

// ---- Fields ----------------------------------------------------------------------------------

void MessageHistory::Fields(FieldVisitor& v) {
  v.Visit("panel", panel);
  v.Visit("rowTemplate", rowTemplate);
  v.Visit("rows", rows);
  v.Visit("rowSpacing", rowSpacing);
  v.Rule(rules::Above(0.0f));
  v.Visit("pageText", pageText);
  v.Visit("emptyText", emptyText);
}

}  // namespace ih
