#pragma once
// The app's two folders as a rule over the sources: the script language (src/app/script/) is
// played by the command line and the window, never the other way round. Of src/app/ it sees
// only what it plays against: the game session and the exit codes.

#include <vector>

#include "source_rules/source_text.h"

namespace ih::source_rules {

std::vector<Finding> FindAppFolderViolations(const std::vector<SourceFile>& files);

}  // namespace ih::source_rules
