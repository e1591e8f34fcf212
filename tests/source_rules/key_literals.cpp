// Index: the key headers and each text defined once; store calls; key and tag texts; tags.
#include "source_rules/key_literals.h"

#include <algorithm>
#include <map>
#include <regex>
#include <string>

#include "source_rules/layer_rules.h"

namespace ih::source_rules {

namespace {

bool IsKeyHeader(const SourceFile& file) {
  return file.path.ends_with("_keys.h");
}

// ---- The key headers -------------------------------------------------------------------------

// Where the namespace block opened at `open` (its "{") closes, by counting braces in code.
std::size_t BlockEnd(const std::string& code, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    if (code[i] == '{') ++depth;
    if (code[i] == '}' && --depth == 0) return i;
  }
  return code.size();
}

// A text defined in a key header: the literal, the header, and what it names.
struct Definition {
  const StringLiteral* literal;
  const SourceFile* file;
  std::string_view kind;  // "settings key", "tag" or "object name"
};

// Every literal inside `namespace ih::keys { ... }`, `ih::tags` and `ih::names` of every key
// header, in file order: the key texts and the words of the indexed keys, the tags and the
// Identifier names. Other blocks of a key header (animator states, log lines, terms) define no
// key or tag.
std::vector<Definition> Definitions(const std::vector<SourceFile>& files) {
  static const std::regex kNamespace(R"(namespace\s+ih::(keys|tags|names)\s*\{)");
  std::vector<Definition> found;
  for (const SourceFile& file : files) {
    if (!IsKeyHeader(file)) continue;
    std::vector<std::pair<std::size_t, std::string_view>> blocks;  // literal offset, kind
    for (auto it = std::sregex_iterator(file.code.begin(), file.code.end(), kNamespace);
         it != std::sregex_iterator(); ++it) {
      const std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
      const std::size_t close = BlockEnd(file.code, open);
      const std::string which = (*it)[1].str();
      const std::string_view kind = which == "keys"   ? "settings key"
                                    : which == "tags" ? "tag"
                                                      : "object name";
      for (const StringLiteral& literal : file.literals)
        if (literal.offset > open && literal.offset < close) blocks.emplace_back(literal.offset, kind);
    }
    std::sort(blocks.begin(), blocks.end());
    for (const auto& [offset, kind] : blocks) found.push_back({file.LiteralAt(offset), &file, kind});
  }
  return found;
}

// Each text of one kind with the header that defines it first.
std::map<std::string, std::string> TextsOf(const std::vector<Definition>& definitions,
                                           std::string_view kind) {
  std::map<std::string, std::string> texts;
  for (const Definition& d : definitions)
    if (d.kind == kind) texts.emplace(d.literal->text, d.file->path);
  return texts;
}

// A key, tag or name is defined in one place only: a second definition, in another header or
// the same one, under another name or another kind, is a word named twice.
void CheckDefinedOnce(const std::vector<Definition>& definitions, std::vector<Finding>& found) {
  std::map<std::string, const Definition*> first;
  for (const Definition& d : definitions) {
    const auto [at, isFirst] = first.emplace(d.literal->text, &d);
    if (isFirst) continue;
    const Definition& earlier = *at->second;
    found.push_back({d.file->path, d.file->LineAt(d.literal->offset),
                     "defines the " + std::string(d.kind) + " text \"" + d.literal->text +
                         "\" again; it is the " + std::string(earlier.kind) + " of src/" +
                         earlier.file->path + ":" +
                         std::to_string(earlier.file->LineAt(earlier.literal->offset)) + ", use that one"});
  }
}

// ---- Store calls -----------------------------------------------------------------------------

// The first argument of the call whose "(" is at `open`: up to the first top-level comma or
// the closing parenthesis.
std::pair<std::size_t, std::size_t> FirstArgument(const std::string& code, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open + 1; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if ((c == ')' || c == ']' || c == '}') && depth-- == 0) return {open + 1, i};
    if (c == ',' && depth == 0) return {open + 1, i};
  }
  return {open + 1, code.size()};
}

void CheckStoreCalls(const SourceFile& file, const std::map<std::string, std::string>& keyTexts,
                     std::vector<Finding>& found) {
  static const std::regex kStoreCall(
      R"(\b(GetInt|SetInt|GetFloat|SetFloat|GetString|SetString|HasKey)\s*\()");
  for (auto it = std::sregex_iterator(file.code.begin(), file.code.end(), kStoreCall);
       it != std::sregex_iterator(); ++it) {
    const std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
    const auto [from, to] = FirstArgument(file.code, open);
    const std::size_t quote = file.code.find('"', from);
    if (quote >= to) continue;
    const StringLiteral* literal = file.LiteralAt(quote);
    const std::string text = literal ? literal->text : std::string();
    const auto named = keyTexts.find(text);
    const std::string where = named == keyTexts.end() ? "the subsystem's *_keys.h" : "src/" + named->second;
    found.push_back(
        {file.path, file.LineAt(quote),
         (*it)[1].str() + " is given the key \"" + text + "\" as a literal; use its name from " + where});
  }
}

// ---- Key and tag texts --------------------------------------------------------------------------

// A field's name in Fields(), or a component's type name: texts that are not keys.
bool IsFieldOrTypeName(const SourceFile& file, const StringLiteral& literal) {
  static const std::regex kNameBefore(R"((\bVisit\s*\(|\bkTypeName\s*=)\s*$)");
  const std::size_t from = literal.offset > 64 ? literal.offset - 64 : 0;
  const std::string before = file.code.substr(from, literal.offset - from);
  return std::regex_search(before, kNameBefore);
}

// A literal with the text of a key (or of a tag, `what` says which), however it is used.
void CheckTexts(const SourceFile& file, const std::map<std::string, std::string>& texts,
                std::string_view what, std::vector<Finding>& found) {
  for (const StringLiteral& literal : file.literals) {
    const auto named = texts.find(literal.text);
    if (named == texts.end() || IsFieldOrTypeName(file, literal)) continue;
    found.push_back({file.path, file.LineAt(literal.offset),
                     "writes out the " + std::string(what) + " \"" + literal.text +
                         "\"; use its name from src/" + named->second});
  }
}

// ---- Tags ------------------------------------------------------------------------------------

void CheckTags(const SourceFile& file, std::vector<Finding>& found) {
  // Compared either way round, assigned, or looked up.
  static const std::regex kTagLiteral(
      R"(\btag\s*(==|!=|=)\s*"|"\s*(==|!=)\s*\w*(\.|->)?tag\b|\bFindAllWithTag\s*\(\s*")");
  for (auto it = std::sregex_iterator(file.code.begin(), file.code.end(), kTagLiteral);
       it != std::sregex_iterator(); ++it) {
    const std::string match = it->str();
    const std::size_t quote = static_cast<std::size_t>(it->position()) + match.find('"');
    const StringLiteral* literal = file.LiteralAt(quote);
    found.push_back({file.path, file.LineAt(quote),
                     "writes out the tag \"" + (literal ? literal->text : std::string()) +
                         "\"; use its name in ih::tags from the subsystem's *_keys.h"});
  }
}

}  // namespace

std::vector<Finding> FindKeyLiterals(const std::vector<SourceFile>& files) {
  const std::vector<Definition> definitions = Definitions(files);
  const std::map<std::string, std::string> keyTexts = TextsOf(definitions, "settings key");
  const std::map<std::string, std::string> tagTexts = TextsOf(definitions, "tag");
  const std::map<std::string, std::string> nameTexts = TextsOf(definitions, "object name");
  std::vector<Finding> found;
  CheckDefinedOnce(definitions, found);
  for (const SourceFile& file : files) {
    if (IsKeyHeader(file)) continue;
    std::vector<Finding> inFile;
    CheckStoreCalls(file, keyTexts, inFile);
    if (IsGameCode(file.path)) {
      CheckTexts(file, keyTexts, "settings key text", inFile);
      CheckTexts(file, tagTexts, "tag", inFile);
      CheckTexts(file, nameTexts, "object name", inFile);
      CheckTags(file, inFile);
    }
    // A literal key in a store call is also a key text: one line, one finding.
    std::stable_sort(inFile.begin(), inFile.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    auto sameLine = [](const Finding& a, const Finding& b) { return a.line == b.line; };
    inFile.erase(std::unique(inFile.begin(), inFile.end(), sameLine), inFile.end());
    found.insert(found.end(), inFile.begin(), inFile.end());
  }
  return found;
}

}  // namespace ih::source_rules
