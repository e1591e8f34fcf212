/*
 * Saves one painted surface texture into a fresh temporary folder and checks that it reads back
 * field for field, while another stamp, a damaged file, an empty folder path or a name holding a
 * path gives nothing back. SetUp paints the texture and chooses the folder, each test builds its
 * own stores, and TearDown deletes what they wrote. The damage is done to the file itself, so
 * FileOf has to name files just as the store does.
 */
#include "desktop/render/textures/painted_store.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "desktop/render/textures/surface_textures.h"

namespace ih::desktop {
namespace {

namespace fs = std::filesystem;

class PaintedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the real name over the six X characters, so the pattern has to be a writable
    // string, and it holds the folder's path afterwards.
    std::string pattern = (fs::temp_directory_path() / "ih-painted-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = fs::path(pattern) / "painted";  // made by the first save
    ASSERT_TRUE(PaintSurfaceTexture(SurfaceTextureNames().front(), painted_));
  }
  void TearDown() override {
    // With an error code to fill, remove_all reports a failure there instead of throwing out of
    // the teardown.
    std::error_code ignored;
    fs::remove_all(folder_.parent_path(), ignored);
  }
  fs::path FileOf(const std::string& name) const { return folder_ / (name + ".ihpaint"); }

  fs::path folder_;
  TextureImage painted_;
  const std::string name_ = std::string(SurfaceTextureNames().front());
};

TEST_F(PaintedStoreTest, APaintedTextureReadsBackAsItWasPainted) {
  const PaintedStore store(folder_, "stamp-1");
  TextureImage read;
  EXPECT_FALSE(store.Load(name_, read)) << "nothing kept before the first save";
  store.Save(name_, painted_);
  ASSERT_TRUE(store.Load(name_, read));
  EXPECT_EQ(read.width, painted_.width);
  EXPECT_EQ(read.height, painted_.height);
  EXPECT_EQ(read.rgba, painted_.rgba);
  EXPECT_EQ(read.repeatsPerMetre, painted_.repeatsPerMetre);
  EXPECT_EQ(read.translucent, painted_.translucent);
  EXPECT_FALSE(fs::exists(FileOf(name_).string() + ".part")) << "no half-written file is left";
}

TEST_F(PaintedStoreTest, AnotherPaintersStampPaintsAnew) {
  PaintedStore(folder_, "stamp-1").Save(name_, painted_);
  TextureImage read;
  EXPECT_FALSE(PaintedStore(folder_, "stamp-2").Load(name_, read));
  EXPECT_EQ(read.width, 0) << "the image is left as it was";
}

// Whatever the disk holds, a file that is not whole is passed over and the texture is painted.
TEST_F(PaintedStoreTest, ADamagedFileIsPassedOver) {
  const PaintedStore store(folder_, "stamp-1");
  store.Save(name_, painted_);
  const fs::path file = FileOf(name_);
  // Measured once for all the cases: the same picture is saved again each time, so the whole file
  // keeps this length.
  const auto size = fs::file_size(file);
  const struct {
    const char* what;
    void (*damage)(const fs::path&, std::uintmax_t);
  } kDamages[] = {
      {"cut short", [](const fs::path& f, std::uintmax_t s) { fs::resize_file(f, s - 1); }},
      {"with bytes after the picture",
       [](const fs::path& f, std::uintmax_t) { std::ofstream(f, std::ios::app | std::ios::binary) << 'x'; }},
      {"with another header",
       [](const fs::path& f, std::uintmax_t) { std::ofstream(f, std::ios::binary) << "IHPAINT1"; }},
      {"with an absurd size",
       [](const fs::path& f, std::uintmax_t) {
         // Opening for reading and writing keeps the rest of the file; a plain output stream would
         // empty it first.
         std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
         out.seekp(8);
         // 2^30 is still positive as a 32-bit number, but at four bytes a pixel it comes to 2^32,
         // which 32 bits cannot hold.
         const std::int32_t huge = 1 << 30;
         out.write(reinterpret_cast<const char*>(&huge), sizeof huge);
       }},
      {"empty", [](const fs::path& f, std::uintmax_t) { fs::resize_file(f, 0); }},
  };
  for (const auto& damage : kDamages) {
    // A whole file again before each damage, so that no case passes because of the one before it.
    store.Save(name_, painted_);
    damage.damage(file, size);
    TextureImage read;
    EXPECT_FALSE(store.Load(name_, read)) << damage.what;
    EXPECT_TRUE(read.rgba.empty()) << damage.what;
  }
}

TEST_F(PaintedStoreTest, NoFolderOrAnUnsafeNameKeepsNothing) {
  const PaintedStore nowhere({}, "stamp-1");
  nowhere.Save(name_, painted_);
  TextureImage read;
  EXPECT_FALSE(nowhere.Load(name_, read));

  const PaintedStore store(folder_, "stamp-1");
  for (const char* name : {"../escape", "a/b", ""}) {
    store.Save(name, painted_);
    EXPECT_FALSE(store.Load(name, read)) << name;
  }
  // From the store's folder "../escape" leads to its parent, which is where a file that got out
  // would lie.
  EXPECT_FALSE(fs::exists(folder_.parent_path() / "escape.ihpaint"));
}

}  // namespace
}  // namespace ih::desktop
