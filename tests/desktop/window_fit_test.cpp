// A window asked for at any size opens whole on the display.
#include "desktop/window_fit.h"

#include <gtest/gtest.h>

namespace ih::desktop {
namespace {

struct FitCase {
  const char* what;
  glm::ivec2 requested;
  WindowRect usable;
  WindowRect expected;
};

TEST(WindowFit, NeverLargerThanTheDisplayNorOffIt) {
  const WindowRect laptop{{0, 0}, {1280, 720}};
  const WindowRect panelOnTheLeft{{64, 27}, {1856, 1053}};
  // An oversized request is scaled by the smaller of the two ratios and then centred. For 2400x600
  // on 1280x720 that is 1280/2400, giving 1280x320 and a top edge at (720 - 320) / 2 = 200. Beside
  // the panels 2560x1440 becomes 1856x1044; the 9 spare rows put it 4 below the usable top of 27,
  // at 31.
  const FitCase cases[] = {
      {"smaller than the display: centred", {800, 600}, laptop, {{240, 60}, {800, 600}}},
      {"exactly the display", {1280, 720}, laptop, {{0, 0}, {1280, 720}}},
      {"2560x1440 on 1280x720: halved, its shape kept", {2560, 1440}, laptop, {{0, 0}, {1280, 720}}},
      {"too wide only", {2400, 600}, laptop, {{0, 200}, {1280, 320}}},
      {"too tall only", {800, 1440}, laptop, {{440, 0}, {400, 720}}},
      {"a desktop with panels: inside what is left", {2560, 1440}, panelOnTheLeft, {{64, 31}, {1856, 1044}}},
      {"a display that cannot be asked: as asked", {2560, 1440}, WindowRect{}, {{0, 0}, {2560, 1440}}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowRect placed = FitWindow(c.requested, c.usable);
    EXPECT_EQ(placed.position, c.expected.position);
    EXPECT_EQ(placed.size, c.expected.size);
    // An empty usable area means that the display's size is unknown. The request is then kept as
    // it is and would fail these bounds.
    if (c.usable.size.x > 0) {
      EXPECT_GE(placed.position.x, c.usable.position.x);
      EXPECT_GE(placed.position.y, c.usable.position.y);
      EXPECT_LE(placed.position.x + placed.size.x, c.usable.position.x + c.usable.size.x);
      EXPECT_LE(placed.position.y + placed.size.y, c.usable.position.y + c.usable.size.y);
    }
  }
}

}  // namespace
}  // namespace ih::desktop
