/*
 * Drives controls through simulated taps, drags and queued keys, then checks their values and
 * events. Show builds the controls from YAML, Get finds one by its object's name, and Tap and Drag
 * send the pointer through the same raycast that decides what is in front. Step lets motion and
 * queued input play out, so checks after it see the settled state.
 */
#include "UITest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropdownList.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/input/EventSystem.h"

namespace VORN {
namespace {

using Controls = UITest;

TEST_F(Controls, ATapReachesOnlyWhatIsInFrontAndInReach) {
    Show(R"(Go: {rect: [400, 200], Image: , Button: }, Cover: {rect: fill, HitArea: , CanvasGroup: })");
    int clicks = 0;
    Get<Button>("Go").OnClick.Add([&] { ++clicks; });
    Tap("Go");
    EXPECT_EQ(clicks, 0);
    Get<CanvasGroup>("Cover").BlocksRaycasts = false;
    Tap("Go");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    // The press begins on Go but is released 300 pixels away, beyond its edge, so it is no click.
    Drag({270, 480}, {0, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    // Handlers run in the order added: the first counts, then this one destroys the canvas, and
    // with it the button whose event is still being raised.
    Get<Button>("Go").OnClick.Add([&] { DestroyImmediate(&canvas->Owner()); });
    Tap("Go");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, AListScrollsWithoutClickingCoastsAndSpringsBack) {
    Show(R"(List: {template: control_scroll_list, rect: {anchor: center, size: [800, 800]}, children: {Content: {
        children: {Row: {rect: [0, 3000], Image: , Button: }, Last: {rect: , Image: }}}}})");
    ScrollRect& list = Get<ScrollRect>("List");
    Get<Button>("Row").OnClick.Add([] { ADD_FAILURE() << "a drag is no click"; });
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
    EXPECT_FALSE(EventSystem::Raycast({270, 100})) << "masked";
    EXPECT_THAT(EventSystem::VisibleObjects(),
                testing::Each(testing::Field(&VisibleObject::Name, testing::Ne("Last"))));

    Drag({270, 400}, {0, 150});
    // The position is 1 at the top and 0 at the bottom. It must go on falling after the release,
    // as the list coasts.
    const float released = list.VerticalNormalizedPosition();
    EXPECT_LT(released, 0.9f);
    Step(10);
    EXPECT_LT(list.VerticalNormalizedPosition(), released - 0.05f);

    list.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Pixels("Last").y, Pixels("List").y, 0.01);
    Drag({270, 400}, {0, 150});
    // Dragging past the end takes the position below 0 while held; the steps after it let it
    // spring back.
    EXPECT_LT(list.VerticalNormalizedPosition(), 0);
    Step(120);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(Controls, SliderToggleAndDropdownTakeValues) {
    Show(R"(Age: {template: control_slider, rect: {pos: [0, 800]}, Slider: {max: 65, wholeNumbers: true}},
        Sound: {template: control_toggle, rect: {pos: [0, 600]}},
        City: {template: control_dropdown, DropdownList: {options: [Bali, Oslo, Rome]}})");
    Drag(Pixels("Handle").Center(), {400, 0});
    EXPECT_EQ(Get<Slider>("Age").Value(), 65);
    Tap("Sound");
    EXPECT_TRUE(Get<Toggle>("Sound").IsOn());

    Tap("City");
    Tap("Option2");
    // Options count from 0, so Option2 is Rome.
    EXPECT_EQ(Get<DropdownList>("City").Value(), 2);
    Tap("City");
    Tap("Sound");
    EXPECT_FALSE(Get<DropdownList>("City").IsOpen());
    EXPECT_TRUE(Get<Toggle>("Sound").IsOn()) << "the tap only closed the list";
}

TEST_F(Controls, InputFieldEditsWholeCharacters) {
    Show("Name: {template: control_input_field, InputField: {characterLimit: 4}}");
    std::string submitted;
    Get<InputField>("Name").OnSubmit.Add([&](const std::string& text) { submitted = text; });
    Tap("Name");
    Input::QueueText("aЖあbc");
    for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Enter})
        Input::QueueEditKey(key);
    Step(5);
    // The limit of 4 counts characters, so c is dropped. Left puts the caret before b, Backspace
    // removes the three bytes of あ as one, and Enter submits the rest.
    EXPECT_EQ(submitted, "aЖb");
    EXPECT_FALSE(Input::IsTextInputActive());
}

} // namespace
} // namespace VORN
