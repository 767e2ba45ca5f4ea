/*
 * Plays the game by sending input through a Hand and letting frames pass. Time moves on in Step
 * alone, which raises the frame events around each engine frame and then checks the scene lock, so
 * a wait, a move or a press can end there with a PlayError. A press runs through Reach, which
 * thinks, looks, waits out covers and moves, before the button goes down; heldButton then
 * remembers it until Release. The text checks and the screenshot read the screen without advancing
 * it.
 */
#include "driver/driver.h"

#include "engine/base/format.h"
#include "engine/graphics/cover.h"
#include "engine/graphics/screenshot.h"
#include "engine/input/input_state.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_layout.h"

namespace playtest {
namespace {

using namespace engine;

// With REACH_TIME's 6 frames, a click takes 6 + 4 + 5 = 15 frames, the quarter of a second that
// the header promises, if nothing delays the hand.
constexpr int FRAMES_DOWN = 4;
constexpr int FRAMES_UP = 5;
/// A stick cannot be aimed more finely, and needs time to cross the screen.
constexpr float AIM_TOLERANCE = 2;
// Three seconds at 60 frames a second, on top of the move's own time.
constexpr int MOST_EXTRA_FRAMES = 180;
/// A cover waits for the view beneath it for a second at the most each time. Frames in a row under one that waits
/// beyond this count all the same, so that no cover can hold a wait or a press for ever.
constexpr float MOST_SECONDS_UNDER_A_COVER = 2;

// Being noreturn, it lets Move dereference the optional straight after the check.
[[noreturn]] void FailToFind(const Target& target) {
    throw PlayError(target.Description() + " is absent or off the screen");
}

}  // namespace

struct Driver::SceneCounter : Tracked {
    int entered = 0;
};

Driver::Driver(Engine& engine, PointerDevice device)
    : engine(engine), device(device), hand(Hand::For(device)), scenes(std::make_unique<SceneCounter>()) {
    Scenes::OnLoaded().Subscribe(scenes.get(), [counter = scenes.get()] { ++counter->entered; });
}

// Defined here, where SceneCounter is complete, as the unique_ptr needs that to delete it.
Driver::~Driver() = default;

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        OnFrameStart.Raise();
        engine.Step(FRAME);
        OnFrame.Raise();
        // Checked after OnFrame, so its handlers have already seen the new scene's first frame.
        // The lock is cleared before the throw, so that frames stepped while the error is handled
        // do not throw again.
        if (lockedAtScene && *lockedAtScene != scenes->entered) {
            lockedAtScene.reset();
            throw PlayError("the scene changed in mid-move, to \"" + Scenes::ActiveName() + '"');
        }
    }
}

// Locks nest: each keeps the count that it replaces and puts it back at its end, so they must end
// in reverse order. If the scene changed under an inner lock, the outer one's older count makes
// the next Step throw as well.
Driver::SceneLock::SceneLock(Driver& driver)
    : driver(driver), outer(std::exchange(driver.lockedAtScene, driver.scenes->entered)) {}

Driver::SceneLock::~SceneLock() {
    driver.lockedAtScene = outer;
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    const int mostUnderCover = RoundToInt(MOST_SECONDS_UNDER_A_COVER / FRAME);
    int underCover = 0;
    // The condition is tested before the first frame, so one that holds already costs no time, and
    // zero seconds means a single test.
    for (int framesLeft = RoundToInt(seconds / FRAME); !condition();) {
        if (framesLeft <= 0) return false;
        Step();
        underCover = Cover::IsAnyWaiting() ? underCover + 1 : 0;
        // At 60 frames a second the first 120 covered frames in a row are free and the 121st uses
        // up waiting time. One frame without a waiting cover starts the row anew.
        if (underCover == 0 || underCover > mostUnderCover) --framesLeft;
    }
    return true;
}

void Driver::WaitPastCovers() {
    const int mostUnderCover = RoundToInt(MOST_SECONDS_UNDER_A_COVER / FRAME);
    for (int frames = 0; frames < mostUnderCover && Cover::IsAnyWaiting(); ++frames) Step();
}

void Driver::WaitFor(const Target& target, float seconds) {
    if (!WaitUntil([&target] { return target.Find().has_value(); }, seconds)) FailToFind(target);
}

void Driver::Move(const Target& target, float seconds) {
    const std::optional<Vec2> firstSeen = target.Find();
    if (!firstSeen) FailToFind(target);

    const Vec2 start = hand->Position();
    const int frames = std::max(1, RoundToInt(seconds / FRAME));
    Vec2 goal = *firstSeen;
    for (int frame = 1; frame <= frames + MOST_EXTRA_FRAMES; ++frame) {
        // The target is sought anew each frame, so a moving one is followed. If it vanishes, the
        // hand goes on to where it was last seen.
        goal = target.Find().value_or(goal);
        hand->Steer(Lerp(start, goal, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
        // The move lasts its full time even if the hand is there early; the extra frames serve a
        // hand that lags behind, such as a stick.
        if (frame >= frames && Distance(hand->Position(), goal) <= AIM_TOLERANCE) break;
    }
    hand->Rest();
}

void Driver::Click(const Target& target, PointerButton button) {
    Press(target, button);
    Release();
}

bool Driver::LookBeforePressing() {
    if (!lookBeforePress || isLooking) return false;
    isLooking = true;
    // Clears the flag even when the look throws, or later presses would go without a look.
    const struct Done {
        bool& isLooking;
        ~Done() { isLooking = false; }
    } done{isLooking};
    return lookBeforePress();
}

// Thinking comes first, so that the look catches what appeared meanwhile. The second move is
// needed only after a look that dealt with something, as its own presses may have taken the hand
// elsewhere.
void Driver::Reach(const Target& target) {
    Wait(thinkingTime);
    LookBeforePressing();
    WaitPastCovers();
    Move(target);
    if (LookBeforePressing()) Move(target);
}

void Driver::QuickClick(const Target& target, PointerButton button) {
    if (heldButton) Release();
    Reach(target);
    // No Step comes between the two, so both changes reach the same frame. The button is up again
    // at once, hence heldButton is left alone.
    hand->SetButton(button, true);
    hand->SetButton(button, false);
    Step(FRAMES_UP);
}

void Driver::Press(const Target& target, PointerButton button) {
    if (heldButton) Release();
    Reach(target);
    // Set only after Reach, since a look that clicks on the way would release a button noted
    // earlier.
    heldButton = button;
    hand->SetButton(button, true);
    Step(FRAMES_DOWN);
}

// With no button held it sends nothing, but the frames still pass.
void Driver::Release() {
    if (heldButton) hand->SetButton(*std::exchange(heldButton, std::nullopt), false);
    Step(FRAMES_UP);
}

void Driver::Drag(const Target& from, const Target& to, PointerButton button) {
    Press(from, button);
    Move(to, CARRY_TIME);
    // One more frame over the destination with the button still down, before it is let go.
    Step();
    Release();
}

void Driver::Wheel(float notches) {
    InputState::Get().Push(device::WheelTurned{{0, notches}});
    Step(FRAMES_UP);
}

void Driver::Tap(Key key) {
    Hold(key, REACH_TIME);
}

void Driver::Hold(Key key, float seconds) {
    KeyDown(key);
    Wait(seconds);
    KeyUp(key);
}

void Driver::KeyDown(Key key) {
    hand->SetKey(key, true);
    Step(FRAMES_DOWN);
}

void Driver::KeyUp(Key key) {
    hand->SetKey(key, false);
    Step(FRAMES_UP);
}

void Driver::Type(const std::string& text) {
    InputState::Get().Push(device::TextTyped{text});
    Step(FRAMES_UP);
}

namespace {

/// A reader sees a blank where a line may not break, and no soft hyphen inside a line.
std::string AsRead(std::string_view written) {
    std::string text = WithoutSoftHyphens(written);
    constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
    // The search resumes at the same place, which now holds a plain blank, so the loop always gets
    // further.
    for (std::size_t at = text.find(NO_BREAK_SPACE); at != std::string::npos; at = text.find(NO_BREAK_SPACE, at)) {
        text.replace(at, NO_BREAK_SPACE.size(), " ");
    }
    return text;
}

}  // namespace

// Both sides are normalised, so the caller may write either kind of blank. The words must lie
// within one text, not run across two.
bool Driver::Shows(const std::string& text) const {
    const std::string sought = AsRead(text);
    return std::ranges::any_of(ListTexts(),
                               [&sought](const VisibleText& shown) { return Contains(AsRead(shown.text), sought); });
}

void Driver::Expect(const std::string& text) const {
    if (!Shows(text)) throw PlayError(Format("no visible text contains \"{0}\"", text));
}

void Driver::Shot(const std::string& path) const {
    if (!Screenshot(path, screenshotSize.first, screenshotSize.second)) throw PlayError("cannot write " + path);
}

}  // namespace playtest
