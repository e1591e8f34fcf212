#pragma once
// Finds terms that a translation table lacks, so a test can fail before a player meets an
// untranslated text.

#include <span>
#include <string>
#include <vector>

#include "platform/i18n/translation_table.h"

namespace ih {

struct MissingTerm {
  std::string language;  // the table that lacks the term
  std::string term;
  friend bool operator==(const MissingTerm&, const MissingTerm&) = default;
};

// Every term that one table has and another lacks, plus every one of `requiredTerms` (the terms the
// game uses) that a table lacks. Sorted by table in listing order, then by term; each pair once.
std::vector<MissingTerm> FindMissingTerms(const TranslationTables& tables,
                                          std::span<const std::string> requiredTerms = {});

}  // namespace ih
