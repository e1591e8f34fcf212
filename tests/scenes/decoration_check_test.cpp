// The decoration's data is checked at load for what no single field's rule can say: walls that
// can be painted, numbers that save apart, and one banner face per billboard camera.
#include <functional>

#include <gtest/gtest.h>

#include "decoration/advertise_banner.h"
#include "decoration/advertiser_script.h"
#include "decoration/wallcolor_change.h"
#include "scenes/decoration_check.h"

namespace ih::test {
namespace {

// Builds small worlds in code and compares the text CheckDecoration returns with what each row
// expects. World::Build runs the row's build function, which places objects through the Wall,
// Board and Billboards helpers, and the check then goes over the finished world. An empty fault
// demands an empty answer, while any other fault need only occur somewhere in the message.
struct DecorationShape {
  const char* name;
  std::function<void(World&)> build;
  const char* fault;  // a part of the message; empty for sound data
};

void Wall(World& w, const char* name, int index) {
  Object& wall = w.Create(name);
  wall.tag = "Wall";
  wall.Add<WallcolorChange>().wallindex = index;
}

void Board(World& w, const char* name, int index) {
  w.Create(name).Add<AdvertiseBanner>().Index = index;
}

// Every entry refers to the same one camera or face, since the rows vary only the lengths of the
// two lists: (4, 3) gives four references to one camera and three to one face.
void Billboards(World& w, int cameras, int faces) {
  auto& billboards = w.Create("Billboards").Add<AdvertiserScript>();
  Object& camera = w.Create("Camera");
  auto& face = w.Create("Face").Add<SpriteRenderer>();
  billboards.Cameras.assign(static_cast<std::size_t>(cameras), Ref<Object>(&camera));
  billboards.BannerSprites.assign(static_cast<std::size_t>(faces), Ref<SpriteRenderer>(&face));
}

class DecorationCheck : public ::testing::TestWithParam<DecorationShape> {};

TEST_P(DecorationCheck, RefusesDecorationThatCouldNotBeSavedOrUsed) {
  World world;
  world.Build(GetParam().build);
  const std::string fault = CheckDecoration(world);
  // An empty fault needs its own branch: find("") succeeds on any string, so the sound row would
  // pass even if the check complained.
  if (std::string(GetParam().fault).empty()) {
    EXPECT_EQ(fault, "");
  } else {
    EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DecorationCheck,
    ::testing::Values(
        DecorationShape{"Sound",
                        [](World& w) {
                          Wall(w, "BackWall", 0);
                          Wall(w, "FrontWall", 1);
                          // The boards reuse 0 and 1 from the walls above: an index must differ
                          // only among components of its own kind.
                          Board(w, "Board0", 0);
                          Board(w, "Board1", 1);
                          Billboards(w, 4, 4);
                          // It has no WallcolorChange, so counting it as a wall would give the
                          // fault of the BareWall row.
                          w.MakeTemplate("WallTemplate").tag = "Wall";  // templates are not walls
                        },
                        ""},
        DecorationShape{"AWallThatCannotBePainted", [](World& w) { w.Create("BareWall").tag = "Wall"; },
                        "object 'BareWall' is tagged Wall but has no WallcolorChange"},
        DecorationShape{
            "TwoWallsWithOneIndex",
            [](World& w) {
              // Creation order matters to the expected text: the later wall is reported as the
              // fault and the earlier one as the holder of index 3.
              Wall(w, "BackWall", 3);
              Wall(w, "FrontWall", 3);
            },
            "object 'FrontWall' > WallcolorChange > wallindex: 3 is also the wallindex of 'BackWall', "
            "so the two would share one saved colour"},
        DecorationShape{"TwoBoardsWithOneIndex",
                        [](World& w) {
                          Board(w, "Board0", 1);
                          Board(w, "Board1", 1);
                        },
                        "object 'Board1' > AdvertiseBanner > Index: 1 is also the Index of 'Board0'"},
        DecorationShape{
            "FewerFacesThanCameras", [](World& w) { Billboards(w, 4, 3); },
            "object 'Billboards' > AdvertiserScript > BannerSprites: 3 banner faces for 4 cameras"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih::test
