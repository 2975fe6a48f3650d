// Scenes, templates, references and the lives of components.
#include "engine/scenes.h"

#include <utility>

#include <gmock/gmock.h>

#include "engine/binder.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/find.h"
#include "engine/input.h"
#include "support/app.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

// The tests load scenes written as XML, run frames, and check which component callbacks came in
// which order and what was logged. Probe writes callbacks into a shared diary as object name and
// event, and TakeDiary hands the entries over and empties it, so a check sees just what happened
// since the last call. Several tests therefore call it right after Start to drop the start-up
// entries. ScenesTest::Start creates the app and must come before Get; what a test puts into
// nextUpdate then runs inside the next Update of that probe.
Diary TakeDiary() { return std::exchange(Service<Diary>(), {}); }

// Writes its callbacks into the diary, and does what a test gives it to do in its next update.
class Probe : public Component {
 public:
  // These names are what the XML uses: a field name becomes an attribute of <Probe>, and "Add" can
  // be named in an event attribute such as onPoke="Cell.Add".
  void Bind(Binder& bind) override {
    bind.Field("other", other);
    bind.Field("number", number);
    bind.Field("onPoke", onPoke);
    bind.Handler("Add", this, &Probe::Add);
  }
  void Add(int amount) { number += amount; }

  Handle<Probe> other;
  int number = 0;
  Event<int> onPoke;
  std::function<void()> nextUpdate;
  Vec2 pointerInFixedStep{0};

 private:
  void Note(const std::string& what) { Service<Diary>().push_back(object().name() + " " + what); }
  // Reading the other probe's number here shows that references and plain fields are filled in
  // before OnCreate runs.
  void OnCreate() override { Note(other ? "create, other " + std::to_string(other->number) : "create"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }
  void FixedUpdate() override { pointerInFixedStep = Input::PointerPosition(); }
  void Update() override {
    // The slot is emptied before the call, so the function runs once and may store a successor. It
    // lives in a temporary until it returns, which keeps its captures alive even if it destroys
    // this probe.
    if (nextUpdate) std::exchange(nextUpdate, {})();
  }
};

class ScenesTest : public testing::Test {
 protected:
  support::App& Start(std::string_view objects) {
    pack.AddScene("Test", objects);
    Registry registry;
    // The scene below can use the <Probe> tag because the type is registered under that name
    // before the app is built.
    registry.Add<Probe>("Probe");
    app.emplace(pack, support::AppOptions{.registry = registry});
    app->Load("Test");
    return *app;
  }
  Probe& Get(std::string_view path) { return app->Get<Probe>(path); }

  support::Pack pack;
  std::optional<support::App> app;
};

TEST_F(ScenesTest, ComponentsAreCreatedOnceBoundAndActive) {
  Start(R"(<Object name="A"><Probe other="B"/></Object>
           <Object name="B" active="false"><Probe number="7"/></Object>)");
  // B is inactive, so it has no entries of its own, yet its number 7 can already be read through
  // A's reference.
  EXPECT_THAT(TakeDiary(), ElementsAre("A create, other 7", "A start"));
  EXPECT_EQ(FindAll<Probe>().size(), 1U);
  EXPECT_EQ(FindAll<Probe>(Search::AllObjects).size(), 2U);

  // B is switched on, off and on again. The second switching on adds no entry, since creation and
  // start happen once per component.
  for (bool active : {true, false, true}) {
    app->Find("B").SetActive(active);
    app->Step();
  }
  EXPECT_THAT(TakeDiary(), ElementsAre("B create", "B start", "B disable"));
}

TEST_F(ScenesTest, AComponentMayDestroyItselfAndOthersInMidCallback) {
  Start(R"(<Object name="A"><Probe/><Object name="Child"><Probe/></Object></Object>
           <Object name="B"><Probe/></Object><Object name="C"><Probe/></Object>)");
  const Handle<Probe> a = &Get("A");
  const Handle<Probe> child = &Get("Child");
  bool finished = false;
  // The plain pointer is captured as well because the handle a reads as empty once its object is
  // destroyed. Writing through self after that relies on the component's memory lasting until the
  // callback returns. The last line checks that the handles to A and to its child are both empty
  // at once, not at the end of the frame.
  a->nextUpdate = [&, self = a.get()] {
    self->object().Destroy();
    Get("B").Destroy();
    self->number = 1;
    finished = !a && !child;
  };
  Get("B").nextUpdate = [] { ADD_FAILURE() << "a destroyed component was updated"; };
  // C updates after A is gone. Using the dead handle must log one error that names C, the
  // component whose callback was running.
  Get("C").nextUpdate = [&] { a->number = 2; };
  TakeDiary();

  app->Step(2);
  EXPECT_TRUE(finished);
  // The parent's entries come before the child's, and disable comes before destroy for each of
  // them.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("A disable", "A destroy", "Child disable", "Child destroy", "B disable", "B destroy"));
  EXPECT_THAT(FindAll<Probe>(Search::AllObjects), ElementsAre(Handle<Probe>(&Get("C"))));
  EXPECT_THAT(app->Errors(), ElementsAre(AllOf(HasSubstr("missing or destroyed"), HasSubstr("Probe of 'C'"))));
}

TEST_F(ScenesTest, LoadsWaitForTheNextFrameAndSpareSurvivors) {
  pack.AddScene("Extra", R"(<Object name="Guest"><Probe other="Keeper"/></Object>)");
  pack.AddScene("Next", R"(<Object name="New"><Probe/></Object>)");
  Start(R"(<Object name="Keeper"><Probe number="3"/></Object><Object name="Old"><Probe/></Object>)");
  Scenes::KeepAcrossLoads(app->Find("Keeper"));
  TakeDiary();

  Get("Old").nextUpdate = [] { Scenes::Load("Extra", LoadMode::Additive); };
  // The request is made during this frame's Update, so the scene is not there yet when the step
  // ends.
  app->Step();
  EXPECT_FALSE(Scenes::IsLoaded("Extra"));
  // In the first of the two frames Extra arrives and Old asks for Next; in the second, Next
  // replaces both loaded scenes.
  Get("Old").nextUpdate = [] { Scenes::Load("Next"); };
  app->Step(2);
  // Guest finds Keeper across scenes and reads its 3. The old objects are gone before New is
  // created, and Keeper has no entry because it was kept.
  EXPECT_THAT(TakeDiary(), ElementsAre("Guest create, other 3", "Guest start", "Guest disable", "Guest destroy",
                                       "Old disable", "Old destroy", "New create", "New start"));
  EXPECT_EQ(Scenes::ActiveName(), "Next");

  // Once moved into the active scene, Keeper loses its protection and goes with that scene, which
  // leaves no top objects.
  Scenes::MoveToActiveScene(app->Find("Keeper"));
  Scenes::Unload("Next");
  app->Step();
  EXPECT_THAT(Scenes::TopObjects(), IsEmpty());
}

TEST_F(ScenesTest, ABrokenSceneNamesFileAndLineAndChangesNothing) {
  const std::vector<std::pair<std::string, std::string>> mistakes = {
      {"<Nonesuch/>", "no component <Nonesuch>"},
      {R"(<Probe colour="1"/>)", "no field 'colour'"},
      {R"(<Probe number="many"/>)", "'many' is not a whole number"},
      {R"(<Probe other="Nobody"/>)", "no object 'Nobody'"},
      {R"(<Probe onPoke="Subtract"/>)", "no handler 'Subtract'"},
      {R"(<QuadRenderer texture="void"/>)", "no picture 'void'"},
      {R"(<Use template="Void"/>)", "no template 'Void'"},
      {"<Probe>", "mismatch"},
  };
  for (std::size_t i = 0; i < mistakes.size(); ++i) {
    pack.Write(fmt::format("scenes/Bad{}.xml", i), "<Scene>\n<Object>\n" + mistakes[i].first + "</Object></Scene>");
  }
  Start(R"(<Object name="A"><Probe/></Object>)");
  TakeDiary();
  for (std::size_t i = 0; i < mistakes.size(); ++i) {
    app->ClearLog();
    app->Load(fmt::format("Bad{}", i));
    // One mistake gives exactly one error, with file, line and cause.
    EXPECT_THAT(app->Errors(),
                ElementsAre(AllOf(HasSubstr(fmt::format("scenes/Bad{}.xml:3:", i)), HasSubstr(mistakes[i].second))));
  }
  // A failed load leaves the running scene active, and the empty diary shows that no probe was
  // created or destroyed on the way.
  EXPECT_EQ(Scenes::ActiveName(), "Test");
  EXPECT_THAT(TakeDiary(), IsEmpty());
}

TEST_F(ScenesTest, TemplatesTakeParametersChangesAndChildrenAndBindTheNearestName) {
  // The raw string needs its own delimiter because Add(100)" contains the two characters that
  // would end a plain one.
  pack.AddTemplates(R"xml(
    <Template name="Row" start="1">
      <Object>
        <Probe other="Cell" onPoke="Cell.Add; Add(100)"/>
        <Object name="Cell"><Probe number="${start}"/><Slot/></Object>
      </Object>
    </Template>)xml");
  Start(R"(<Use template="Row" name="First"/>
           <Use template="Row" name="Second" start="20" position="5 6"><Probe number="3"/><Object name="Extra"/></Use>)");
  // The event passes its 2 to Cell.Add, so the cell goes from 20 to 22. Add(100) has its own
  // argument and goes to the probe of the row itself, from 3 to 103. The 3 shows that <Probe>
  // inside <Use> changed the template's probe.
  Get("Second").onPoke(2);
  EXPECT_EQ(Get("First/Cell").number, 1);
  EXPECT_EQ(Get("Second/Cell").number, 22);
  EXPECT_EQ(Get("Second").number, 103);
  // The added child lands where the template has its <Slot/>, inside Cell.
  EXPECT_EQ(app->Find("Extra").path(), "Second/Cell/Extra");
  EXPECT_EQ(app->Find("Extra").worldPosition(), Vec2(5, 6));

  // First already has a child named Cell, but the clone must bind to the one inside itself, which
  // is nearer.
  Object& clone = Template{"Row"}.Instantiate(&app->Find("First"));
  EXPECT_EQ(clone.Get<Probe>()->other->object().path(), "First/Row/Cell");
  EXPECT_THAT(app->Errors(), IsEmpty());
}

TEST_F(ScenesTest, RoutinesFollowTheScaledClockAndEndWithTheirObject) {
  Start(R"(<Object name="A"><Probe/></Object><Object name="B"><Probe/></Object>)");
  Clock::SetTimeScale(2);
  // At double speed the 1 second is over after 0.5 seconds of running: 0.45 is too early, and a
  // further second is enough.
  for (Probe* probe : {&Get("A"), &Get("B")}) probe->After(1, [probe] { probe->Add(1); });
  // Switching B off drops its waiting routine, and switching it on again in the same frame does
  // not bring it back.
  app->Find("B").SetActive(false);
  app->Find("B").SetActive(true);
  app->Run(0.45);
  EXPECT_EQ(Get("A").number, 0);
  app->Run(1);
  EXPECT_EQ(Get("A").number, 1);
  EXPECT_EQ(Get("B").number, 0);
}

TEST_F(ScenesTest, TheQuitHookMayRefuse) {
  Start(R"(<Object name="A"><Probe/></Object>)");
  TakeDiary();
  // The hook answers no to the first request and yes to the second. The lambda is mutable because
  // it counts in its own capture.
  app->application().SetQuitHook([asked = 0]() mutable { return ++asked > 1; });
  app->RequestQuit();
  EXPECT_FALSE(app->hasQuit());
  app->RequestQuit();
  EXPECT_TRUE(app->hasQuit());
  // One entry after two requests: the refused one did not reach OnQuit.
  EXPECT_THAT(TakeDiary(), ElementsAre("A quit"));
}

TEST_F(ScenesTest, AFixedStepSeesThePointerBeforeTheUpdateDoes) {
  Start(R"(<Object name="A"><Probe/></Object>)");
  // By time alone, a fixed step would be due about once in ten such frames. The probe must still
  // hold the new position whenever MoveMouse returns.
  app->platform().frameSeconds = Clock::kFixedStep / 10;
  for (float x : {10.F, 20.F, 30.F}) {
    app->MoveMouse({x, 5});
    EXPECT_EQ(Get("A").pointerInFixedStep, Vec2(x, 5));
  }
}

// The camera shows world x 50 to 150 and y -50 to 50, stretched over the upper half of the screen,
// 1024 by 384 pixels. The world corner (150, -50) therefore falls on (1024, 384).
TEST_F(ScenesTest, ACameraStretchesItsAspectOverItsViewportAndCastsRays) {
  Start(R"(<Object name="Camera" position="100 0"><Camera size="50" aspect="1" viewport="0 0.5 1 0.5"/></Object>
           <Object name="Quad" position="100 0" scale="50"><QuadCollider/></Object>)");
  const Camera& camera = *Camera::Main();
  EXPECT_NEAR(camera.WorldToScreen({150, -50}).x, 1024, 0.01);
  EXPECT_NEAR(camera.WorldToScreen({150, -50}).y, 384, 0.01);
  // Screen x 768 is world x 125 and 256 is world x 75, so the two rays pass on either side of the
  // quad's position at 100.
  EXPECT_TRUE(camera.Raycast({768, 700}));
  EXPECT_FALSE(camera.Raycast({256, 700}));
}

}  // namespace
}  // namespace engine
