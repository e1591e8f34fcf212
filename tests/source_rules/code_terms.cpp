#include "source_rules/code_terms.h"

#include <regex>

namespace ih::source_rules {

namespace {

// The literal that stands right after `offset` in the code view, past spaces; null if none.
const StringLiteral* LiteralAfter(const SourceFile& file, std::size_t offset) {
  while (offset < file.code.size() && (file.code[offset] == ' ' || file.code[offset] == '\n')) ++offset;
  const StringLiteral* literal = file.LiteralAt(offset);
  return literal && literal->offset == offset ? literal : nullptr;
}

void Add(const SourceFile& file, const StringLiteral& literal, const std::string& how,
         std::vector<CodeTerm>& out) {
  if (literal.text.empty()) return;
  out.push_back({literal.text, {file.path, file.LineAt(literal.offset), how}});
}

// Calls and assignments whose literal is a term: SetTerm("..."), label = "...".
void FindGivenTerms(const SourceFile& file, std::vector<CodeTerm>& out) {
  static const std::regex given(R"((SetTerm\s*\(|\b(label|lockedTerm|placeholder)\s*=))");
  for (auto it = std::sregex_iterator(file.code.begin(), file.code.end(), given);
       it != std::sregex_iterator(); ++it) {
    const std::size_t after = static_cast<std::size_t>(it->position() + it->length());
    if (const StringLiteral* literal = LiteralAfter(file, after)) Add(file, *literal, it->str(), out);
  }
}

// Constants holding a term: named so (kGoPaintTerm, kTermMaintain), or inside `namespace terms`.
void FindTermConstants(const SourceFile& file, std::vector<CodeTerm>& out) {
  static const std::regex constant(R"(\bconstexpr\b[^;={]*?\b(\w+)\s*(\[\s*\])?\s*=)");
  // The text, not the code view, since the namespace's end is told by its comment.
  const std::size_t termsOpen = file.text.find("namespace terms {");
  const std::size_t termsClose =
      termsOpen == std::string::npos ? std::string::npos : file.text.find("}  // namespace terms", termsOpen);
  for (auto it = std::sregex_iterator(file.code.begin(), file.code.end(), constant);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    const std::size_t at = static_cast<std::size_t>(it->position());
    const bool inTerms = termsOpen != std::string::npos && at > termsOpen && at < termsClose;
    if (!inTerms && name.find("Term") == std::string::npos) continue;
    if (const StringLiteral* literal =
            LiteralAfter(file, static_cast<std::size_t>(it->position() + it->length())))
      Add(file, *literal, "the constant " + name, out);
  }
}

}  // namespace

std::vector<CodeTerm> FindCodeTerms(const std::vector<SourceFile>& files) {
  std::vector<CodeTerm> terms;
  for (const SourceFile& file : files) {
    FindGivenTerms(file, terms);
    FindTermConstants(file, terms);
  }
  return terms;
}

}  // namespace ih::source_rules
