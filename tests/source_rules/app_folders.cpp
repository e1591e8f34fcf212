#include "source_rules/app_folders.h"

#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <string_view>

namespace ih::source_rules {

namespace {

constexpr std::string_view kScriptFolder = "app/script/";
constexpr std::array<std::string_view, 2> kSeenFromTheScript = {"app/game_session.h", "app/exit_codes.h"};

bool SeenFromTheScript(const std::string& target) {
  return target.starts_with(kScriptFolder) || !target.starts_with("app/") ||
         std::find(kSeenFromTheScript.begin(), kSeenFromTheScript.end(), target) != kSeenFromTheScript.end();
}

}  // namespace

std::vector<Finding> FindAppFolderViolations(const std::vector<SourceFile>& files) {
  // The directive is looked for in code only (not in a comment, nor in a raw string that holds
  // source text); what it names is read from the same place as written.
  static const std::regex kInclude(R"((^|\n)[ \t]*#[ \t]*include[ \t]*")");
  std::vector<Finding> found;
  for (const SourceFile& file : files) {
    if (!file.path.starts_with(kScriptFolder)) continue;
    for (auto it = std::sregex_iterator(file.code.begin(), file.code.end(), kInclude);
         it != std::sregex_iterator(); ++it) {
      const std::size_t from = static_cast<std::size_t>(it->position() + it->length());
      const std::size_t to = file.uncommented.find('"', from);
      if (to == std::string::npos) continue;
      const std::string target = file.uncommented.substr(from, to - from);
      if (SeenFromTheScript(target)) continue;
      found.push_back(
          {file.path, file.LineAt(from),
           "includes \"" + target +
               "\": the script language sees of src/app/ only the game session and the exit codes; "
               "what else it needs belongs in src/app/script/"});
    }
  }
  return found;
}

}  // namespace ih::source_rules
