/*
 * Walks the world's objects once and returns the first fault found in walls, advertising boards
 * and billboard views, as a message for the scene load to fail with. The walk carries state: two
 * number registers fill up as objects pass, so a clash is reported on the second object that uses
 * a number. An empty string means no fault at every level, from a single claim up to the whole
 * check.
 */
#include "scenes/decoration_check.h"

#include <map>
#include <string>

#include "core/core_keys.h"
#include "decoration/advertise_banner.h"
#include "decoration/advertiser_script.h"
#include "decoration/wallcolor_change.h"

namespace ih {

namespace {

// The first of the world's scene objects (templates aside) for which `fault` finds something.
template <class Fault>
std::string FirstFault(const World& world, Fault fault) {
  for (const auto& object : world.Objects()) {
    // Templates claim no numbers, so a template and an object placed from it do not clash.
    if (object->IsTemplate()) continue;
    if (std::string found = fault(*object); !found.empty()) return found;
  }
  return {};
}

// Two components whose numbers name the same saved key would overwrite each other's value.
class SavedNumbers {
 public:
  SavedNumbers(const char* component, const char* field, const char* what)
      : component_(component), field_(field), what_(what) {}
  std::string Claim(int number, const Object& object) {
    // emplace leaves an existing entry alone, so held still names the first owner: if A and then B
    // claim 3, the fault names B and says 3 is also A's.
    const auto [held, fresh] = owners_.emplace(number, object.name);
    if (fresh) return {};
    return "object '" + object.name + "' > " + component_ + " > " + field_ + ": " + std::to_string(number) +
           " is also the " + field_ + " of '" + held->second + "', so the two would share one saved " + what_;
  }

 private:
  const char* component_;
  const char* field_;
  const char* what_;
  std::map<int, std::string> owners_;
};

std::string CheckBillboards(const AdvertiserScript& billboards) {
  if (billboards.BannerSprites.size() == billboards.Cameras.size()) return {};
  return "object '" + billboards.GetObject().name +
         "' > AdvertiserScript > BannerSprites: " + std::to_string(billboards.BannerSprites.size()) +
         " banner faces for " + std::to_string(billboards.Cameras.size()) +
         " cameras; each billboard camera needs its face";
}

}  // namespace

std::string CheckDecoration(const World& world) {
  // Separate registers, so a wall and a board may both use number 2.
  SavedNumbers walls(WallcolorChange::kTypeName, "wallindex", "colour");
  SavedNumbers boards(AdvertiseBanner::kTypeName, "Index", "image");
  return FirstFault(world, [&](const Object& object) -> std::string {
    const auto* wall = object.Get<WallcolorChange>();
    if (object.tag == tags::Wall && !wall)
      return "object '" + object.name + "' is tagged " + std::string(tags::Wall) +
             " but has no WallcolorChange: the player would be offered to paint a wall that cannot be "
             "painted";
    // Untagged walls claim their number too, as the tag matters only to the test for a missing
    // component.
    if (wall)
      if (std::string fault = walls.Claim(wall->wallindex, object); !fault.empty()) return fault;
    if (const auto* board = object.Get<AdvertiseBanner>())
      if (std::string fault = boards.Claim(board->Index, object); !fault.empty()) return fault;
    if (const auto* billboards = object.Get<AdvertiserScript>()) return CheckBillboards(*billboards);
    return {};
  });
}

}  // namespace ih
