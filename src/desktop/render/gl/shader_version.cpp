/*
 * Rewrites an ES shader line by line for desktop GL, swapping the version line and blanking
 * precision statements. For an ES context the source passes through unchanged.
 */
#include "desktop/render/gl/shader_version.h"

namespace ih::desktop {

namespace {

constexpr std::string_view kEsVersion = "#version 300 es";
constexpr std::string_view kDesktopVersion = "#version 330 core";

std::string_view Trimmed(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view{} : line.substr(first);
}

}  // namespace

std::string ShaderForContext(std::string_view esSource, bool glesContext) {
  if (glesContext) return std::string(esSource);
  std::string out;
  out.reserve(esSource.size());
  while (!esSource.empty()) {
    const auto end = esSource.find('\n');
    const std::string_view line = esSource.substr(0, end);
    // Without a newline left, this line is all that remains, and emptying the source ends the
    // loop. It still gains a newline in the output.
    esSource = end == std::string_view::npos ? std::string_view{} : esSource.substr(end + 1);
    const std::string_view code = Trimmed(line);
    if (code.starts_with(kEsVersion)) {
      out += kDesktopVersion;
    } else if (!code.starts_with("precision ")) {
      out += line;
    }
    // A dropped precision line leaves an empty one, so compiler messages keep their line numbers.
    out += '\n';
  }
  return out;
}

}  // namespace ih::desktop
