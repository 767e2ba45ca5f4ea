#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "driver/hand.h"
#include "driver/play_error.h"
#include "driver/target.h"
#include "engine/base/event.h"
#include "engine/engine.h"

namespace playtest {

using engine::Key;
using engine::PointerButton;
using engine::PointerDevice;

/// Plays a headless engine at a human pace and a fixed frame time. Its input enters where a real device's does, so
/// whatever covers a target takes the press. A step that cannot be done throws `PlayError`.
class Driver {
public:
    static constexpr float FRAME = 1.f / 60;
    static constexpr float REACH_TIME = 0.1f;
    static constexpr float CARRY_TIME = 0.25f;

    explicit Driver(engine::Engine& engine, PointerDevice device = PointerDevice::Mouse);
    ~Driver();

    /// While one is held, the first frame of another scene ends the step under way with a `PlayError`, before a move
    /// can reach for what went with the old scene. Whoever changes the scene, the game or the player.
    class SceneLock {
    public:
        explicit SceneLock(Driver& driver);
        ~SceneLock();
        SceneLock(const SceneLock&) = delete;
        SceneLock& operator=(const SceneLock&) = delete;

    private:
        Driver& driver;
        std::optional<int> outer;
    };

    /// Raised before every frame, for measuring it.
    engine::Event<> OnFrameStart;
    /// Raised after every frame, for checks that must hold all along.
    engine::Event<> OnFrame;

    PointerDevice Device() const { return device; }
    /// How long the player stops to think before each press, as someone does who is still finding their way.
    void SetThinkingTime(float seconds) { thinkingTime = seconds; }
    void SetScreenshotSize(int width, int height) { screenshotSize = {width, height}; }
    /// Done before each press, as by a player who first deals with whatever came up over the screen, such as a notice;
    /// true if it dealt with something. It looks again once the hand is over the target, as that may have come up on
    /// the way. The presses that it makes itself are not looked before. Returns the one it replaces; empty is none.
    std::function<bool()> SetLookBeforePress(std::function<bool()> look) {
        return std::exchange(lookBeforePress, std::move(look));
    }

    void Step(int frames = 1);
    void Wait(float seconds) { Step(engine::RoundToInt(seconds / FRAME)); }
    /// False if the condition still does not hold after that many seconds. A frame in which a cover waits for the view
    /// beneath it does not count, as how long a cover waits depends on how soon the machine reads the view's textures.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Until no cover waits for the view beneath it, as a player waits for a loading page to go before pressing. Each
    /// press does it first.
    void WaitPastCovers();
    /// Until the target is on the screen.
    void WaitFor(const Target& target, float seconds = 30);

    void Move(const Target& target, float seconds = REACH_TIME);
    /// Takes a quarter of a second.
    void Click(const Target& target, PointerButton button = PointerButton::Primary);
    void RightClick(const Target& target) { Click(target, PointerButton::Secondary); }
    /// The press and its release within one frame, as a fast click or a tap on a touchpad gives them.
    void QuickClick(const Target& target, PointerButton button = PointerButton::Primary);
    void Press(const Target& target, PointerButton button = PointerButton::Primary);
    void Release();
    /// Takes half a second.
    void Drag(const Target& from, const Target& to, PointerButton button = PointerButton::Primary);
    /// Positive is away from the player.
    void Wheel(float notches);

    void Tap(Key key);
    void Hold(Key key, float seconds);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Type(const std::string& text);

    /// Whether any visible text contains this.
    bool Shows(const std::string& text) const;
    void Expect(const std::string& text) const;
    void Shot(const std::string& path) const;

private:
    struct SceneCounter;

    /// True if the look dealt with something.
    bool LookBeforePressing();
    /// Brings the hand over the target, where nothing that came up on the way covers it.
    void Reach(const Target& target);

    engine::Engine& engine;
    PointerDevice device;
    std::unique_ptr<Hand> hand;
    std::optional<PointerButton> heldButton;
    float thinkingTime = 0;
    std::pair<int, int> screenshotSize{1920, 1080};
    std::unique_ptr<SceneCounter> scenes;
    std::optional<int> lockedAtScene;  ///< The number of scenes entered when the lock was taken.
    std::function<bool()> lookBeforePress;
    bool isLooking = false;
};

}  // namespace playtest
