/*
 * Draws random acts from a stream of its own and carries them out through the Driver until the
 * time is up. The seed fixes the draws, but what they hit depends on what is on the screen, and
 * how many acts fit depends on the machine's speed.
 */
#include "driver/monkey.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/graphics/screen.h"
#include "engine/time/time.h"

namespace playtest {
namespace {

using namespace engine;

// Q and E stand here twice, so each is drawn 2 times in 17.
constexpr Key KEYS[] = {Key::A,     Key::D,     Key::Q,   Key::E,         Key::Q,        Key::E,
                        Key::H,     Key::J,     Key::Z,   Key::X,         Key::Escape,   Key::Backspace,
                        Key::Space, Key::Enter, Key::Tab, Key::LeftArrow, Key::DownArrow};
constexpr const char* TYPED[] = {"0", "7", "12.5", "-3", "1e99", "寿司", "<b>"};

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

    void Act() {
        // The bounds below add up, so an act's share is the gap to the bound before: 45 in 100 are
        // clicks, 30 primary drags, and the last 4 waits. A roll of 77 drags with the secondary
        // button.
        const int roll = random.Range(0, 100);
        if (roll < 45) return driver.Click(AnyTarget());
        if (roll < 75) return Drag(PointerButton::Primary);
        if (roll < 78) return Drag(PointerButton::Secondary);
        if (roll < 81) return driver.RightClick(AnyTarget());
        if (roll < 93) return HoldAnyKey();
        if (roll < 95) return driver.Wheel(random.Range(-3.f, 3.f));
        if (roll < 96) return driver.Type(Pick(TYPED));
        driver.Wait(random.Range(0.f, 2.f));
    }

private:
    template <class List>
    auto Pick(const List& items) -> std::decay_t<decltype(items[0])> {
        // Returns a copy, and needs a list that is not empty.
        return items[random.Range(0, Count(items))];
    }

    Target AnyTarget() {
        const std::vector<Pressable> pressables = ListPressables();
        // An empty list skips the second draw and falls through to a point anywhere.
        if (!pressables.empty() && random.Value() < 0.8f) return Target::OnScreen(Pick(pressables).point);
        const float x = random.Range(0.f, Screen::WIDTH);
        return Target::OnScreen({x, random.Range(0.f, Screen::HEIGHT)});
    }

    void HoldAnyKey() {
        const Key key = Pick(KEYS);
        driver.Hold(key, random.Range(0.f, 0.6f));
    }

    /// Now and then a key goes down in the middle of it, which is where state machines tend to break.
    void Drag(PointerButton button) {
        // Done in pieces rather than with Driver::Drag, to leave room for a key before the
        // release.
        driver.Press(AnyTarget(), button);
        driver.Move(AnyTarget(), Driver::CARRY_TIME);
        if (random.Value() < 0.15f) HoldAnyKey();
        driver.Release();
    }

    Driver& driver;
    RandomStream random;
};

}  // namespace

void PlayLikeAMonkey(Driver& driver, float seconds, std::uint64_t seed) {
    Monkey monkey(driver, seed);
    // The clock is read only between acts, so the last one is finished, with its button or key let
    // go, even past the end.
    for (const double end = Time::PreciseNow(Clock::Real) + seconds; Time::PreciseNow(Clock::Real) < end;) monkey.Act();
}

}  // namespace playtest
