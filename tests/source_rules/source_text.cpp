// Index: the lexer; the views; reading the tree; describing findings.
#include "source_rules/source_text.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace ih::source_rules {

namespace {

// ---- The lexer -------------------------------------------------------------------------------
// Just enough of C++ to tell code from comments and literals: line and block comments, string
// literals with escapes, raw strings, character literals, and the digit separator of 100'000.

bool IsIdentifierChar(char c) {
  // The cast is needed because isalnum is undefined for negative values, which a plain char may
  // hold for bytes outside ASCII.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// A quote inside a number (100'000, 0xFF'FF) separates digits; it starts no literal.
bool IsDigitSeparator(std::string_view text, std::size_t at) {
  // Walks back to the start of the run of word characters and quotes. In 100'000 the run starts
  // with '1', so the quote is a separator; in u8'a' it starts with 'u', so the quote opens a
  // literal.
  std::size_t start = at;
  while (start > 0 && (IsIdentifierChar(text[start - 1]) || text[start - 1] == '\'')) --start;
  return start < at && std::isdigit(static_cast<unsigned char>(text[start])) != 0;
}

// The R of a raw string, possibly after an encoding prefix (u8R, LR, uR, UR).
bool StartsRawString(std::string_view text, std::size_t at) {
  if (text[at] != 'R' || at + 1 >= text.size() || text[at + 1] != '"') return false;
  // Collects the identifier characters before the R. For LR the prefix is "L" and the string is
  // raw; for a name such as FOR it is "FO", so the quote opens an ordinary string.
  std::size_t start = at;
  while (start > 0 && IsIdentifierChar(text[start - 1])) --start;
  const std::string_view prefix = text.substr(start, at - start);
  return prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
}

class Lexer {
 public:
  // text_ views file.text, so that string must not change while the lexer runs. Both views begin
  // as full copies and are only overwritten in place, which keeps their offsets equal.
  explicit Lexer(SourceFile& file) : file_(file), text_(file.text) {
    file_.uncommented = file_.text;
    file_.code = file_.text;
  }

  void Run() {
    // Step returns an offset beyond the one it was given, so the loop ends. Comments and literals
    // are consumed whole, so a quote in a comment or a // in a string starts nothing.
    std::size_t at = 0;
    while (at < text_.size()) at = Step(at);
  }

 private:
  std::size_t Step(std::size_t at) {
    const char c = text_[at];
    const char next = at + 1 < text_.size() ? text_[at + 1] : '\0';
    if (c == '/' && next == '/') return LineComment(at);
    if (c == '/' && next == '*') return BlockComment(at);
    // Tested at the R, before the quote is reached; otherwise the quote would open an ordinary
    // string and end at the first quote inside the raw text.
    if (StartsRawString(text_, at)) return RawString(at);
    if (c == '"') return QuotedString(at);
    if (c == '\'' && !IsDigitSeparator(text_, at)) return CharLiteral(at);
    return at + 1;
  }

  std::size_t LineComment(std::size_t at) {
    const std::size_t end = std::min(text_.find('\n', at), text_.size());
    BlankComment(at, end);
    return end;
  }

  std::size_t BlockComment(std::size_t at) {
    const std::size_t close = text_.find("*/", at + 2);
    const std::size_t end = close == std::string_view::npos ? text_.size() : close + 2;
    BlankComment(at, end);
    return end;
  }

  std::size_t QuotedString(std::size_t at) {
    std::size_t end = at + 1;
    while (end < text_.size() && text_[end] != '"' && text_[end] != '\n') {
      // A backslash takes the next character with it, so \" does not close the string. This may
      // step past the end of the text, hence the clamp below.
      end += text_[end] == '\\' ? 2 : 1;
    }
    end = std::min(end, text_.size());
    const std::size_t after = std::min(end + 1, text_.size());
    // For "ab" opening at offset 10, end is 13 and after is 14: the literal spans 10 to 14, its
    // text is ab, and only offsets 11 and 12 are blanked.
    file_.literals.push_back({at, after, std::string(text_.substr(at + 1, end - at - 1))});
    BlankCode(at + 1, end);
    return after;
  }

  std::size_t RawString(std::size_t at) {
    const std::size_t open = text_.find('(', at + 2);
    // Without a parenthesis this is no raw string; the R is passed as a plain letter and the quote
    // is read next.
    if (open == std::string_view::npos) return at + 1;
    // The delimiter between quote and parenthesis must come back at the end: R"x(a)x" closes at
    // )x", so a bare )" inside the text does not end it.
    const std::string closing = ")" + std::string(text_.substr(at + 2, open - at - 2)) + "\"";
    const std::size_t close = text_.find(closing, open + 1);
    const std::size_t end = close == std::string_view::npos ? text_.size() : close + closing.size();
    const std::size_t contentEnd = close == std::string_view::npos ? text_.size() : close;
    file_.literals.push_back({at, end, std::string(text_.substr(open + 1, contentEnd - open - 1))});
    // The quotes stay, as for any string literal; what lies between them is not code.
    BlankCode(at + 2, end > at + 2 ? end - 1 : end);
    return end;
  }

  std::size_t CharLiteral(std::size_t at) {
    // Character literals are not recorded in `literals`, but they must be skipped whole: the quote
    // in '"' would otherwise open a string.
    std::size_t end = at + 1;
    while (end < text_.size() && text_[end] != '\'' && text_[end] != '\n') {
      end += text_[end] == '\\' ? 2 : 1;
    }
    end = std::min(end, text_.size());
    BlankCode(at + 1, end);
    return std::min(end + 1, text_.size());
  }

  // A comment disappears from both views, whereas the inside of a literal disappears from `code`
  // alone.
  void BlankComment(std::size_t from, std::size_t to) {
    Blank(file_.uncommented, from, to);
    Blank(file_.code, from, to);
  }
  void BlankCode(std::size_t from, std::size_t to) { Blank(file_.code, from, to); }

  // Newlines stay, so that lines count the same in every view.
  static void Blank(std::string& view, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < view.size(); ++i)
      if (view[i] != '\n') view[i] = ' ';
  }

  SourceFile& file_;
  std::string_view text_;
};

bool IsSourceFile(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc";
}

}  // namespace

// ---- The views -------------------------------------------------------------------------------

SourceFile MakeSourceFile(std::string path, std::string text) {
  SourceFile file;
  file.path = std::move(path);
  file.text = std::move(text);
  // Runs only once the text is in its final place, because the lexer views file.text. The recorded
  // literals own copies of their text, so the returned file does not depend on the lexer.
  Lexer(file).Run();
  return file;
}

int SourceFile::LineAt(std::size_t offset) const {
  const std::size_t end = std::min(offset, text.size());
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

const StringLiteral* SourceFile::LiteralAt(std::size_t offset) const {
  for (const StringLiteral& literal : literals)
    if (offset >= literal.offset && offset < literal.end) return &literal;
  return nullptr;
}

// ---- Reading the tree ------------------------------------------------------------------------

std::vector<SourceFile> ReadSourceTree(const std::filesystem::path& root) {
  std::vector<SourceFile> files;
  std::error_code error;
  // A folder that cannot be read yields no files, which the tests report as such.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
    if (!entry.is_regular_file() || !IsSourceFile(entry.path())) continue;
    // Binary mode keeps the bytes as they are on disk, without newline translation.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // generic_string() separates folders with '/' on every platform, which the layer rules rely on
    // to find the first folder.
    files.push_back(MakeSourceFile(entry.path().lexically_relative(root).generic_string(), text.str()));
  }
  // Directory iteration has no specified order; sorting makes findings come out in the same order
  // on every machine.
  std::sort(files.begin(), files.end(),
            [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

// ---- Describing findings ---------------------------------------------------------------------

std::string Describe(const Finding& finding) {
  // Paths are stored relative to src/, so the prefix is put back here.
  return "src/" + finding.path + ":" + std::to_string(finding.line) + ": " + finding.what;
}

std::string DescribeAll(const std::vector<Finding>& findings) {
  std::string all;
  // No findings give an empty string; otherwise each one ends with a newline.
  for (const Finding& finding : findings) all += Describe(finding) + "\n";
  return all;
}

}  // namespace ih::source_rules
