/*
 * Pins the order in which a World calls the hooks of its components, from creation to the disable
 * that comes with being freed. Tests build or load a scene, drive it with Frames, and compare the
 * journal its probes wrote with the exact sequence expected. Creation and enabling happen inside
 * the call that causes them, starting waits for the next frame, and freeing or a requested scene
 * load waits for the end of the frame. A journal is cleared midway where only the later hooks
 * matter.
 */
#include <gtest/gtest.h>

#include "support/probe.h"

namespace ih::test {
namespace {

TEST(Lifecycle, SceneBuildRunsEveryCreationBeforeAnyEnableThenStartsBeforeFirstFrame) {
  World world;
  Journal journal;
  world.Build([&](World& w) {
    w.Create("A").Add<Probe>(journal, "A");
    w.Create("B").Add<Probe>(journal, "B");
  });
  EXPECT_EQ(journal, (Journal{"A.create", "B.create", "A.enable", "B.enable"}));
  journal.clear();
  Frames(world, 2);
  // Start runs once, in the first of the two frames, and for both components before either has its
  // frame step.
  EXPECT_EQ(journal, (Journal{"A.start", "B.start", "A.frame", "B.frame", "A.frame", "B.frame"}));
}

TEST(Lifecycle, InactiveObjectGetsItsHooksWhenFirstShown) {
  World world;
  Journal journal;
  Object* hidden = nullptr;
  world.Build([&](World& w) {
    hidden = &w.Create("Hidden");
    // The probe is added before the object is hidden, yet it hears nothing, not even its creation,
    // because Build runs the hooks only after this function returns.
    hidden->Add<Probe>(journal, "H");
    hidden->SetActive(false);
  });
  Frames(world, 1);
  EXPECT_TRUE(journal.empty());
  hidden->SetActive(true);
  EXPECT_EQ(journal, (Journal{"H.create", "H.enable"}));
  // Hiding and showing again before any frame repeats the disable and enable but not the creation,
  // and the start still comes only once.
  hidden->SetActive(false);
  hidden->SetActive(true);
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"H.create", "H.enable", "H.disable", "H.enable", "H.start", "H.frame"}));
}

TEST(Lifecycle, HidingAParentHidesItsChildrenInTheScene) {
  World world;
  Journal journal;
  Object *parent = nullptr, *child = nullptr;
  world.Build([&](World& w) {
    parent = &w.Create("Parent");
    child = &w.Create("Child", parent);
    child->Add<Probe>(journal, "C");
  });
  parent->SetActive(false);
  // Hiding the parent leaves the child's own flag set; only its state in the scene, which depends
  // on the parent too, turns false.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInScene());
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"C.create", "C.enable", "C.disable"}));
}

TEST(Lifecycle, DestroyedDuringTheFrameStepGetsNoFurtherHooksAndIsFreedAtTheEnd) {
  World world;
  Journal journal;
  Ref<Object> victim;
  world.Build([&](World& w) {
    // The killer must be created before the victim: frame steps go in creation order, so V is
    // marked before its own turn and "V.frame" never appears.
    auto& killer = w.Create("Killer").Add<Probe>(journal, "K");
    Object& v = w.Create("Victim");
    v.Add<Probe>(journal, "V");
    victim = &v;
    killer.onFrame = [&](Probe&) {
      // The handle reads empty once the victim is freed, so a later frame would not destroy it
      // twice.
      if (victim) w.Destroy(*victim);
    };
  });
  Frames(world, 1);
  // Marked inside K's frame step: V still reads, but gets only its disable when freed.
  EXPECT_EQ(journal, (Journal{"K.create", "V.create", "K.enable", "V.enable", "K.start", "V.start", "K.frame",
                              "V.disable"}));
  EXPECT_FALSE(victim.Alive());
  EXPECT_EQ(world.Find("Victim"), nullptr);
}

TEST(Lifecycle, HandleStaysReadableUntilFreedThenReadsEmpty) {
  World world;
  Ref<Object> object;
  Ref<Probe> probe;
  world.Build([&](World& w) {
    Object& o = w.Create("Thing");
    probe = &o.Add<Probe>();
    object = &o;
  });
  // Destroy only marks the object. It stays in memory until the end of the next frame, so code
  // holding the handle can still read it and ask IsDestroyed.
  world.Destroy(*object);
  EXPECT_TRUE(object.Alive());
  EXPECT_TRUE(object->IsDestroyed());
  Frames(world, 1);
  EXPECT_FALSE(object.Alive());
  EXPECT_FALSE(probe.Alive());
  EXPECT_EQ(object.Get(), nullptr);
}

TEST(Lifecycle, DestroyingAParentFreesItsChildren) {
  World world;
  Ref<Object> child;
  // The inner Create runs first, since its result is the parent passed to the outer one.
  world.Build([&](World& w) { child = &w.Create("Child", &w.Create("Parent")); });
  world.Destroy(*world.Find("Parent"));
  Frames(world, 1);
  EXPECT_FALSE(child.Alive());
  EXPECT_TRUE(world.Objects().empty());
}

TEST(Lifecycle, ComponentAddedAtRunTimeStartsBeforeItsFirstFrame) {
  World world;
  Journal journal;
  world.Build([&](World& w) { w.Create("Host"); });
  Frames(world, 1);
  // Adding to a live, active object runs creation and enabling before Add returns; only the start
  // waits for a frame.
  world.Find("Host")->Add<Probe>(journal, "P");
  EXPECT_EQ(journal, (Journal{"P.create", "P.enable"}));
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"P.create", "P.enable", "P.start", "P.frame"}));
}

TEST(Lifecycle, SceneLoadFreesTheOldSceneButKeepsSurvivors) {
  World world;
  Journal journal;
  world.RegisterScene("One", [&](World& w, std::string&) {
    w.Create("Old").Add<Probe>(journal, "Old");
    Object& keeper = w.Create("Keeper");
    keeper.Add<Probe>(journal, "Keep");
    // The mark goes on the object, and its components stay with it: "Keep" gets no disable when
    // scene Two replaces scene One.
    w.KeepAcrossSceneLoads(keeper);
    return true;
  });
  world.RegisterScene("Two", [&](World& w, std::string&) {
    w.Create("New").Add<Probe>(journal, "New");
    return true;
  });
  std::string error;
  ASSERT_TRUE(world.LoadSceneNow("One", error));
  Frames(world, 1);
  journal.clear();
  world.LoadScene("Two");
  EXPECT_EQ(world.SceneName(), "One");  // takes effect at the end of the frame
  Frames(world, 1);
  EXPECT_EQ(world.SceneName(), "Two");
  EXPECT_NE(world.Find("Keeper"), nullptr);
  EXPECT_EQ(world.Find("Old"), nullptr);
  // The load comes after the frame steps, and the old scene is disabled before the new one is
  // created. "New" has no start yet because the frame's start step had already gone by.
  EXPECT_EQ(journal, (Journal{"Old.frame", "Keep.frame", "Old.disable", "New.create", "New.enable"}));
}

TEST(Lifecycle, TheHookBeforeASceneLoadSeesTheOldSceneStillStanding) {
  World world;
  world.RegisterScene("One", [](World& w, std::string&) {
    w.Create("Old");
    return true;
  });
  world.RegisterScene("Two", [](World&, std::string&) { return true; });
  std::string error;
  ASSERT_TRUE(world.LoadSceneNow("One", error));
  bool oldSceneSeen = false;
  // Set after One has loaded, so only the load of Two can change the flag. Two creates nothing, so
  // finding "Old" proves the hook ran before the old scene was freed.
  world.SetBeforeSceneLoad([&] { oldSceneSeen = world.Find("Old") != nullptr; });
  world.LoadScene("Two");
  Frames(world, 1);
  EXPECT_TRUE(oldSceneSeen);
  EXPECT_EQ(world.SceneName(), "Two");
}

TEST(Lifecycle, ClosingAllFreesEvenTheSurvivorsAndStartsTimeAgain) {
  World world;
  Journal journal;
  world.RegisterScene("Menu", [&](World& w, std::string&) {
    Object& kept = w.Create("Kept");
    kept.Add<Probe>(journal, "kept");
    w.KeepAcrossSceneLoads(kept);
    return true;
  });
  std::string error;
  ASSERT_TRUE(world.LoadSceneNow("Menu", error));
  Frames(world, 30);
  Ref<Object> kept = world.Find("Kept");
  world.LoadScene("Menu");  // pending, and dropped with the rest
  // With 30 frames counted and the scale at zero, the later checks for 0 frames and a scale of 1
  // can pass only if CloseAll resets both.
  world.GetTime().SetTimeScale(0.0f);
  world.CloseAll();
  EXPECT_FALSE(kept);
  EXPECT_TRUE(world.Objects().empty());
  EXPECT_EQ(journal.back(), "kept.disable");
  EXPECT_EQ(world.GetTime().FrameCount(), 0);
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
  EXPECT_EQ(world.SceneName(), "");
  // A load takes effect at the end of a frame, so one more frame is needed to show that the
  // pending one was dropped.
  Frames(world, 1);
  EXPECT_TRUE(world.Objects().empty()) << "a load requested before the close ran after it";
}

TEST(Lifecycle, UnknownSceneIsAnErrorNotACrash) {
  World world;
  std::string error;
  EXPECT_FALSE(world.LoadSceneNow("Nowhere", error));
  // The message has to name the scene that was asked for, not just report a failure.
  EXPECT_NE(error.find("Nowhere"), std::string::npos);
}

}  // namespace
}  // namespace ih::test
