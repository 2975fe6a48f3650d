// State machines from XML, driving interface objects.
#include "engine/animator.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test calls Animate first: it writes the machine into the pack and then shows the window
// that uses it. The two accessors need that window.
class Animators : public UiFixture {
 protected:
  void Animate(const std::string& machine) {
    // The line break puts the machine on the second line of test.xml, which is the line that the
    // messages in the last test must name.
    pack.Write("animators/test.xml", "<Animator>\n" + machine + "</Animator>");
    Show(R"(<Object name="Window"><Rect size="100 100"/><CanvasGroup/><Animator controller="test"/><Button/><Journal/>
              <Object name="Meter"><Rect size="50 50"/><Image/></Object></Object>)");
  }
  Animator& animator() { return app->Get<Animator>("Window"); }
  float alpha() { return app->Get<CanvasGroup>("Window").alpha; }
};

TEST_F(Animators, StatesRunOnToTheNextAndATriggerEndsInOneEvent) {
  // The raw string has the delimiter x because onEnd="Note(closed)" contains a parenthesis
  // followed by a quote, which would end a plain one.
  Animate(R"x(<Trigger name="Close"/>
              <State name="Opening" next="Open"><Track property="alpha" keys="0: 0; 1: 1"/></State>
              <State name="Open"/>
              <State name="Closing" onEnd="Note(closed)"><Track property="alpha" keys="0: 1; 0.5: 0"/></State>
              <Go to="Closing" when="Close"/>)x");
  app->Run(0.5);
  EXPECT_NEAR(alpha(), 0.5, 0.04);
  // Now 1.1 seconds in, past the last key at 1. Open has no track of its own, so alpha stays where
  // Opening left it.
  app->Run(0.6);
  EXPECT_EQ(animator().stateName(), "Open");
  EXPECT_EQ(alpha(), 1);

  animator().SetTrigger("Close");
  app->Run(0.4);
  animator().SetTrigger("Close");  // does not start it again
  EXPECT_THAT(Notes("Window"), IsEmpty());
  // That makes 0.6 seconds of a state that lasts 0.5. Had the second trigger started it again at
  // 0.4, alpha would now be about 0.6 and not 0.
  app->Run(0.2);
  EXPECT_EQ(alpha(), 0);
  // Long enough for a trigger that was merely put off to play Closing again, which would leave a
  // second note.
  app->Run(2);
  EXPECT_THAT(Notes("Window"), ElementsAre("closed"));
}

TEST_F(Animators, ParametersChooseStatesAndScrubTracks) {
  Animate(R"(<Float name="level"/><Bool name="muted" value="true"/>
             <State name="Low"><Track property="y" keys="0"/><Go to="Full" when="level>=1 !muted"/></State>
             <State name="Full" blend="1"><Track property="y" keys="100"/></State>
             <Track object="Meter" property="fill" time="level" keys="0: 0; 1: 0.5"/>)");
  // This meets the first half of the condition. Both halves must hold, and muted starts out true,
  // so the machine stays in Low.
  animator().SetFloat("level", 1);
  app->Step(5);
  // The track outside the states takes its time from level and not from the clock, so a level of 1
  // reads the key at 1.
  EXPECT_EQ(app->Get<Image>("Meter").fill, 0.5F);
  EXPECT_EQ(animator().stateName(), "Low");

  animator().SetBool("muted", false);
  // Half of the one-second blend from y 0 to y 100, hence about 50.
  app->Run(0.5);
  EXPECT_NEAR(app->Get<UiRect>("Window").anchoredPosition().y, 50, 5);
  EXPECT_THROW(animator().SetBool("mute", true), std::invalid_argument);
}

// Nothing here sets a trigger or a parameter; the button's own state picks the state of that name.
TEST_F(Animators, AControlPlaysTheStatesThatBearItsStatesNames) {
  Animate(R"(<State name="Normal"/><State name="Highlighted"/><State name="Pressed"/>)");
  app->MoveMouse(Middle("Window"));
  EXPECT_EQ(animator().stateName(), "Highlighted");
  app->MouseDown();
  EXPECT_EQ(animator().stateName(), "Pressed");
  // The mouse button is still down, yet leaving the window ends Pressed.
  app->MoveMouse({1, 1});
  EXPECT_EQ(animator().stateName(), "Normal");
}

TEST_F(Animators, AMistakeGivesOneMessageThatNamesTheFile) {
  // In turn: an unknown next state, an undeclared parameter, an unknown property, key times out of
  // order, and an object that the window lacks. The last message names the file without a line.
  const std::pair<std::string, std::string> mistakes[] = {
      {R"(<State name="A" next="B"/>)", "test.xml:2"},
      {R"(<State name="A"><Go to="A" when="nothing"/></State>)", "test.xml:2"},
      {R"(<State name="A"><Track property="glow" keys="1"/></State>)", "test.xml:2"},
      {R"(<State name="A"><Track property="x" keys="1: 0; 0: 1"/></State>)", "test.xml:2"},
      {R"(<State name="A"><Track object="Nobody" property="x" keys="1"/></State>)", "test.xml: no object 'Nobody'"},
  };
  for (const auto& [machine, message] : mistakes) {
    Animate(machine);
    // Several frames, because ElementsAre with one matcher allows exactly one message and would
    // catch one that came back every frame.
    app->Step(3);
    EXPECT_THAT(app->Errors(), ElementsAre(HasSubstr(message))) << machine;
    // Drops the app with its errors, so that the next machine is judged by its own message alone.
    app.reset();
  }
}

}  // namespace
}  // namespace engine
