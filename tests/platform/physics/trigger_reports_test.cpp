// When trigger reports go out, to whom, in which order, and when an overlap ends silently.
#include <gtest/gtest.h>

#include "physics_scene.h"

namespace ih::test {
namespace {

// A trigger sphere at the origin, and a solid box far away; both listen.
struct SensorScene {
  World world;
  Journal journal;
  // Both pointers are set inside the Build callback and stay usable by the tests until the object
  // is destroyed or a scene load removes it.
  Object* sensor = nullptr;
  Object* box = nullptr;

  SensorScene() {
    world.Build([&](World& w) {
      // The last argument makes the sphere a trigger, while the box passes false and is solid. The
      // sensor's collider is registered first, so in every pair of these two the sensor's report
      // comes before the box's.
      sensor = &MakeSphere(w, "Sensor", {0.0f, 0.0f, 0.0f}, 1.0f, true);
      sensor->Add<TriggerProbe>(journal);
      box = &MakeBox(w, "Box", {5.0f, 0.0f, 0.0f}, glm::vec3(1.0f), false);
      box->Add<TriggerProbe>(journal);
    });
  }
  // The box is 1 wide, so at x = 0.5 it spans 0 to 1 and lies well within the sphere's radius of
  // 1. Only the field is written: physics has to notice the move by itself at the next step.
  void BringBoxIn() { box->transform.position = {0.5f, 0.0f, 0.0f}; }
  void TakeBoxAway() { box->transform.position = {5.0f, 0.0f, 0.0f}; }
  // Gives back only what was reported during this one step, so a test can compare each step with a
  // short list however much went before.
  Journal Step() { return StepJournal(world, journal); }
};

// An entry reads hearer, report, other. A new overlap gives its first stay in the same step as its
// enter, and both sides hear the enter before either hears the stay.
const Journal kEnterAndStay{"Sensor.enter.Box", "Box.enter.Sensor", "Sensor.stay.Box", "Box.stay.Sensor"};
const Journal kStay{"Sensor.stay.Box", "Box.stay.Sensor"};
const Journal kExit{"Sensor.exit.Box", "Box.exit.Sensor"};

TEST(TriggerReports, EnterAndStayOnTheFirstStepThenStayEveryStepThenExitOnce) {
  SensorScene scene;
  EXPECT_TRUE(scene.Step().empty());
  scene.BringBoxIn();
  EXPECT_EQ(scene.Step(), kEnterAndStay);
  EXPECT_EQ(scene.Step(), kStay);
  EXPECT_EQ(scene.Step(), kStay);
  scene.TakeBoxAway();
  EXPECT_EQ(scene.Step(), kExit);
  EXPECT_TRUE(scene.Step().empty());
  // The exit has closed the old overlap, so coming back must count as a new one and bring an enter
  // again, not just a stay.
  scene.BringBoxIn();
  EXPECT_EQ(scene.Step(), kEnterAndStay);
}

TEST(TriggerReports, ComeOncePerPhysicsStepNotPerFrame) {
  SensorScene scene;
  scene.BringBoxIn();
  // One second of 60 frames is 50 fixed steps of 0.02 s.
  Frames(scene.world, 60);
  // Only the sensor's side is counted, as the box writes its own entry for the same step. The
  // first step reports a stay along with the enter, so 50 steps give 50 stays and not 49.
  const auto stays = std::count(scene.journal.begin(), scene.journal.end(), "Sensor.stay.Box");
  EXPECT_EQ(stays, 50);
}

TEST(TriggerReports, TouchingIsNotOverlapping) {
  SensorScene scene;
  scene.box->transform.position = {1.5f, 0.0f, 0.0f};  // the box's face meets the sphere's edge
  EXPECT_TRUE(scene.Step().empty());
  // The near face is now at 1.49 - 0.5 = 0.99, which is 0.01 inside the radius of 1. At 1.5 the
  // face lies exactly at 1.0, and equality does not count as an overlap.
  scene.box->transform.position = {1.49f, 0.0f, 0.0f};
  EXPECT_EQ(scene.Step(), kEnterAndStay);
}

// Every way an overlap can end without the two moving apart. None reports an exit; where the
// collider can come back, the overlap starts over with an enter.
struct SilentEnd {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold only
  // characters that googletest accepts there.
  const char* name;
  std::function<void(SensorScene&)> end;
  std::function<void(SensorScene&)> undo;  // empty where there is no way back
};

class TriggerSilentEnd : public ::testing::TestWithParam<SilentEnd> {};

// Each case starts from a running overlap in a scene of its own, ends it in one way and, where it
// can, brings the collider back.
TEST_P(TriggerSilentEnd, ReportsNoExitAndComesBackAsANewEnter) {
  SensorScene scene;
  scene.BringBoxIn();
  ASSERT_EQ(scene.Step(), kEnterAndStay);
  GetParam().end(scene);
  EXPECT_TRUE(scene.Step().empty());
  // A second quiet step shows that the exit is not merely late.
  EXPECT_TRUE(scene.Step().empty());
  // An empty std::function tests as false, so the case that destroys the box finishes here, with
  // no box left to bring back.
  if (!GetParam().undo) return;
  GetParam().undo(scene);
  EXPECT_EQ(scene.Step(), kEnterAndStay);
  // The enter must come once only: from the second step after the return, the overlap is an
  // ordinary running one.
  EXPECT_EQ(scene.Step(), kStay);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerSilentEnd,
    ::testing::Values(SilentEnd{"DisableTheBoxCollider",
                                [](SensorScene& s) { s.box->Get<BoxCollider>()->SetEnabled(false); },
                                [](SensorScene& s) { s.box->Get<BoxCollider>()->SetEnabled(true); }},
                      SilentEnd{"DisableTheSensorCollider",
                                [](SensorScene& s) { s.sensor->Get<SphereCollider>()->SetEnabled(false); },
                                [](SensorScene& s) { s.sensor->Get<SphereCollider>()->SetEnabled(true); }},
                      SilentEnd{"HideTheBox", [](SensorScene& s) { s.box->SetActive(false); },
                                [](SensorScene& s) { s.box->SetActive(true); }},
                      SilentEnd{"HideTheBoxsParent",
                                [](SensorScene& s) {
                                  Object& parent = s.world.Create("Parent");
                                  // Only the parent is switched off afterwards. The box must drop
                                  // out of physics because something above it is inactive, without
                                  // any call on the box or its collider.
                                  s.box->SetParent(&parent);
                                  parent.SetActive(false);
                                },
                                [](SensorScene& s) { s.box->Parent()->SetActive(true); }},
                      SilentEnd{"DestroyTheBox", [](SensorScene& s) { s.world.Destroy(*s.box); }, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

// At both steps the box is active and in the same place, so comparing one step's overlaps with the
// last would show no change and give only stays. Switching off must therefore end the overlap at
// that moment, not at the next step.
TEST(TriggerReports, SwitchingOffAndOnBetweenTwoStepsStartsTheOverlapAgain) {
  SensorScene scene;
  scene.BringBoxIn();
  ASSERT_EQ(scene.Step(), kEnterAndStay);
  scene.box->SetActive(false);
  scene.box->SetActive(true);
  EXPECT_EQ(scene.Step(), kEnterAndStay);
}

struct PairKind {
  const char* name;
  bool sensorIsTrigger;
  bool boxIsTrigger;
  // True in the cases where at least one side is a trigger. Two triggers report just as a trigger
  // and a solid do; only two solids stay silent.
  bool reports;
};

class TriggerPairKinds : public ::testing::TestWithParam<PairKind> {};

TEST_P(TriggerPairKinds, ReportOnlyWhereOneSideIsATrigger) {
  SensorScene scene;
  // Both flags are overwritten before the first step, so no overlap has begun under the values the
  // scene was built with.
  scene.sensor->Get<SphereCollider>()->isTrigger = GetParam().sensorIsTrigger;
  scene.box->Get<BoxCollider>()->isTrigger = GetParam().boxIsTrigger;
  scene.BringBoxIn();
  // Both objects carry a listening probe in every case, so an empty journal comes from the kind of
  // pair and not from a lack of listeners.
  EXPECT_EQ(scene.Step(), GetParam().reports ? kEnterAndStay : Journal{});
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerPairKinds,
                         ::testing::Values(PairKind{"TriggerAndTrigger", true, true, true},
                                           PairKind{"TriggerAndSolid", true, false, true},
                                           PairKind{"SolidAndTrigger", false, true, true},
                                           PairKind{"SolidAndSolid", false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TriggerReports, TemplatesNeverReportButTheirCopiesDo) {
  World world;
  Journal journal;
  Object* pattern = nullptr;
  world.Build([&](World& w) {
    MakeSphere(w, "Sensor", {0.0f, 0.0f, 0.0f}, 1.0f, true).Add<TriggerProbe>(journal);
    pattern = &w.MakeTemplate("Pattern");
    pattern->Add<BoxCollider>().isTrigger = true;
    pattern->Add<TriggerProbe>(journal);
    // A child of a template is as far from physics as the template itself.
    MakeBox(w, "PatternPart", {}, glm::vec3(1.0f), true, pattern);
  });
  // The sensor's sphere, the template's box and its child's box are all registered. Silence in the
  // next step therefore comes from templates being left out of the overlaps, not from their
  // colliders being absent.
  EXPECT_EQ(world.Physics().ColliderCount(), 3u);
  EXPECT_TRUE(StepJournal(world, journal).empty());

  Object& copy = world.Spawn(*pattern, {0.2f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The copies are renamed before the step because entries are written with the names the objects
  // have when the report goes out.
  copy.name = "Copy";
  copy.Children()[0]->name = "CopyPart";
  // The copied probe writes to the same journal. CopyPart has no probe, so its pairs show one side
  // only. A parent and its child are different objects, so Copy and CopyPart make a pair of their
  // own.
  EXPECT_EQ(StepJournal(world, journal),
            (Journal{"Sensor.enter.Copy", "Copy.enter.Sensor", "Sensor.stay.Copy", "Copy.stay.Sensor",
                     "Sensor.enter.CopyPart", "Sensor.stay.CopyPart", "Copy.enter.CopyPart",
                     "Copy.stay.CopyPart"}));
}

TEST(TriggerReports, PairsGoOutInTheCollidersRegistrationOrder) {
  World world;
  Journal journal;
  world.Build([&](World& w) {
    // Objects made in one order, their colliders registered in another.
    Object& a = w.Create("A");
    Object& b = w.Create("B");
    Object& c = w.Create("C");
    // This loop sets the order that counts: C, A, B. The probes are added in another order below,
    // which must make no difference.
    for (Object* o : {&c, &a, &b}) o->Add<BoxCollider>();
    for (Object* o : {&a, &b, &c}) o->Add<TriggerProbe>(journal);
    MakeSphere(w, "Sensor", {}, 1.0f, true).Add<TriggerProbe>(journal);
  });
  // The sensor's collider was registered last, so it is the second side of each pair. One pair's
  // enters and stays all go out before the next pair begins. The three boxes lie in the same place
  // too, but they are solid and give nothing among themselves.
  EXPECT_EQ(StepJournal(world, journal),
            (Journal{"C.enter.Sensor", "Sensor.enter.C", "C.stay.Sensor", "Sensor.stay.C",  //
                     "A.enter.Sensor", "Sensor.enter.A", "A.stay.Sensor", "Sensor.stay.A",  //
                     "B.enter.Sensor", "Sensor.enter.B", "B.stay.Sensor", "Sensor.stay.B"}));
}

TEST(TriggerReports, ExitsGoOutBeforeThisStepsEntersAndStays) {
  SensorScene scene;
  Object* other = nullptr;
  scene.world.Build([&](World& w) {
    // Has no probe, so its overlap shows up only in the sensor's entries.
    other = &MakeBox(w, "Other", {-5.0f, 0.0f, 0.0f}, glm::vec3(1.0f), false);
  });
  scene.BringBoxIn();
  // Starts the overlap with the box and drops its reports; the step that matters is the next one.
  scene.Step();
  // The box leaves as the other box comes, in the same step.
  scene.TakeBoxAway();
  // The other box now spans -1 to 0 on x and overlaps the sphere. Box was registered before Other,
  // so pair order alone might explain this result for these two; the list also fixes that both
  // sides' exits come before the enter.
  other->transform.position = {-0.5f, 0.0f, 0.0f};
  EXPECT_EQ(scene.Step(),
            (Journal{"Sensor.exit.Box", "Box.exit.Sensor", "Sensor.enter.Other", "Sensor.stay.Other"}));
}

TEST(TriggerReports, CollidersOfOneObjectNeverPairButEachPairsWithOthers) {
  World world;
  Journal journal;
  world.Build([&](World& w) {
    // One object with two colliders, of which only the sphere is a trigger.
    Object& sensor = MakeSphere(w, "Sensor", {}, 1.0f, true);
    sensor.Add<BoxCollider>();  // a solid body part inside its own trigger
    sensor.Add<TriggerProbe>(journal);
    // This box has to be a trigger: the sensor's own box is solid, and two solids would report
    // nothing, leaving one stay instead of two.
    MakeBox(w, "Box", {0.5f, 0.0f, 0.0f}, glm::vec3(0.5f), true);
  });
  // Uses up the step with the enters, so that the next one holds stays alone.
  Steps(world, 1);
  // The sphere and the box of the sensor each overlap the other object's box.
  EXPECT_EQ(StepJournal(world, journal), (Journal{"Sensor.stay.Box", "Sensor.stay.Box"}));
}

TEST(TriggerReports, OnlyActiveEnabledComponentsHearThem) {
  SensorScene scene;
  // Shares the journal with the box's first probe, so if it heard anything the box's lines would
  // come out doubled.
  auto& deaf = scene.box->Add<TriggerProbe>(scene.journal);
  deaf.SetEnabled(false);
  scene.BringBoxIn();
  EXPECT_EQ(scene.Step(), kEnterAndStay);  // one report each for the box, from its enabled probe
}

TEST(TriggerReports, APausedGameSendsNoneAndTheOverlapCarriesOnAfterwards) {
  SensorScene scene;
  scene.BringBoxIn();
  ASSERT_EQ(scene.Step(), kEnterAndStay);
  // With time standing still no physics step is due, so the overlap is neither reported nor ended.
  scene.world.GetTime().SetTimeScale(0.0f);
  EXPECT_TRUE(scene.Step().empty());
  scene.world.GetTime().SetTimeScale(1.0f);
  // A stay, not an enter: the overlap was kept through the pause. Had the silent step dropped it,
  // kEnterAndStay would come here.
  EXPECT_EQ(scene.Step(), kStay);
}

// ---- Handlers that change the scene while reports go out --------------------------------------

TEST(TriggerReports, AHandlerDestroyingTheOtherObjectCutsItsReportsShort) {
  SensorScene scene;
  Object* second = nullptr;
  scene.world.Build([&](World& w) {
    second = &MakeBox(w, "Second", {-5.0f, 0.0f, 0.0f}, glm::vec3(1.0f), false);
    second->Add<TriggerProbe>(scene.journal);
  });
  // Runs during the sensor's enter, before the box has been told. The check on the name leaves the
  // second box alone when its own enter calls the same handler.
  scene.sensor->Get<TriggerProbe>()->onEnter = [&](TriggerProbe& self, Collider& other) {
    if (other.GetObject().name == "Box") self.GetWorld().Destroy(other.GetObject());
  };
  scene.BringBoxIn();
  second->transform.position = {-0.5f, 0.0f, 0.0f};
  // The box hears nothing once destroyed, the pair gets no stay, and the sensor's other pair is
  // untouched.
  EXPECT_EQ(scene.Step(), (Journal{"Sensor.enter.Box", "Sensor.enter.Second", "Second.enter.Sensor",
                                   "Sensor.stay.Second", "Second.stay.Sensor"}));
  // The destroyed box brings no exit in the following step either.
  EXPECT_EQ(scene.Step(), (Journal{"Sensor.stay.Second", "Second.stay.Sensor"}));
}

TEST(TriggerReports, AHandlerLoadingASceneAtOnceFreesTheOtherSideMidReport) {
  SensorScene scene;
  scene.world.RegisterScene("Empty", [](World&, std::string&) { return true; });
  // The sensor must outlive the load, since its own handler is still running when the scene is
  // replaced.
  scene.world.KeepAcrossSceneLoads(*scene.sensor);
  // The load happens inside the call, so the other collider is gone when the handler returns.
  // Whatever sends the reports must look again at whether the pair still exists before it tells
  // the box or goes on to the stays.
  scene.sensor->Get<TriggerProbe>()->onEnter = [](TriggerProbe& self, Collider&) {
    std::string error;
    self.GetWorld().LoadSceneNow("Empty", error);
  };
  scene.BringBoxIn();
  EXPECT_EQ(scene.Step(), (Journal{"Sensor.enter.Box"}));
  // Looked up by name, because the pointer in the scene struct refers to a box that the load has
  // removed.
  EXPECT_EQ(scene.world.Find("Box"), nullptr);
  EXPECT_TRUE(scene.Step().empty());
  // Just the sensor's sphere is left, registered once and not a second time by the load.
  EXPECT_EQ(scene.world.Physics().ColliderCount(), 1u);
}

TEST(TriggerReports, AHandlerHidingItsOwnObjectStopsTheRestOfItsReports) {
  SensorScene scene;
  // The box is the second to hear the enter, so both enters are out before it hides. What is cut
  // off is the stay, and for the sensor too, since the pair is broken.
  scene.box->Get<TriggerProbe>()->onEnter = [](TriggerProbe& self, Collider&) {
    self.GetObject().SetActive(false);
  };
  scene.BringBoxIn();
  EXPECT_EQ(scene.Step(), (Journal{"Sensor.enter.Box", "Box.enter.Sensor"}));
  EXPECT_TRUE(scene.Step().empty());
  // Without this the box would hide itself again at the enter expected below.
  scene.box->Get<TriggerProbe>()->onEnter = nullptr;
  scene.box->SetActive(true);
  EXPECT_EQ(scene.Step(), kEnterAndStay);
}

TEST(TriggerReports, AHandlerMovingTheOtherAwayStillFinishesThisStepAndExitsOnTheNext) {
  SensorScene scene;
  // The box moves out of reach during the first report of its pair. The overlaps of a step are
  // settled before its reports go out, so the enter and stay still finish for both sides, and the
  // exit waits for the next step.
  scene.sensor->Get<TriggerProbe>()->onEnter = [](TriggerProbe&, Collider& other) {
    other.GetObject().transform.position = {5.0f, 0.0f, 0.0f};
  };
  scene.BringBoxIn();
  EXPECT_EQ(scene.Step(), kEnterAndStay);
  EXPECT_EQ(scene.Step(), kExit);
}

TEST(TriggerReports, AHandlerSpawningACopyOfTheOtherGetsItReportedFromTheNextStep) {
  SensorScene scene;
  int spawned = 0;
  scene.sensor->Get<TriggerProbe>()->onEnter = [&](TriggerProbe& self, Collider& other) {
    // The copy's own enter calls this handler again a step later. Without the count it would spawn
    // one more copy then, and so on with each new arrival.
    if (spawned++ > 0) return;
    Object& copy = self.GetWorld().Spawn(other.GetObject(), {0.0f, 0.5f, 0.0f}, glm::quat(1, 0, 0, 0));
    copy.name = "Copy";
  };
  scene.BringBoxIn();
  EXPECT_EQ(scene.Step(), kEnterAndStay);
  // The copy's collider was registered after the box's, so its pair comes second. Box and copy
  // overlap each other as well, but both are solid.
  EXPECT_EQ(scene.Step(), (Journal{"Sensor.stay.Box", "Box.stay.Sensor", "Sensor.enter.Copy",
                                   "Copy.enter.Sensor", "Sensor.stay.Copy", "Copy.stay.Sensor"}));
}

// Between two steps, the box is changed by writing its fields directly, as game code does: the
// next step finds it where it is now, however far it went and whatever it changed.
struct DirectChange {
  const char* name;
  std::function<void(SensorScene&)> change;
};

// googletest finds this by argument lookup, so it must stay in the namespace of DirectChange.
// Without it a failing case would print the parameter as raw bytes.
void PrintTo(const DirectChange& c, std::ostream* out) {
  *out << c.name;
}

class TriggerAfterDirectChange : public ::testing::TestWithParam<DirectChange> {};

TEST_P(TriggerAfterDirectChange, IsSeenAtTheNextStep) {
  SensorScene scene;
  // The box has been through physics at its far place before anything changes, so a result left
  // over from these steps would show as a missing enter.
  scene.Step();
  scene.Step();
  // Some changes take a step of their own halfway. That step must find no overlap, or the enter
  // would be spent before the check below.
  GetParam().change(scene);
  EXPECT_EQ(scene.Step(), kEnterAndStay);
}

INSTANTIATE_TEST_SUITE_P(
    TriggerReports, TriggerAfterDirectChange,
    ::testing::Values(DirectChange{"MovedIntoAnotherCell", [](SensorScene& s) { s.BringBoxIn(); }},
                      DirectChange{"LoweredWithinItsCells",
                                   [](SensorScene& s) {
                                     // The grid files by x and z only: coming down from above, the box keeps
                                     // its cells.
                                     s.box->transform.position = {0.0f, 6.0f, 0.0f};
                                     // At y = 6 the box's underside is at 5.5, far above the
                                     // sphere's top at 1, so this step gives nothing but leaves
                                     // the box filed over the sensor.
                                     s.Step();
                                     s.box->transform.position = {0.0f, 0.0f, 0.0f};
                                   }},
                      DirectChange{"ScaledUpToReachIn",
                                   [](SensorScene& s) { s.box->transform.scale = glm::vec3(9.0f); }},
                      DirectChange{"ItsSizeGrown",
                                   [](SensorScene& s) { s.box->Get<BoxCollider>()->size = glm::vec3(9.0f); }},
                      DirectChange{"ItsCentreShifted",
                                   [](SensorScene& s) {
                                     // The collider's centre goes to 5 - 4.5 = 0.5 in the world
                                     // while the object itself stays at 5.
                                     s.box->Get<BoxCollider>()->center = {-4.5f, 0.0f, 0.0f};
                                   }},
                      DirectChange{"TurnedAboutAFarCorner",
                                   [](SensorScene& s) {
                                     // Puts the collider at (5, 0, 4), still clear of the sphere.
                                     s.box->Get<BoxCollider>()->center = {0.0f, 0.0f, 4.0f};
                                     s.Step();
                                     // The quarter turn swings the offset from (0, 0, 4) to (-4,
                                     // 0, 0), so the collider is centred at x = 1 and spans 0.5 to
                                     // 1.5. Position, size and centre stay as they were; only the
                                     // rotation brings it in.
                                     s.box->transform.rotation = EulerDegrees({0.0f, -90.0f, 0.0f});
                                   }},
                      DirectChange{"CarriedInByItsParent",
                                   [](SensorScene& s) {
                                     Object& carrier = s.world.Create("Carrier");
                                     carrier.transform.position = {20.0f, 0.0f, 0.0f};
                                     // Taking a parent keeps the box where it is in the world, so
                                     // its local x becomes 5 - 20 = -15. With the carrier at 15.5
                                     // it arrives at 0.5, though none of its own fields changed.
                                     s.box->SetParent(&carrier);
                                     s.Step();
                                     carrier.transform.position = {15.5f, 0.0f, 0.0f};
                                   }}),
    [](const ::testing::TestParamInfo<DirectChange>& info) { return std::string(info.param.name); });

TEST(TriggerReports, ASensorTurnedSolidBetweenStepsEndsItsOverlapAndATurnedTriggerStartsOne) {
  SensorScene scene;
  scene.BringBoxIn();
  EXPECT_EQ(scene.Step(), kEnterAndStay);
  scene.sensor->Get<SphereCollider>()->isTrigger = false;
  // Unlike switching a collider off, this ends the overlap with an exit: both colliders are still
  // there and still overlap, but neither is a trigger now.
  EXPECT_EQ(scene.Step(), kExit);
  scene.box->Get<BoxCollider>()->isTrigger = true;
  EXPECT_EQ(scene.Step(), kEnterAndStay);
}

// Components that hear one kind of report each: the others pass them over.
template <class Self>
class OneReportProbe : public ComponentOf<Self> {
 public:
  // Null until AddListener sets it, and a component without a journal keeps quiet.
  Journal* journal = nullptr;

 protected:
  void Note(const char* report, Collider& other) {
    // The base class depends on Self, so GetObject is found only through this. Entries have the
    // same shape as those of TriggerProbe and can share its journal.
    if (journal) journal->push_back(this->GetObject().name + "." + report + "." + other.GetObject().name);
  }
};

class EnterOnly : public OneReportProbe<EnterOnly> {
 public:
  static constexpr const char* kTypeName = "EnterOnly";

 protected:
  // The separate word tells this component's line from the probe's when both sit on one object.
  void OnTriggerEnter(Collider& other) override { Note("enterOnly", other); }
};

class StayOnly : public OneReportProbe<StayOnly> {
 public:
  static constexpr const char* kTypeName = "StayOnly";

 protected:
  void OnTriggerStay(Collider& other) override { Note("stayOnly", other); }
};

class ExitOnly : public OneReportProbe<ExitOnly> {
 public:
  static constexpr const char* kTypeName = "ExitOnly";

 protected:
  void OnTriggerExit(Collider& other) override { Note("exitOnly", other); }
};

template <class T>
void AddListener(Object& object, Journal& journal) {
  object.Add<T>().journal = &journal;
}

TEST(TriggerReports, EachComponentHearsOnlyTheReportsItTakesInComponentOrder) {
  World world;
  Journal journal;
  Object* box = nullptr;
  world.Build([&](World& w) {
    Object& sensor = MakeSphere(w, "Sensor", {0.0f, 0.0f, 0.0f}, 1.0f, true);
    // The order of these three additions is what the test checks: StayOnly, then the probe, then
    // EnterOnly.
    AddListener<StayOnly>(sensor, journal);
    sensor.Add<TriggerProbe>(journal);
    AddListener<EnterOnly>(sensor, journal);
    box = &MakeBox(w, "Box", {5.0f, 0.0f, 0.0f}, glm::vec3(1.0f), false);
    AddListener<ExitOnly>(*box, journal);
  });
  StepJournal(world, journal);
  box->transform.position = {0.5f, 0.0f, 0.0f};
  // The enter goes to the probe and then EnterOnly, the stay to StayOnly and then the probe. Each
  // report runs through all the components before the next begins. The box hears neither, as
  // ExitOnly takes only exits.
  EXPECT_EQ(StepJournal(world, journal),
            (Journal{"Sensor.enter.Box", "Sensor.enterOnly.Box", "Sensor.stayOnly.Box", "Sensor.stay.Box"}));
  EXPECT_EQ(StepJournal(world, journal), (Journal{"Sensor.stayOnly.Box", "Sensor.stay.Box"}));
  box->transform.position = {5.0f, 0.0f, 0.0f};
  EXPECT_EQ(StepJournal(world, journal), (Journal{"Sensor.exit.Box", "Box.exitOnly.Sensor"}));
}

// The first side to hear a stay hides the other object: the other side, which hears no stays,
// has nothing to miss, and the overlap ends silently for both.
TEST(TriggerReports, AStayThatBreaksThePairEndsItSilentlyForASideThatHearsNoStays) {
  World world;
  Journal journal;
  Object* box = nullptr;
  world.Build([&](World& w) {
    Object& sensor = MakeSphere(w, "Sensor", {0.0f, 0.0f, 0.0f}, 1.0f, true);
    // The sensor hears its stay first, so the box is hidden before its own turn would come.
    sensor.Add<TriggerProbe>(journal).onStay = [](TriggerProbe&, Collider& other) {
      other.GetObject().SetActive(false);
    };
    box = &MakeBox(w, "Box", {0.5f, 0.0f, 0.0f}, glm::vec3(1.0f), false);
    AddListener<EnterOnly>(*box, journal);
    // Would write a line if the broken overlap were closed with an exit, so its silence is part of
    // what is checked.
    AddListener<ExitOnly>(*box, journal);
  });
  EXPECT_EQ(StepJournal(world, journal),
            (Journal{"Sensor.enter.Box", "Box.enterOnly.Sensor", "Sensor.stay.Box"}));
  EXPECT_TRUE(StepJournal(world, journal).empty());
  // The handler is still in place, so the whole sequence repeats and the box ends up hidden again.
  box->SetActive(true);
  EXPECT_EQ(StepJournal(world, journal),
            (Journal{"Sensor.enter.Box", "Box.enterOnly.Sensor", "Sensor.stay.Box"}));
}

}  // namespace
}  // namespace ih::test
