/*
 * Cuts a script line into words and, separately, tells whether bytes are well-formed UTF-8.
 * SplitScriptLine moves one position along the line and picks ReadQuoted or ReadPlain by a word's
 * first character; both append to the word and advance that shared position. The first error ends
 * the split, and words read before it stay in the list.
 */
#include "app/script/script_lexer.h"

namespace ih {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

// Reads a quoted word that starts at line[pos] == '"'; leaves pos after the closing quote.
bool ReadQuoted(std::string_view line, std::size_t& pos, std::string& word, std::string& error) {
  ++pos;  // the opening quote
  while (pos < line.size()) {
    const char c = line[pos];
    if (c == '"') {
      ++pos;
      if (pos < line.size() && !IsSpace(line[pos]) && line[pos] != '#') {
        error = "text right after a closing quote";
        return false;
      }
      return true;
    }
    // Other backslashes fall through and are kept: "C:\dir" stays C:\dir.
    if (c == '\\' && pos + 1 < line.size() && (line[pos + 1] == '"' || line[pos + 1] == '\\')) {
      word += line[pos + 1];
      pos += 2;
      continue;
    }
    word += c;
    ++pos;
  }
  error = "a quote is not closed";
  return false;
}

bool ReadPlain(std::string_view line, std::size_t& pos, std::string& word, std::string& error) {
  while (pos < line.size() && !IsSpace(line[pos]) && line[pos] != '#') {
    if (line[pos] == '"') {
      error = "a quote inside a word (quote the whole text)";
      return false;
    }
    word += line[pos++];
  }
  return true;
}

// The length of the UTF-8 sequence that starts with this byte, or 0 for a byte that cannot
// start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  // Left over are continuation bytes, C0 and C1, which could only start overlong forms, and leads
  // above F4, which would pass U+10FFFF.
  return 0;
}

}  // namespace

bool SplitScriptLine(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t pos = 0;
  while (pos < line.size()) {
    if (IsSpace(line[pos])) {
      ++pos;
      continue;
    }
    if (line[pos] == '#') break;
    std::string word;
    const bool ok = line[pos] == '"' ? ReadQuoted(line, pos, word, error) : ReadPlain(line, pos, word, error);
    if (!ok) return false;
    words.push_back(std::move(word));
  }
  return true;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + length > text.size()) return false;
    // The mask strips the length bits from the lead: for three bytes it is 0x0F, so E2 82 AC
    // starts as 2 and ends as 0x20AC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Two-byte overlongs need no test, because SequenceLength refuses their leads.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace ih
