#include "UITest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/KeyboardControl.h"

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

// A popup over a screen: once it closes, the focus comes back to the control that opened it, and Enter presses what
// the focus shows; if that control has gone meanwhile, the focus goes to the main button. A run in between (where the
// keys are gestures) makes the screens after it new, and a touch leaves no focus behind.
TEST_F(Keyboard, TheFocusComesBackAfterAPopupAndEnterPressesIt) {
    Show(R"(Play: {rect: {pos: [0, -500], size: [400, 150]}, Image: , Button: , KeyboardControl: {primary: true}},
        Info: {rect: {anchor: top-right, pos: [-100, -100], size: [136, 136]}, Image: , Button: },
        Popup: {active: false, rect: fill, Image: , children: {
            Close: {rect: {pos: [0, 300], size: [300, 150]}, Image: , Button: , KeyboardControl: {primary: true}}}},
        Run: {active: false, rect: fill, Image: , KeyboardControl: {skip: true}})");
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
    EXPECT_EQ(info, 2) << "the focus shown is what Enter presses";
    EXPECT_EQ(play, 0);
    Press(Key::Space); // closes the popup
    Press(Key::Space);
    EXPECT_EQ(info, 3);
    EXPECT_EQ(play, 0);

    Get("Info").Owner().SetActive(false);
    Press(Key::Enter);
    EXPECT_EQ(focused(), "Play") << "what opened the popup went away meanwhile";
    Press(Key::Enter);
    EXPECT_EQ(play, 1);

    Get("Info").Owner().SetActive(true);
    Press(Key::Up);
    Press(Key::Enter);
    ASSERT_EQ(info, 4);
    Get("Popup").Owner().SetActive(false);
    Get("Run").Owner().SetActive(true);
    Step();
    Get("Run").Owner().SetActive(false);
    Step(2);
    EXPECT_EQ(focused(), "") << "nothing comes back across a run";

    // A touch ends it: a popup closed after one leaves no focus behind.
    Get("Popup").Owner().SetActive(true);
    Step();
    Tap("Close");
    Step();
    EXPECT_EQ(focused(), "");
}

// A price is never the screen's main button, not even its only button, and no focus comes back to it by itself: Enter
// buys only once the player has moved the focus onto it.
TEST_F(Keyboard, APriceTakesEnterOnlyOnceThePlayerMovesTheFocusOntoIt) {
    Show(
        R"(Buy: {rect: {pos: [0, -300], size: [400, 150]}, Image: , Button: , KeyboardControl: {main: true, spends: true}},
        Popup: {active: false, rect: fill, Image: , children: {
            Close: {rect: {pos: [0, 300], size: [300, 150]}, Image: , Button: , KeyboardControl: {primary: true}}}})");
    int bought = 0;
    Get<Button>("Buy").OnClick.Add([&] {
        ++bought;
        Get("Popup").Owner().SetActive(true);
    });
    Get<Button>("Close").OnClick.Add([&] { Get("Popup").Owner().SetActive(false); });
    const auto focused = [] { return EventSystem::Focused() ? EventSystem::Focused()->Name() : ""; };

    Press(Key::Enter);
    Press(Key::Space);
    EXPECT_EQ(bought, 0);
    Press(Key::Down);
    ASSERT_EQ(focused(), "Buy");
    Press(Key::Enter);
    ASSERT_EQ(bought, 1);
    Press(Key::Enter); // closes the popup
    Step(2);
    EXPECT_EQ(focused(), "") << "no focus comes back to a price";
    Press(Key::Enter);
    EXPECT_EQ(bought, 1);
}

// A revive screen: whichever key first moves the focus (Down, Up, Tab), it goes to the way on that costs nothing, then
// Tab goes to the price and the cross last; Shift+Tab starts from the cross. Without the free way, the price is first.
TEST_F(Keyboard, TheOrderPutsTheFreeWayFirstAndTheCrossLast) {
    Show(R"(Close: {rect: {anchor: top-right, pos: [-100, -100], size: [136, 136]}, Image: , Button: ,
            KeyboardControl: {order: 1}},
        Video: {rect: {pos: [0, -100], size: [600, 160]}, Image: , Button: , KeyboardControl: {order: -1}},
        Keys: {rect: {pos: [0, -300], size: [600, 160]}, Image: , Button: , KeyboardControl: {spends: true}})");
    const auto focused = [] { return EventSystem::Focused() ? EventSystem::Focused()->Name() : ""; };
    const auto fresh = [&] {
        Tap("Keys"); // a touch leaves no focus
        Step(2);
        ASSERT_EQ(focused(), "");
    };
    for (const Key first : {Key::Down, Key::Up, Key::Tab}) {
        fresh();
        Press(first);
        EXPECT_EQ(focused(), "Video") << "key " << static_cast<int>(first);
    }
    for (const std::string_view next : {"Keys", "Close", "Video"}) {
        Press(Key::Tab);
        EXPECT_EQ(focused(), next);
    }
    fresh();
    Press(Key::BackTab);
    EXPECT_EQ(focused(), "Close");

    Get("Video").Owner().SetActive(false);
    fresh();
    Press(Key::Down);
    EXPECT_EQ(focused(), "Keys");
    Press(Key::Tab);
    EXPECT_EQ(focused(), "Close");
}

// A video's close while it counts down: though it is the only control, Enter and Space leave it alone, as a price;
// only a focus that the player moved there presses it. Once the video has ended it is an ordinary close.
TEST_F(Keyboard, AControlThatForfeitsTakesEnterOnlyOnceThePlayerMovesTheFocusOntoIt) {
    Show(R"(Close: {rect: {anchor: top-right, pos: [-100, -100], size: [136, 136]}, Image: , Button: ,
            KeyboardControl: {forfeits: true}})");
    int closed = 0;
    Get<Button>("Close").OnClick.Add([&] { ++closed; });
    Press(Key::Enter);
    Press(Key::Space);
    EXPECT_EQ(closed, 0);
    Press(Key::Tab);
    Press(Key::Enter);
    EXPECT_EQ(closed, 1);

    Tap("Close");
    ASSERT_EQ(closed, 2);
    Get<KeyboardControl>("Close").Forfeits = false;
    Press(Key::Enter);
    EXPECT_EQ(closed, 3);
}

// While an area holds the screen back (results that count up), no key presses or moves anything, not even on a bar in
// front of it; and a key pressed or held from then does nothing once it has gone. Only a new press does.
TEST_F(Keyboard, AKeyFromWhileTheScreenWasHeldBackDoesNothing) {
    Show(R"(Play: {rect: {pos: [0, -500], size: [400, 150]}, Image: , Button: , KeyboardControl: {primary: true}},
        Video: {rect: {pos: [0, -200], size: [400, 150]}, Image: , Button: },
        Holder: {rect: fill, HitArea: , KeyboardControl: {holds: true}},
        Bar: {rect: {anchor: top, pos: [0, -80], size: [400, 120]}, Image: , Button: })");
    int play = 0, video = 0, bar = 0;
    Get<Button>("Play").OnClick.Add([&] { ++play; });
    Get<Button>("Video").OnClick.Add([&] { ++video; });
    Get<Button>("Bar").OnClick.Add([&] { ++bar; });
    const auto focused = [] { return EventSystem::Focused() ? EventSystem::Focused()->Name() : ""; };

    for (const Key key : {Key::Up, Key::Tab, Key::Enter})
        Press(key);
    EXPECT_EQ(focused(), "") << "the bar in front takes no key either";
    EXPECT_EQ(bar, 0);
    Input::QueueKey(Key::Down);
    Input::QueueKey(Key::Enter);
    Step();
    Get("Holder").Owner().SetActive(false);
    Step(4);
    Input::QueueKeyRepeat(Key::Down);
    Step();
    EXPECT_EQ(focused(), "") << "keys pressed and held while it held the screen";
    EXPECT_EQ(play + video + bar, 0);

    Press(Key::Up);
    EXPECT_EQ(focused(), "Play");
    Input::QueueKeyRepeat(Key::Up);
    Step();
    EXPECT_EQ(focused(), "Video") << "a key pressed since moves on as it is held";
    Press(Key::Enter);
    EXPECT_EQ(video, 1);
}

} // namespace
} // namespace VORN
