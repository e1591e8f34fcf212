#pragma once
// The check the rules' tables of cases share: one finding that says `expected`, in the file of
// the case, or none when `expected` is empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source_rules/source_text.h"

namespace ih::source_rules {

inline void ExpectOneFindingOrNone(const std::vector<Finding>& found, const std::string& expected,
                                   const std::string& path) {
  if (expected.empty()) {
    EXPECT_TRUE(found.empty()) << DescribeAll(found);
    return;
  }
  ASSERT_EQ(found.size(), 1u) << DescribeAll(found);
  EXPECT_NE(found[0].what.find(expected), std::string::npos) << Describe(found[0]);
  EXPECT_EQ(found[0].path, path);
}

}  // namespace ih::source_rules
