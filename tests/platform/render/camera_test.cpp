#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace ih {
namespace {

struct CameraScene {
  World world;
  Camera* player = nullptr;
  Camera* flight = nullptr;
  Camera* tied = nullptr;
  Object* flightObject = nullptr;

  CameraScene() {
    world.Build([&](World& w) {
      player = &w.Create("PlayerCamera").Add<Camera>();
      flightObject = &w.Create("NameCamera");
      flight = &flightObject->Add<Camera>();
      flight->priority = 10;
      tied = &w.Create("TiedCamera").Add<Camera>();
      // A camera in a template is never drawn, whatever its priority.
      w.MakeTemplate("CameraTemplate").Add<Camera>().priority = 99;
    });
  }
};

TEST(ActiveCamera, HighestPriorityOfTheActiveCamerasIsDrawn) {
  CameraScene scene;
  EXPECT_EQ(ActiveCamera(scene.world), scene.flight);

  scene.flightObject->SetActive(false);
  EXPECT_EQ(ActiveCamera(scene.world), scene.player)
      << "a hidden camera is skipped; ties go to the first made";

  scene.flightObject->SetActive(true);
  // The object is active again, so the component's own flag alone keeps priority 10 out; tied at 1
  // then beats player, which still has the default priority.
  scene.flight->SetEnabled(false);
  scene.tied->priority = 1;
  EXPECT_EQ(ActiveCamera(scene.world), scene.tied) << "a disabled camera is skipped";

  scene.tied->GetObject().SetActive(false);
  scene.player->SetEnabled(false);
  EXPECT_EQ(ActiveCamera(scene.world), nullptr);
}

TEST(ActiveCamera, ADestroyedCameraIsNoLongerDrawn) {
  CameraScene scene;
  scene.world.Destroy(*scene.flightObject);
  // Asked before and after the step, so a destroyed camera must drop out at once and stay out.
  EXPECT_EQ(ActiveCamera(scene.world), scene.player);
  scene.world.Step(FrameInput{}, 1.0f / 60);
  EXPECT_EQ(ActiveCamera(scene.world), scene.player);
}

// The world keeps its cameras apart from the other components: one spawned from a template, or
// added to an object that had none, counts from then on, and a freed one drops out.
TEST(ActiveCamera, CamerasMadeDuringPlayAreDrawnAndFreedOnesForgotten) {
  CameraScene scene;
  Object& eyes = scene.world.Create("LateCamera");
  eyes.Add<Camera>().priority = 20;
  EXPECT_EQ(ActiveCamera(scene.world), eyes.Get<Camera>());

  const Object* templateObject = scene.world.Find("CameraTemplate");
  ASSERT_NE(templateObject, nullptr);
  Object& copy = scene.world.Spawn(*templateObject, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(ActiveCamera(scene.world), copy.Get<Camera>()) << "the spawned copy is in the scene";

  scene.world.Destroy(copy);
  scene.world.Destroy(eyes);
  scene.world.Step(FrameInput{}, 1.0f / 60);
  EXPECT_EQ(ActiveCamera(scene.world), scene.flight);
  EXPECT_EQ(scene.world.Cameras().size(), 4u) << "three in the scene and the template's";
}

}  // namespace
}  // namespace ih
