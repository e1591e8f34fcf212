#pragma once
// The translation terms the game's code names itself, beside those the scenes give: a literal
// passed to SetTerm or given as a button's label, and the constants that hold a term (named
// k...Term..., or kept in a `terms` namespace). Each must be in every translation table, or a
// player meets it raw.

#include <string>
#include <vector>

#include "source_rules/source_text.h"

namespace ih::source_rules {

struct CodeTerm {
  std::string term;
  Finding where;  // `what` says how the code names it
};

std::vector<CodeTerm> FindCodeTerms(const std::vector<SourceFile>& files);

}  // namespace ih::source_rules
