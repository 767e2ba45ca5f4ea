/*
 * Plays mouse, key and text events against single controls on a fresh canvas and checks what they
 * report to their listeners. Each test builds its controls, acts through the fixture's input
 * helpers, which run frames as they go, and then compares the recorded reports with the exact list
 * expected, so a missing, extra or misordered report fails. Counted buttons share one list of
 * names, which shows both where a click landed and that it landed once.
 */
#include "engine/ui/event_system.h"
#include "scenes/common/ui_kit.h"
#include "support/interface_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class ControlsTest : public InterfaceTest {
protected:
    Button& AddCountedButton(kit::Node parent, const std::string& name, const kit::Place& place) {
        Button& button = kit::AddValueButton(parent, name, name, place);
        // The name is captured by copy, since the listener outlives the argument, which for a list
        // entry is a temporary string.
        button.OnClick.Subscribe([this, name] { clicked.push_back(name); });
        return button;
    }
    ScrollView& AddListOfButtons(int count) {
        ScrollView& list = kit::AddScrollList(canvas, "List", kit::Center({400, 300}), 0);
        for (int i = 0; i < count; ++i) AddCountedButton(*list.content, std::to_string(i), kit::Sized(0, 100));
        Step();
        return list;
    }

    Canvas& canvas = kit::AddCanvas("Canvas", 0);
    std::vector<std::string> clicked;
};

TEST_F(ControlsTest, ASliderFollowsThePointerAndTheArrowsAndReportsOnlyChanges) {
    Slider& slider = kit::AddSlider(canvas, "Slider", kit::Center({400, 64}), 0.5f);
    std::vector<float> reported;
    slider.OnValueChanged.Subscribe([&](float value) { reported.push_back(value); });

    slider.SetValue(0.5f);
    // The press at the centre gives 0.5 again and reports nothing. The pointer then ends far
    // beyond the right end, so the value stops at 1; the right arrow cannot raise it, and the left
    // one takes it to 0.9.
    Drag(CenterOf(slider), {1900, 100});
    slider.Select();
    Tap(Key::RightArrow);
    Tap(Key::LeftArrow);
    EXPECT_THAT(reported, ElementsAre(1, testing::FloatEq(0.9f)));
}

TEST_F(ControlsTest, AToggleFlipsOnAClickAndReportsOnlyChanges) {
    Toggle& toggle = kit::AddToggle(canvas, "Toggle", kit::Center({104, 64}), true);
    std::vector<bool> reported;
    toggle.OnValueChanged.Subscribe([&](bool isOn) { reported.push_back(isOn); });
    toggle.SetOn(true);
    Click(toggle);
    EXPECT_THAT(reported, ElementsAre(false));
    EXPECT_FALSE(toggle.checkmark->IsActive());
}

TEST_F(ControlsTest, ADropdownOpensWithinTheScreenAndShieldsWhatLiesAroundIt) {
    const Button& other = AddCountedButton(canvas, "Other", kit::Top({200, 70}));
    Dropdown& dropdown = kit::AddDropdown(canvas, "Tea", kit::Bottom({300, 64}), {"Green", "Jasmine", "Barley"});
    std::vector<int> reported;
    dropdown.OnValueChanged.Subscribe([&](int index) { reported.push_back(index); });

    Click(dropdown);
    EXPECT_GE(dropdown.panel->ScreenRect().min.y, 0);
    // A click outside closes the open list and goes no further, so the button under the pointer
    // must not count it.
    Click(other);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_TRUE(clicked.empty());

    Click(dropdown);
    Click(RectTransform::Of(*dropdown.list->content->Object().Children()[2]));
    EXPECT_EQ(dropdown.caption->GetText(), "Barley");

    // Enter opens the list at index 2, the up arrow moves to 1 and Enter picks it. Setting 1 again
    // afterwards is no change.
    for (const Key key : {Key::Enter, Key::UpArrow, Key::Enter}) Tap(key);
    dropdown.SetValue(1);
    EXPECT_THAT(reported, ElementsAre(2, 1));
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfClickingAndItCoastsToItsEnd) {
    ScrollView& list = AddListOfButtons(6);
    const Vec2 middle = CenterOf(list);
    Drag(middle, middle + Vec2(0, 40));
    EXPECT_TRUE(clicked.empty());
    const float released = list.VerticalPosition();
    RunFor(2);
    EXPECT_LT(list.VerticalPosition(), released);

    Send(device::WheelTurned{{0, -50}});
    // Position 0 is the lower end and 1 the top. Six entries of 100 in a view of 300 now show
    // numbers 3 to 5, so the middle lies on "4".
    EXPECT_EQ(list.VerticalPosition(), 0);
    Click(middle);
    EXPECT_THAT(clicked, ElementsAre("4"));

    const Rect bar = RectTransform::Of(*list.Object().FindChild("ScrollBar")).ScreenRect();
    Drag({bar.Center().x, bar.min.y + 10}, bar.max);
    EXPECT_EQ(list.VerticalPosition(), 1);
}

TEST_F(ControlsTest, TheArrowsSkipDisabledControlsAndScrollTheSelectionIntoView) {
    ScrollView& list = AddListOfButtons(5);
    const std::vector<Button*> entries = list.Object().GetComponentsInChildren<Button>();
    entries[1]->SetInteractable(false);
    entries[0]->Select();
    // Down passes the disabled entry 1 and lands on 2, which Enter clicks; two more reach 4, the
    // last, so the list must have scrolled to its end.
    for (const Key key : {Key::DownArrow, Key::Enter, Key::DownArrow, Key::DownArrow, Key::Enter}) Tap(key);
    EXPECT_THAT(clicked, ElementsAre("2", "4"));
    EXPECT_EQ(list.VerticalPosition(), 0);
    EXPECT_TRUE(entries[4]->focusMarker->IsActive());
}

TEST_F(ControlsTest, EnterNeitherRepeatsAClickNorReachesUnderADialogue) {
    Button& play = AddCountedButton(canvas, "Play", kit::Top({200, 70}));
    Click(play);
    Tap(Key::Enter);
    play.Select();
    AddCountedButton(kit::AddBackdrop(canvas), "Yes", kit::Center({200, 70}));
    // Play is still selected when the backdrop appears, yet no Enter may click it; the up arrow
    // brings the selection to Yes.
    for (const Key key : {Key::Enter, Key::UpArrow, Key::Enter}) Tap(key);
    EXPECT_THAT(clicked, ElementsAre("Play", "Yes"));
}

TEST_F(ControlsTest, ATextFieldEditsByCodePointAndKeepsToItsContent) {
    TextField& field = kit::AddTextField(canvas, "Field", kit::Center({300, 64}));
    field.SetText("old");
    field.Activate();
    Send(device::TextTyped{"a寿司b"});
    // Typing replaced "old" with four characters. Left and Backspace remove 司 whole, though it is
    // three bytes in UTF-8; Home and Delete then remove the "a".
    for (const Key key : {Key::LeftArrow, Key::Backspace, Key::Home, Key::Delete}) Tap(key);
    EXPECT_EQ(field.GetText(), "寿b");

    field.SetText("");
    field.content = TextField::Content::Decimal;
    field.characterLimit = 5;
    std::string submitted;
    field.OnSubmitted.Subscribe([&](const std::string& text) { submitted = text; });
    // The x, the second minus and the second point are refused, which leaves -1.2345; the limit of
    // five characters cuts that to -1.23.
    Send(device::TextTyped{"-1x-.2.345"});
    Tap(Key::Enter);
    EXPECT_EQ(submitted, "-1.23");
    EXPECT_FALSE(EventSystem::IsTyping());
}

TEST_F(ControlsTest, TypingStaysInOrderWhenAListenerPrefixesTheText) {
    TextField& field = kit::AddTextField(canvas, "Price", kit::Center({300, 64}));
    field.OnValueChanged.Subscribe([&](const std::string& text) {
        // The check ends the nesting should SetText call this listener again. The caret must also
        // move past the new sign, or later digits would land before earlier ones.
        if (!text.starts_with('$')) field.SetText('$' + text);
    });
    Click(field);
    Send(device::TextTyped{"125"});
    EXPECT_EQ(field.GetText(), "$125");
}

}  // namespace
}  // namespace game
