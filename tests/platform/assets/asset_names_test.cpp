// Which names of a component the asset check looks at: the text fields it marks, in lists and
// records too, and nothing else.

#include "platform/assets/asset_names.h"

#include <gtest/gtest.h>

#include "platform/core/object.h"

namespace ih::test {
namespace {

struct Frame {
  std::string picture;
  int price = 0;
  void Fields(FieldVisitor& v) {
    v.Visit("picture", picture);
    v.Names(AssetKind::Sprite);
    v.Visit("price", price);
  }
};

// Names in every place a component can hold them, next to texts that name nothing.
class Gallery : public ComponentOf<Gallery> {
 public:
  static constexpr const char* kTypeName = "Gallery";
  std::string title = "not an asset";
  std::string floor = "wood";
  std::vector<std::string> logos{"logo", "logo"};
  std::vector<Frame> frames{Frame{"logo", 5}};
  std::vector<std::string> captions{"anything at all"};
  void Fields(FieldVisitor& v) override {
    v.Visit("title", title);
    v.Visit("floor", floor);
    v.Names(AssetKind::Texture);
    v.Visit("logos", logos);
    v.Names(AssetKind::Sprite);
    v.Visit("frames", frames);
    v.Visit("captions", captions);
  }
};

TEST(AssetNames, MarkedTextsInListsAndRecordsAreCheckedAndOthersAreNot) {
  AssetCatalogue assets;
  assets.sprites["logo"].picture = "flame";
  Gallery gallery;
  EXPECT_FALSE(FindUnknownAssetName(gallery, assets)) << "captions and titles name nothing";

  struct Case {
    void (*spoil)(Gallery&);
    const char* field;
    const char* description;
  };
  const Case cases[] = {
      {[](Gallery& g) { g.floor = "parquet"; }, "Gallery.floor",
       "no texture kind \"parquet\" (there are tiles, "},
      {[](Gallery& g) { g.logos[1] = "lgoo"; }, "Gallery.logos[1]",
       "no sprite \"lgoo\" is declared in sprites.json"},
      {[](Gallery& g) { g.frames[0].picture = "mona"; }, "Gallery.frames[0].picture", "no sprite \"mona\""},
      {[](Gallery& g) { g.logos[0].clear(); }, "Gallery.logos[0]", "names no sprite"},
  };
  for (const Case& c : cases) {
    Gallery spoilt;
    c.spoil(spoilt);
    const auto unknown = FindUnknownAssetName(spoilt, assets);
    ASSERT_TRUE(unknown) << c.field;
    EXPECT_EQ(unknown->field, c.field);
    EXPECT_NE(unknown->Describe().find(c.description), std::string::npos) << unknown->Describe();
  }
}

}  // namespace
}  // namespace ih::test
