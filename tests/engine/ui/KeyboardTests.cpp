#include "UITest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/EventSystem.h"

namespace VORN {
namespace {

class Keyboard : public UITest {
protected:
    static void Press(Key key) {
        Input::QueueKey(key);
        Step(4); // Space and the arrows queue their gestures too, a touch a frame
    }
};

// A "tap to go on" screen with an (i) button, as a box that opens: every key goes on, Tab still reaches the button,
// which takes Enter only while it has the focus, and a second Tab gives the keys back to the screen.
TEST_F(Keyboard, AnyKeyGoesOnPastABackdropAndTabReachesItsButton) {
    Show(R"(Touch: {rect: fill, HitArea: , Button: },
        Info: {rect: {anchor: top-right, pos: [-100, -100], size: [136, 136]}, Image: , Button: })");
    int onward = 0, info = 0;
    Get<Button>("Touch").OnClick.Add([&] { ++onward; });
    Get<Button>("Info").OnClick.Add([&] { ++info; });
    for (const Key key : {Key::Enter, Key::Space, Key::Right, Key::Down, Key::Other})
        Press(key);
    EXPECT_EQ(onward, 5);
    EXPECT_EQ(info, 0);
    EXPECT_FALSE(EventSystem::Focused()) << "a backdrop is pressed, never visited";

    Press(Key::Tab);
    EXPECT_EQ(EventSystem::Focused().Get(), &Get<Button>("Info").Owner());
    Press(Key::Enter);
    EXPECT_EQ(info, 1);
    Press(Key::Tab);
    EXPECT_FALSE(EventSystem::Focused());
    Press(Key::Space);
    EXPECT_EQ(onward, 6);
    EXPECT_EQ(info, 1);
}

// A screen with a main button keeps it: the backdrop behind it takes no key.
TEST_F(Keyboard, AMainButtonOutranksTheBackdrop) {
    Show(R"(Touch: {rect: fill, HitArea: , Button: },
        Ok: {rect: {pos: [0, -500], size: [400, 150]}, Image: , Button: , KeyboardControl: {main: true}})");
    int onward = 0, ok = 0;
    Get<Button>("Touch").OnClick.Add([&] { ++onward; });
    Get<Button>("Ok").OnClick.Add([&] { ++ok; });
    Press(Key::Down);
    EXPECT_EQ(EventSystem::Focused().Get(), &Get<Button>("Ok").Owner());
    Press(Key::Enter);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(onward, 0);
}

// ← → set a slider: with nothing focused they go to the screen's slider and move it, not to its main button, which
// the other keys still reach.
TEST_F(Keyboard, TheSideArrowsGoToASliderBeforeTheMainButton) {
    Show(R"(Age: {template: control_slider, rect: {pos: [0, 300]}, Slider: {max: 65, wholeNumbers: true}},
        Ok: {rect: {pos: [0, -500], size: [400, 150]}, Image: , Button: , KeyboardControl: {main: true}})");
    int ok = 0;
    Get<Button>("Ok").OnClick.Add([&] { ++ok; });
    Press(Key::Right);
    EXPECT_EQ(EventSystem::Focused().Get(), &Get<Slider>("Age").Owner());
    EXPECT_EQ(Get<Slider>("Age").Value(), 1);
    Press(Key::Left);
    Press(Key::Left);
    EXPECT_EQ(Get<Slider>("Age").Value(), 0);
    Press(Key::Enter);
    EXPECT_EQ(ok, 1) << "Enter on a slider presses the main button";
    Press(Key::Down);
    EXPECT_EQ(EventSystem::Focused().Get(), &Get<Button>("Ok").Owner());
}

// A list's cells are visited in turn by Tab and the arrows, the list scrolling each into view, down to those that no
// part of shows.
TEST_F(Keyboard, TabAndTheArrowsScrollAListToItsHiddenCells) {
    Show(R"(List: {template: control_scroll_list, rect: {anchor: center, size: [800, 600]}, children: {Content: {
        children: {A: {rect: [0, 250], Image: , Button: }, B: {rect: [0, 250], Image: , Button: },
            C: {rect: [0, 250], Image: , Button: }, D: {rect: [0, 250], Image: , Button: }}}}})");
    const auto shows = [&](std::string_view cell) {
        const Rect list = Pixels("List"), rect = Pixels(cell);
        return rect.y >= list.y - 0.5f && rect.y + rect.height <= list.y + list.height + 0.5f;
    };
    ASSERT_FALSE(shows("C"));
    ASSERT_FALSE(shows("D"));
    for (const std::string_view cell : {"A", "B", "C", "D"}) {
        Press(Key::Tab);
        ASSERT_EQ(EventSystem::Focused().Get(), &Get<Button>(cell).Owner()) << cell;
        EXPECT_TRUE(shows(cell)) << cell;
    }
    for (const std::string_view cell : {"C", "B", "A"}) {
        Press(Key::Up);
        ASSERT_EQ(EventSystem::Focused().Get(), &Get<Button>(cell).Owner()) << cell;
        EXPECT_TRUE(shows(cell)) << cell;
    }
    Press(Key::Down);
    Press(Key::Down);
    Press(Key::Down);
    EXPECT_EQ(EventSystem::Focused().Get(), &Get<Button>("D").Owner());
}

// A sign-in form: Tab and Shift+Tab take the typing from field to field, and Enter in either sends the form.
TEST_F(Keyboard, TabMovesBetweenTextFieldsAndEnterSendsTheForm) {
    Show(R"(Name: {template: control_input_field, rect: {pos: [0, 300]}},
        Password: {template: control_input_field, rect: {pos: [0, 100]}},
        Send: {rect: {pos: [0, -200], size: [400, 150]}, Image: , Button: , KeyboardControl: {main: true}},
        Cancel: {rect: {pos: [0, -400], size: [400, 150]}, Image: , Button: })");
    std::vector<std::string> sent;
    Get<Button>("Send").OnClick.Add(
        [&] { sent.push_back(Get<InputField>("Name").Text() + "/" + Get<InputField>("Password").Text()); });

    Press(Key::Tab);
    ASSERT_TRUE(Get<InputField>("Name").IsFocused()) << "Tab into a field starts the typing there";
    Input::QueueText("tester");
    Step();
    Press(Key::Tab);
    EXPECT_FALSE(Get<InputField>("Name").IsFocused());
    ASSERT_TRUE(Get<InputField>("Password").IsFocused());
    EXPECT_EQ(EventSystem::Focused().Get(), &Get<InputField>("Password").Owner());
    Input::QueueText("pw123");
    Input::QueueEditKey(EditKey::Enter);
    Step();
    EXPECT_EQ(sent, std::vector<std::string>{"tester/pw123"});
    EXPECT_FALSE(Input::IsTextInputActive());

    Tap("Password");
    Press(Key::BackTab);
    ASSERT_TRUE(Get<InputField>("Name").IsFocused());
    Input::QueueText("2");
    Input::QueueEditKey(EditKey::Enter);
    Step();
    EXPECT_EQ(sent.back(), "tester2/pw123");
}

// A popup over a screen: once it closes, the focus comes back to the control that opened it, but Enter is the
// screen's main button's until Tab or an arrow moves the focus again; if that control has gone meanwhile, the focus
// goes to the main button.
TEST_F(Keyboard, TheFocusComesBackAfterAPopupAndEnterPressesTheMainButton) {
    Show(R"(Play: {rect: {pos: [0, -500], size: [400, 150]}, Image: , Button: , KeyboardControl: {primary: true}},
        Info: {rect: {anchor: top-right, pos: [-100, -100], size: [136, 136]}, Image: , Button: },
        Popup: {active: false, rect: fill, Image: , children: {
            Close: {rect: {pos: [0, 300], size: [300, 150]}, Image: , Button: , KeyboardControl: {primary: true}}}})");
    int play = 0, info = 0;
    Get<Button>("Play").OnClick.Add([&] { ++play; });
    Get<Button>("Info").OnClick.Add([&] {
        ++info;
        Get("Popup").Owner().SetActive(true);
    });
    Get<Button>("Close").OnClick.Add([&] { Get("Popup").Owner().SetActive(false); });
    const auto focused = [] { return EventSystem::Focused() ? EventSystem::Focused()->Name() : ""; };

    Press(Key::Up); // the first arrow shows the focus on the main button
    Press(Key::Up);
    ASSERT_EQ(focused(), "Info");
    Press(Key::Enter);
    ASSERT_EQ(info, 1);
    EXPECT_EQ(focused(), "") << "the popup covers it";
    Press(Key::Enter);
    EXPECT_EQ(focused(), "Info") << "the focus comes back to what opened the popup";
    Press(Key::Enter);
    EXPECT_EQ(play, 1) << "a focus that came back by itself takes no Enter";
    EXPECT_EQ(info, 1);
    Press(Key::Down);
    EXPECT_EQ(focused(), "Play");
    Press(Key::Up);
    Press(Key::Enter);
    EXPECT_EQ(info, 2) << "once the player moves it, the focus is theirs";

    Get("Info").Owner().SetActive(false);
    Press(Key::Enter);
    EXPECT_EQ(focused(), "Play") << "what opened the popup went away meanwhile";
    Press(Key::Enter);
    EXPECT_EQ(play, 2);

    // A touch ends it: a popup closed after one leaves no focus behind.
    Get("Popup").Owner().SetActive(true);
    Step();
    Tap("Close");
    Step();
    EXPECT_EQ(focused(), "");
}

} // namespace
} // namespace VORN
