#pragma once
// The cash has one owner, the wallet (src/core/wallet.cpp): it alone writes YourCash, so every
// change saturates, refuses with NotCashPanel and is stored and shown the same way. This rule
// finds any other write of a field named YourCash: an assignment of any kind (=, +=, -=, ...), an
// increment or a decrement. Reads, comparisons, the field's declaration with its start value and
// its binding to scene data (Fields()) are not writes.

#include <vector>

#include "source_rules/source_text.h"

namespace ih::source_rules {

std::vector<Finding> FindCashWrites(const std::vector<SourceFile>& files);

}  // namespace ih::source_rules
