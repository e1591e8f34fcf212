// What the renderer works out on the CPU for things that move or stand out: the joints a mesh's
// parts turn about, the poses its animations give it as its animator and its walk go, what the
// camera carries, the shadows materials cast, and world text laid out to fit its board.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "desktop/render/frame/draw_list.h"
#include "desktop/render/frame/motion_tracker.h"
#include "desktop/render/meshes/mesh_builder.h"
#include "desktop/render/textures/glyph_atlas.h"
#include "desktop/render/textures/mip_chain.h"
#include "platform/assets/mesh_joints.h"
#include "platform/core/world.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/object_effects.h"
#include "platform/render/text_mesh.h"

namespace ih::desktop {
namespace {

// One frame at 60 a second, the time a Step takes unless a test gives its own.
constexpr float kFrame = 1.0f / 60.0f;

// A figure with a leg on each side (one part, mirrored), each turning at its hip, and a shin
// below the knee that turns with its hip.
MeshKind Walker() {
  MeshKind kind;
  MeshPart& thigh = kind.parts.emplace_back();
  thigh.shape = "capsule";
  thigh.position = {0.1f, 0.7f, 0.0f};
  thigh.scale = {0.2f, 0.5f, 0.2f};
  // The mirrored copy has its centre at x = -0.1, so this one part gives both thighs, and the copy
  // needs a joint of its own to turn about.
  thigh.mirrorX = true;
  thigh.joint = "hip";
  MeshPart& shin = kind.parts.emplace_back();
  shin.shape = "capsule";
  shin.position = {0.1f, 0.25f, 0.0f};
  shin.scale = {0.18f, 0.5f, 0.18f};
  shin.mirrorX = true;
  shin.joint = "knee";
  // The body names no joint and sits above y = 1, where the joint test looks for vertices that
  // nothing turns.
  MeshPart& body = kind.parts.emplace_back();
  body.shape = "cube";
  body.position = {0.0f, 1.6f, 0.0f};
  // Only the pivot is given. The axis keeps its default, and the -x axis the joint test expects of
  // the twin rests on that default.
  kind.joints["hip"].pivot = {0.1f, 0.95f, 0.0f};
  kind.joints["knee"] = {{0.1f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, "hip"};
  // An animation is found by the name of the animator's state, so this key must be spelled just as
  // the tests spell it in `states` and in Play.
  MeshAnimation& walk = kind.animations["walik"];
  walk.stride = 1.0f;
  // The first number is the angle held and the second the swing to either side of it, in degrees.
  // The closing true makes the twin swing against its joint; with false, as in the sit below, both
  // go the same way.
  walk.joints["hip"] = {0.0f, 30.0f, 1.0f, 0.0f, true};
  MeshAnimation& sit = kind.animations["sit"];
  sit.period = 2.0f;
  // A swing of 0 keeps the hip at -90 degrees through the whole period, so a test can read it at
  // any moment, while the knee goes on swaying 10 degrees about 90.
  sit.joints["hip"] = {-90.0f, 0.0f, 1.0f, 0.0f, false};
  sit.joints["knee"] = {90.0f, 10.0f, 1.0f, 0.0f, false};
  return kind;
}

// A joint and its twin share one name, so the flag is needed to tell them apart. The result is -1
// when nothing matches, which must not be used as an index.
int IndexOf(const std::vector<PlacedJoint>& joints, const std::string& name, bool twin) {
  for (std::size_t i = 0; i < joints.size(); ++i)
    if (joints[i].name == name && joints[i].twin == twin) return int(i);
  return -1;
}

TEST(RenderJoints, MirroredPartsTurnAboutAMirroredTwinThatFollowsItsParentsTwin) {
  const MeshKind kind = Walker();
  const std::vector<PlacedJoint> joints = PlaceJoints(kind);
  ASSERT_EQ(joints.size(), 4u) << "hip and knee, and a twin of each for the mirrored copies";
  const int hip = IndexOf(joints, "hip", false);
  const int hipTwin = IndexOf(joints, "hip", true);
  const int knee = IndexOf(joints, "knee", false);
  const int kneeTwin = IndexOf(joints, "knee", true);
  ASSERT_GE(hip, 0);
  ASSERT_GE(hipTwin, 0);
  // Mirroring only flips the sign of x, so these values can be compared exactly.
  EXPECT_EQ(joints[std::size_t(hipTwin)].pivot, glm::vec3(-0.1f, 0.95f, 0.0f));
  EXPECT_EQ(joints[std::size_t(hipTwin)].axis, glm::vec3(-1.0f, 0.0f, 0.0f));
  EXPECT_EQ(joints[std::size_t(hipTwin)].sign, -1.0f) << "a mirrored turn runs the other way";
  EXPECT_EQ(joints[std::size_t(knee)].parent, hip);
  EXPECT_EQ(joints[std::size_t(kneeTwin)].parent, hipTwin) << "the left shin goes with the left thigh";

  // Every vertex of a jointed part names its joint; the body's none.
  const MeshData mesh = BuildMesh(kind, nullptr);
  ASSERT_EQ(mesh.joints.size(), joints.size());
  int onLeftThigh = 0, onRightThigh = 0, fixed = 0;
  for (const MeshVertex& v : mesh.vertices) {
    // A vertex stores its joint's index plus one and keeps 0 for none, so a fixed vertex comes out
    // as -1.
    const int joint = int(v.joint) - 1;
    // Height tells the parts apart: above 1 is the body, from 0.5 to 1 a thigh. Vertices at 0.5
    // and lower go unchecked, because the lower end of the thigh and the top of the shin come
    // close together there.
    if (v.position.y > 1.0f) {
      EXPECT_EQ(joint, -1);
      ++fixed;
    } else if (v.position.y > 0.5f) {
      // The part as written lies on the +x side and its copy on the -x side, so the sign of x says
      // which of the two joints to expect.
      EXPECT_EQ(joint, v.position.x > 0.0f ? hip : hipTwin);
      ++(v.position.x > 0.0f ? onRightThigh : onLeftThigh);
    }
  }
  // A count above 0 proves that the loop met the body at all; without it the check for -1 could
  // pass by never running.
  EXPECT_GT(fixed, 0);
  EXPECT_EQ(onLeftThigh, onRightThigh);
}

// A scene with one animated figure; each Step moves it, advances the game clock and poses it.
struct MotionScene {
  World world;
  MeshKind kind = Walker();
  // Worked out from `kind`, which must stay declared above it, since members are initialised in
  // the order of their declaration.
  std::vector<PlacedJoint> joints = PlaceJoints(kind);
  MotionTracker tracker;
  Object* figure = nullptr;
  Animator* animator = nullptr;
  double time = 0.0;

  MotionScene() {
    figure = &world.Create("Figure");
    animator = &figure->Add<Animator>();
    // The figure's kind has no animation called "idle", so that state stands for rest in the
    // tests.
    animator->states = {"idle", "walik", "sit"};
  }
  // Each thigh's turn about +x (forward is negative, as objects turn), whichever way its joint's
  // axis points.
  float Turn(const Pose& pose, bool twin) const {
    const auto i = std::size_t(IndexOf(joints, "hip", twin));
    // The twin's axis is -x, so its stored angle has the opposite sign. Sitting, the twin holds
    // +90 degrees about -x, and 90 * -1 gives the same -90 about +x as the other thigh.
    return pose.joints[i] * joints[i].axis.x;
  }
  float Hip(const Pose& pose) const { return Turn(pose, false); }
  float HipTwin(const Pose& pose) const { return Turn(pose, true); }
  Pose Step(glm::vec3 move, float seconds = kFrame) {
    // The clock and the figure move before the frame begins, and the tracker is told of no speed:
    // it has to find the distance from the transform. PoseOf must come between BeginFrame and
    // EndFrame, because EndFrame drops whatever was not posed in that frame.
    time += seconds;
    figure->transform.position += move;
    tracker.BeginFrame(time);
    const Pose pose = tracker.PoseOf(*figure, kind, joints);
    tracker.EndFrame();
    return pose;
  }
};

TEST(RenderMotion, AWalkSwingsTheLegsWithTheDistanceWalkedAndRestsThemWhenItStands) {
  MotionScene scene;
  scene.animator->Play("walik");
  // A first frame without movement lets the tracker see where the figure starts, so that its
  // distance and `walked` both count from 0.
  scene.Step({0, 0, 0});
  // Once in its stride, a hip follows the distance walked: a cycle a metre, at any pace.
  double walked = 0.0;
  for (const float pace : {1.5f, 0.6f}) {
    for (int frame = 0; frame < 90; ++frame) {
      const glm::vec3 step(0.0f, 0.0f, pace * kFrame);
      // The sum runs on through the change of pace, so the swing has to carry on from where it
      // was. After 90 frames at 1.5 m/s it is 2.25 m, a quarter into the third cycle, where the
      // sine is 1 and the hip is at its full 30 degrees.
      walked += double(step.z);
      const Pose pose = scene.Step(step);
      EXPECT_NEAR(scene.Hip(pose), -scene.HipTwin(pose), 1e-4f) << "the legs swing against each other";
      // The first 45 frames of each pace, three quarters of a second, are left for the swing to
      // settle. The check above is made in them too, as the legs must oppose each other from the
      // start.
      if (frame < 45) continue;
      const float expected = glm::radians(30.0f) * float(std::sin(glm::two_pi<double>() * walked));
      EXPECT_NEAR(scene.Hip(pose), expected, glm::radians(1.0f)) << "at " << walked << " m";
    }
  }
  Pose pose;
  // The state is still "walik" for this whole second, so it is the lack of movement alone that
  // brings the legs to rest.
  for (int frame = 0; frame < 60; ++frame) pose = scene.Step({0, 0, 0});
  EXPECT_NEAR(scene.Hip(pose), 0.0f, glm::radians(1.0f)) << "held in place, the walk comes to rest";
}

TEST(RenderMotion, APausedGameHoldsEveryPoseAndAChangeOfStateBlends) {
  MotionScene scene;
  scene.animator->Play("sit");
  Pose pose = scene.Step({0, 0, 0});
  // Half a second is enough for the blend into the state to finish. The figure stays where it is,
  // since this animation goes by time and not by distance.
  for (int frame = 0; frame < 30; ++frame) pose = scene.Step({0, 0, 0});
  EXPECT_NEAR(scene.Hip(pose), glm::radians(-90.0f), 1e-4f) << "the held angle of the state";
  EXPECT_NEAR(scene.HipTwin(pose), glm::radians(-90.0f), 1e-4f) << "mirrored: both thighs forward";

  const Pose paused = scene.Step({0, 0, 0}, 0.0f);
  const Pose stillPaused = scene.Step({0, 0, 0}, 0.0f);
  // The comparison is exact and takes in the knees, which sway in this state, so even a small
  // advance of the animation would show.
  EXPECT_EQ(paused.joints, stillPaused.joints) << "no game time, no motion";

  scene.animator->Play("idle");
  pose = scene.Step({0, 0, 0});
  // A jump to the new state would give 0 at once and a change that had not begun would give -90,
  // so the angle must lie strictly between the two.
  EXPECT_LT(scene.Hip(pose), 0.0f) << "a frame into the change the thigh is still on its way down";
  EXPECT_GT(scene.Hip(pose), glm::radians(-90.0f));
  for (int frame = 0; frame < 30; ++frame) pose = scene.Step({0, 0, 0});
  EXPECT_NEAR(scene.Hip(pose), 0.0f, 1e-4f) << "a state with no animation rests";
}

TEST(RenderMotion, AWholeMeshSlidesAndASpinKeepsItsAngleWhenTheMachineStops) {
  MeshKind wheel;
  wheel.parts.emplace_back().shape = "cylinder";
  WholeMotion spin;
  spin.spin = 180.0f;  // half a turn a second
  spin.axis = {1, 0, 0};
  wheel.animations["Play"].whole = spin;
  World world;
  Object& object = world.Create("Wheel");
  auto& animator = object.Add<Animator>();
  animator.states = {"Defalt", "Play"};
  MotionTracker tracker;
  double time = 0.0;
  auto step = [&](float seconds) {
    time += seconds;
    tracker.BeginFrame(time);
    // The wheel has no joints, so the list is empty and only the pose's `whole` matrix is of
    // interest.
    const Pose pose = tracker.PoseOf(object, wheel, {});
    tracker.EndFrame();
    return pose;
  };
  step(0.0f);
  EXPECT_EQ(step(0.5f).whole, glm::mat4(1.0f)) << "at rest in its default state";
  animator.Play("Play");
  // A frame of no length lets the tracker meet the new state before time passes, so that the half
  // second after it counts in full: 180 degrees a second for 0.5 s is 90 degrees.
  step(0.0f);
  const glm::mat4 turned = step(0.5f).whole;
  // With w = 0 the vector takes the matrix's turn but none of its shift.
  const glm::vec3 up = glm::vec3(turned * glm::vec4(0, 1, 0, 0));
  EXPECT_NEAR(up.z, 1.0f, 1e-4f) << "a quarter turn about +x in half a second takes up to forward";
  animator.Play("Defalt");
  // Had the wheel spun on, or sprung back to rest, its up would be a quarter turn away from where
  // it was, a distance of about 1.41 instead of 0.
  const glm::mat4 stopped = step(0.5f).whole;
  EXPECT_NEAR(glm::length(glm::vec3(stopped * glm::vec4(0, 1, 0, 0)) - up), 0.0f, 1e-4f)
      << "it stops where it stood";
}

TEST(RenderMotion, ObjectsNoLongerDrawnAreForgotten) {
  MotionScene scene;
  scene.animator->Play("walik");
  scene.Step({0, 0, 0.02f});
  EXPECT_EQ(scene.tracker.Tracked(), 1u);
  // A frame in which nobody asks for the figure's pose, as when it is no longer drawn.
  scene.tracker.BeginFrame(scene.time + kFrame);
  scene.tracker.EndFrame();
  EXPECT_EQ(scene.tracker.Tracked(), 0u);
}

// ---- Draw lists: what the camera carries, shadows, text --------------------------------------

struct CarryScene {
  World world;
  Camera* camera = nullptr;
  Object* carried = nullptr;
  MeshKinds meshes;
  MotionTracker motions;

  CarryScene() {
    Object& eye = world.Create("Eye");
    eye.transform.position = {0, 1.6f, 0};
    camera = &eye.Add<Camera>();
    Object& anchor = world.Create("Hands", &eye);
    anchor.transform.position = {0, -0.3f, 0.9f};
    // The bag counts as carried because it hangs below the camera's object, by way of the anchor.
    // Its own place is at x = 0, straight ahead, so the lower right corner the test looks for can
    // only come from the collector.
    carried = &world.Create("Bag", &anchor);
    carried->transform.scale = {0.5f, 0.6f, 0.5f};
    carried->Add<MeshRenderer>().mesh = "sphere";
    // Switched on so that the test can show it is left out of the outlines while the bag is held.
    carried->Add<Outline>().SetOn(true);
    Object& wall = world.Create("Wall");
    wall.transform.position = {0, 1.5f, 5};
    wall.Add<MeshRenderer>().mesh = "cube";
  }
  DrawList Collect(int width = 1280, int height = 720) {
    // Each call fills a new list, while `meshes` and `motions` are kept from one call to the next.
    DrawList list;
    CollectDraws(world, MakeCameraView(*camera, width, height), 0.0, meshes, motions, list);
    return list;
  }
};

TEST(RenderCarried, WhatTheCameraCarriesSitsInTheLowerRightAtASizeThatLeavesTheViewClear) {
  for (const glm::vec3 size : {glm::vec3(0.5f, 0.6f, 0.5f), glm::vec3(1.5f), glm::vec3(0.1f)}) {
    SCOPED_TRACE(size.x);
    CarryScene scene;
    scene.carried->transform.scale = size;
    const DrawList list = scene.Collect();
    ASSERT_EQ(list.meshes.size(), 2u);
    // The bag is expected first and the wall second, the order in which they were created; the
    // shadow test below relies on the same indices.
    const MeshDraw& bag = list.meshes[0];
    EXPECT_TRUE(bag.held);
    EXPECT_FALSE(list.meshes[1].held) << "the wall is in the world";
    EXPECT_TRUE(list.outlines.empty()) << "an outline is for things in the world";
    const CameraView view = MakeCameraView(*scene.camera, 1280, 720);
    const auto centre = Project(view, glm::vec3(bag.model[3]));
    ASSERT_TRUE(centre);
    EXPECT_GT(centre->pixel.x, 1280 * 0.7f) << "on the right";
    EXPECT_GT(centre->pixel.y, 720 * 0.7f) << "low down";
    // The top of a sphere of height 1 is half a unit above its centre, so twice the distance
    // between the two on screen is its height, here to lie between 86.4 and 288 pixels.
    const auto edge = Project(view, glm::vec3(bag.model * glm::vec4(0.0f, 0.5f, 0.0f, 1.0f)));
    ASSERT_TRUE(edge);
    const float tall = 2.0f * glm::length(edge->pixel - centre->pixel);
    EXPECT_GT(tall, 720 * 0.12f) << "big enough to see what it is";
    EXPECT_LT(tall, 720 * 0.4f) << "whatever its own size, it covers no more than a corner";
  }
}

TEST(RenderShadows, MaterialsSayWhetherTheyCastAShadow) {
  CarryScene scene;
  auto lamp = scene.world.Materials().Get("lamp");
  lamp->castsShadow = false;
  scene.world.Find("Wall")->Get<MeshRenderer>()->SetMaterial(lamp);
  const DrawList list = scene.Collect();
  EXPECT_FALSE(list.meshes[1].look.castsShadow);
  EXPECT_TRUE(list.meshes[0].look.castsShadow) << "by default everything does";
}

TEST(RenderText, WorldTextIsCollectedWithItsPlaceSizeAndWidth) {
  CarryScene scene;
  Object& sign = scene.world.Create("Sign");
  sign.transform.position = {1, 2, 6};
  auto& text = sign.Add<TextMesh>();
  EXPECT_TRUE(scene.Collect().texts.empty()) << "no text yet";
  text.SetText("GYM");
  text.width = 3.0f;
  const DrawList list = scene.Collect();
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].text, "GYM");
  EXPECT_EQ(glm::vec3(list.texts[0].model[3]), glm::vec3(1, 2, 6));
  EXPECT_EQ(list.texts[0].width, 3.0f);
}

struct GlyphTest : ::testing::Test {
  // The atlas is shared by the tests of this fixture, and letters added by one stay for those
  // after it. A test that expects a letter to be lacking must therefore be the first to want it.
  static void SetUpTestSuite() { atlas_.Build(); }
  static GlyphAtlas atlas_;
};
GlyphAtlas GlyphTest::atlas_;

TEST_F(GlyphTest, ALineIsCentredAtItsSizeAndALongOneShrinksToItsWidth) {
  ASSERT_GT(atlas_.Width(), 0);
  TextLine line;
  atlas_.Layout("Iron Hall", 0.4f, 4.0f, line);
  EXPECT_EQ(line.quads.size(), 8u) << "a quad a letter, none for the space";
  EXPECT_NEAR(line.height, 0.4f, 1e-4f);
  EXPECT_LT(line.width, 4.0f);
  float low = 1e9f, high = -1e9f;
  for (const GlyphQuad& q : line.quads) {
    low = std::min(low, q.min.x);
    high = std::max(high, q.max.x);
    EXPECT_LT(q.min.x, q.max.x);
    EXPECT_LT(q.min.y, q.max.y) << "y up";
  }
  // The leftmost and rightmost edges cancel out when the line is centred on 0; the tolerance
  // leaves room for letters that do not fill their space evenly.
  EXPECT_NEAR(low + high, 0.0f, 0.05f) << "centred on its object";

  atlas_.Layout("Academia Força Total Pró", 0.4f, 4.0f, line);
  EXPECT_NEAR(line.width, 4.0f, 1e-3f) << "a long name is fitted to the board";
  // The height falls along with the width, so the letters are scaled as a whole and not squeezed.
  EXPECT_LT(line.height, 0.4f);
  for (const GlyphQuad& q : line.quads) {
    EXPECT_GE(q.min.x, -2.0f - 1e-3f);
    EXPECT_LE(q.max.x, 2.0f + 1e-3f);
  }
  // The same line is used again, so this also shows that Layout clears out the quads of the name
  // before.
  atlas_.Layout("", 0.4f, 4.0f, line);
  EXPECT_TRUE(line.quads.empty());
}

TEST_F(GlyphTest, NamesInOtherLanguagesAreWrittenWithTheirOwnLetters) {
  EXPECT_TRUE(atlas_.Covers("Ginásio São João Açaí"));
  EXPECT_TRUE(atlas_.Covers("Siłownia Łódź Größe Ærø"));
  EXPECT_FALSE(atlas_.Covers("健身房")) << "letters the face lacks show its stand-in";
  // Letters of another alphabet the face has come into the atlas when a sign first shows them.
  for (const char* name : {"Γυμναστήριο Ηρακλής", "Спортзал Сила", "Phòng tập"}) {
    EXPECT_FALSE(atlas_.Covers(name)) << name;
    // Want only notes the letters and says whether there is anything new to build; they are
    // covered after the next Build. The second call returns false, so a sign shown every frame
    // does not ask for a rebuild each time.
    EXPECT_TRUE(atlas_.Want(name)) << name;
    EXPECT_FALSE(atlas_.Want(name)) << "asked once: " << name;
    atlas_.Build();
    EXPECT_TRUE(atlas_.Covers(name)) << name;
  }
  EXPECT_TRUE(atlas_.Covers("Ginásio São João Açaí")) << "the base letters stay";
  // False here means that a rebuild would bring nothing for this text.
  EXPECT_FALSE(atlas_.Want("健身房 שלום")) << "lacked, or written right to left";
  TextLine line;
  atlas_.Layout("健身", 0.4f, 0.0f, line);
  EXPECT_EQ(line.quads.size(), 2u) << "still a mark each, so the name keeps its length";
}

TEST(RenderMipmaps, EachLevelAveragesTheTwoByTwoItCovers) {
  // Read as four rows of four. The top left block is 0, 255, 0, 255, whose mean of 127.5 is
  // rounded up to 128; the lower blocks are even and stay 10 and 30.
  const std::vector<std::uint8_t> checker{0, 255, 255, 0, 0, 255, 255, 0, 10, 10, 30, 30, 10, 10, 30, 30};
  int width = 0, height = 0;
  const auto half = HalfSize(checker, 1, 4, 4, width, height);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(half, (std::vector<std::uint8_t>{128, 128, 10, 30}));
  // Three pixels halve to one, which takes the first two: (8 + 16) / 2 = 12. The third has no
  // partner and is left out, and the single row stands in for the missing second one.
  const auto odd = HalfSize({8, 16, 24}, 1, 3, 1, width, height);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(height, 1);
  EXPECT_EQ(odd, (std::vector<std::uint8_t>{12}));
}

}  // namespace
}  // namespace ih::desktop
