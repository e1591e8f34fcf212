/*
 * Gathers the terms of all tables, disabled languages included, and the required ones into a set,
 * then checks each table against it; the set sorts the terms and drops repeats.
 */
#include "platform/i18n/term_check.h"

#include <set>

namespace ih {

std::vector<MissingTerm> FindMissingTerms(const TranslationTables& tables,
                                          std::span<const std::string> requiredTerms) {
  std::set<std::string> allTerms(requiredTerms.begin(), requiredTerms.end());
  for (const TranslationTable& table : tables) {
    for (const auto& entry : table.texts) allTerms.insert(entry.first);
  }
  std::vector<MissingTerm> missing;
  for (const TranslationTable& table : tables) {
    for (const std::string& term : allTerms) {
      if (!table.texts.contains(term)) missing.push_back({table.name, term});
    }
  }
  return missing;
}

}  // namespace ih
