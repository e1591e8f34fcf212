#include "source_rules/cash_writes.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace ih::source_rules {

namespace {

constexpr std::string_view kField = "YourCash";
constexpr std::string_view kOwner = "core/wallet.cpp";

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::size_t SkipSpaceForward(std::string_view code, std::size_t at) {
  while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
  return at;
}

// Where the text before `at` ends once blanks are skipped (one past its last character).
std::size_t SkipSpaceBack(std::string_view code, std::size_t at) {
  while (at > 0 && std::isspace(static_cast<unsigned char>(code[at - 1]))) --at;
  return at;
}

// The operator after the field when it writes it, or empty.
std::string_view WritingOperatorAfter(std::string_view code, std::size_t at) {
  constexpr std::array<std::string_view, 12> kWrites = {
      "<<=", ">>=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "++", "--"};
  const std::string_view rest = code.substr(at);
  for (std::string_view op : kWrites)
    if (rest.starts_with(op)) return op;
  if (rest.starts_with("=") && !rest.starts_with("==")) return "=";
  return {};
}

// The field's declaration: `int YourCash = 0;` gives the start value, it is no write.
bool IsDeclaration(std::string_view code, std::size_t fieldAt) {
  const std::size_t end = SkipSpaceBack(code, fieldAt);
  std::size_t begin = end;
  while (begin > 0 && IsWordChar(code[begin - 1])) --begin;
  return code.substr(begin, end - begin) == "int";
}

// The increment or decrement before the field, or empty.
std::string_view IncrementBefore(std::string_view code, std::size_t fieldAt) {
  // `++gm.YourCash`, `--gm->YourCash`: the object expression before the field is one word.
  std::size_t at = fieldAt;
  if (at >= 2 && code.substr(at - 2, 2) == "->")
    at -= 2;
  else if (at >= 1 && code[at - 1] == '.')
    at -= 1;
  if (at != fieldAt)
    while (at > 0 && IsWordChar(code[at - 1])) --at;
  at = SkipSpaceBack(code, at);
  if (at < 2) return {};
  const std::string_view op = code.substr(at - 2, 2);
  return op == "++" || op == "--" ? op : std::string_view();
}

void CheckFile(const SourceFile& file, std::vector<Finding>& found) {
  const std::string_view code = file.code;
  for (std::size_t at = code.find(kField); at != std::string_view::npos; at = code.find(kField, at + 1)) {
    const std::size_t end = at + kField.size();
    if ((at > 0 && IsWordChar(code[at - 1])) || (end < code.size() && IsWordChar(code[end]))) continue;
    std::string_view op = WritingOperatorAfter(code, SkipSpaceForward(code, end));
    if (op == "=" && IsDeclaration(code, at)) op = {};
    if (op.empty()) op = IncrementBefore(code, at);
    if (op.empty()) continue;
    found.push_back({file.path, file.LineAt(at),
                     "writes YourCash (" + std::string(op) +
                         "); change the cash through the wallet (core/wallet.h: Spend, Earn, Charge, Set)"});
  }
}

}  // namespace

std::vector<Finding> FindCashWrites(const std::vector<SourceFile>& files) {
  std::vector<Finding> found;
  for (const SourceFile& file : files)
    if (file.path != kOwner) CheckFile(file, found);
  return found;
}

}  // namespace ih::source_rules
