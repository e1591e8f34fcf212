#pragma once
// Reading the game's sources as the rules of the tree need them: every header and source file
// under src/, and three views of each text, all of the original's length so that an offset
// found in one view names the same place (and line) in the others.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ih::source_rules {

struct StringLiteral {
  std::size_t offset = 0;  // of the opening quote (or of the R of a raw string)
  std::size_t end = 0;     // just past the closing quote
  std::string text;        // what stands between the quotes (or the parentheses), as written
};

struct SourceFile {
  std::string path;  // relative to src/, with '/' between folders: "core/game_manager.cpp"
  std::string text;

  // Comments blanked out; string and character literals as written.
  std::string uncommented;
  // Comments and the insides of literals blanked out; a string literal keeps its quotes, so
  // code can be searched for calls and operators without a literal's text getting in the way.
  std::string code;
  std::vector<StringLiteral> literals;

  int LineAt(std::size_t offset) const;
  // The string literal that starts at or covers the offset, or null.
  const StringLiteral* LiteralAt(std::size_t offset) const;
};

// Builds the views of one file.
SourceFile MakeSourceFile(std::string path, std::string text);

// Every .h, .hpp, .cpp and .cc file under root, in path order.
std::vector<SourceFile> ReadSourceTree(const std::filesystem::path& root);

// One breach of a rule, and where.
struct Finding {
  std::string path;
  int line = 0;
  std::string what;
};

// "src/core/game_manager.cpp:12: what"
std::string Describe(const Finding& finding);
std::string DescribeAll(const std::vector<Finding>& findings);

}  // namespace ih::source_rules
