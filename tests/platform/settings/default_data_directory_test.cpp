/*
 * Runs a table of environments through the choice of data directory and through the text that
 * explains rejected variables. Both functions take the lookup as an argument, so the cases never
 * read or alter the real environment of the test process.
 */
#include "platform/settings/default_data_directory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ih {
namespace {

// The directory chosen, and what is said about the variables passed over on the way.
TEST(DefaultDataDirectory, FollowsTheXdgBaseDirectoryRules) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    // An empty string means that no directory could be chosen.
    const char* expected;
    // One line per rejected variable, XDG_DATA_HOME before HOME. An unset or empty variable is
    // skipped without a word; only a relative path is reported.
    const char* passedOver;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME set", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/ironhall", ""},
      {"only HOME set", {{"HOME", "/home/p"}}, "/home/p/.local/share/ironhall", ""},
      {"XDG_DATA_HOME empty",
       {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
       "/home/p/.local/share/ironhall",
       ""},
      {"XDG_DATA_HOME relative",
       {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}},
       "/home/p/.local/share/ironhall",
       "XDG_DATA_HOME is not an absolute path (data), so it is passed over\n"},
      {"HOME relative",
       {{"HOME", "home"}},
       "",
       "HOME is not an absolute path (home), so it is passed over\n"},
      {"both relative",
       {{"XDG_DATA_HOME", "./d"}, {"HOME", "h"}},
       "",
       "XDG_DATA_HOME is not an absolute path (./d), so it is passed over\n"
       "HOME is not an absolute path (h), so it is passed over\n"},
      {"neither set", {}, "", ""},
  };
  for (const Case& test : cases) {
    // Answers as getenv does: null for an unset name, but a pointer to an empty string for one set
    // to nothing, which keeps those two cases apart. The pointer belongs to the case's map, which
    // outlives both calls.
    const auto lookup = [&](const char* name) -> const char* {
      auto found = test.environment.find(name);
      return found == test.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(DefaultDataDirectory(lookup), std::filesystem::path(test.expected)) << test.name;
    EXPECT_EQ(PassedOverDataVariables(lookup), test.passedOver) << test.name;
  }
}

}  // namespace
}  // namespace ih
