// The headless game under Node.js has no window: the window forms of the command line say so
// and leave with the code of a command line that cannot be carried out.
#include <ostream>

#include "app/exit_codes.h"
#include "app/window_run.h"

namespace ih {

int RunInWindow(const CommandLine&, std::ostream&, std::ostream& err,
                const std::function<void(const std::string&)>&) {
  err << "ironhall: this build plays headless only (--headless, --dump-scene, --help, --version)"
      << std::endl;
  return kExitUnreadable;
}

void ShowStartupErrorBox(const std::string&) {}

}  // namespace ih
