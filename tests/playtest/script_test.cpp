/*
 * Runs short scripts of text commands through playtest::Script on a scene of one button and three
 * pebbles, and checks what they print, press and move. Run turns a script into one string, its
 * output followed by the error that stopped it. The last two tests leave scripts aside and press
 * through the driver itself, with a callback that it runs before its presses. Each test runs once
 * for every device that EveryDevice gives.
 */
#include "driver/script.h"

#include <sstream>

#include "common/core/prelude.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/storage/files.h"
#include "scenes/common/ui_kit.h"
#include "support/play_test.h"

namespace game {
namespace {

using testing::HasSubstr;

/// Stays where it is let go.
class Pebble : public Component {
    void OnPointerHeld() override { SetPosition({Input::PointerWorld(), 0}); }
};

class Playtest : public PlayTest, public testing::WithParamInterface<PointerDevice> {
protected:
    Playtest() { Begin(); }

    // A test that needs a second run from the same start calls this again, so the count of presses
    // goes back to zero too.
    void Begin() {
        Restart(GetParam());
        presses = 0;
        Compose([this] {
            // A size of 5.4 shows 10.8 units over 1080 pixels, 100 pixels to a unit, so the pebble
            // at (-5, 3) is at 460,240 in a script, where y runs downwards.
            Spawn<Camera>("Camera", {0, 0, -10}).orthographicSize = 5.4f;
            AddTrigger(Spawn<Pebble>("Pebble", {-5, 3, 0}).Object(), {1, 1});
            AddTrigger(Spawn<Pebble>("Buried").Object(), {1, 1});
            AddTrigger(Spawn<Pebble>("Far", {50, 0, 0}).Object(), {1, 1});
            Canvas& canvas = kit::AddCanvas("Canvas", 0);
            kit::AddButton(canvas, "Ring", "Ring the bell", kit::Center({300, 80})).OnClick.Subscribe([this] {
                ++presses;
            });
            kit::AddValue(canvas, "Cramped", "Far too many words for so small a box", kit::Top({40, 30}));
        });
    }

    /// What the script prints, followed by its failure.
    std::string Run(const std::string& text) {
        std::istringstream lines(text);
        std::ostringstream output;
        try {
            playtest::Script(*play, output, 5).Run(lines);
        } catch (const playtest::PlayError& error) {
            // The error is added to what was printed before it, so an empty result means that the
            // script printed nothing and ran to its end.
            output << error.what();
        }
        return output.str();
    }

    int presses = 0;
};

TEST_P(Playtest, PressesByNamePathLabelAndPointAndWhateverCoversATarget) {
    EXPECT_EQ(Run("click Ring\nclick /Canvas/Ring\nclick \"Ring the bell\"\n# a remark\n\nclick 960,540\nclick Buried"),
              "");
    EXPECT_EQ(presses, 5);

    // The pebble goes to (1460 - 960) / 100 = 5 and (540 - 840) / 100 = -3; the tolerance of 0.03
    // is three pixels.
    EXPECT_EQ(Run("drag Pebble 1460,840"), "");
    EXPECT_THAT(GameObject::Find("Pebble")->Position(), IsNear(Vec3(5, -3, 0), 0.03f));
}

TEST_P(Playtest, ListsWhatCanBePressedAndRead) {
    // Neither Buried, which the button covers, nor Far, which is out of view, is listed.
    EXPECT_EQ(Run("wait 0.1\nobjects"), "460,240\tPebble\n960,540\tCanvas/Ring\n");
    EXPECT_THAT(Run("texts"), testing::AllOf(HasSubstr("\"Ring the bell\"\n"), HasSubstr("box\" OVERFLOW\n")));
}

TEST_P(Playtest, NamesTheLineThatFails) {
    for (const char* line : {"click Nobody", "click Far", "click 5000,0", "expect Goodbye", "wait soon", "key Fnord",
                             "dance", "click Ring the bell", "click \"Ring", "drag Pebble"}) {
        EXPECT_THAT(Run(Format("expect the bell\n{0}\nclick Ring", line)),
                    testing::StartsWith(Format("line 2 ({0}): ", line)));
    }
}

TEST_P(Playtest, TheSameSeedGivesTheSameOutputAndPicture) {
    const std::string picture = dataFolder.Path() + "/shot.png";
    const auto playOnce = [&] {
        Begin();
        play->SetScreenshotSize(320, 180);
        const std::string output = Run("monkey 20\nobjects\nshot " + picture);
        // Both runs write to one path, so the bytes are read before the next run replaces them.
        return std::tuple(output, presses, *ReadFile(picture));
    };
    const auto first = playOnce();
    EXPECT_GT(presses, 0);
    EXPECT_TRUE(first == playOnce());
}

/// As a player deals with a notice before going on: before each press of any kind, when setting out and again over
/// the target, and not before the presses that the look makes itself.
TEST_P(Playtest, LooksBeforeEachPressButNotBeforeItsOwn) {
    int looks = 0;
    play->SetLookBeforePress([&] {
        ++looks;
        play->Click("Ring");
        return true;
    });
    play->QuickClick("Ring");
    play->Click("Ring");
    play->Drag("Pebble", "Ring");
    // Three calls with two looks each make 6, and each look presses Ring once. The click and the
    // quick click add their own 2, while the drag only ends on Ring and adds none: 8.
    EXPECT_EQ(looks, 6);
    EXPECT_EQ(presses, 8);
}

/// What comes up over the target while the hand is on its way, as a notice may at any frame, is dealt with before the
/// press, which then lands where it was meant to.
TEST_P(Playtest, LooksAgainWhenSomethingCameUpOnTheWay) {
    GameObject* cover = nullptr;
    Compose([&] {
        Canvas& canvas = kit::AddCanvas("Cover", 10);
        kit::AddBackdrop(canvas);
        kit::AddButton(canvas, "Ok", "OK", kit::Top({200, 80})).OnClick.Subscribe([&] { cover->SetActive(false); });
        cover = &canvas.Object();
    });
    cover->SetActive(false);
    const Target ok("Cover/Ok");
    int framesToCover = -1;
    play->OnFrame.Subscribe([&] {
        // From 2, the cover comes up on the third frame; the count then rests at -1, which means
        // that none is due.
        if (framesToCover >= 0 && framesToCover-- == 0) cover->SetActive(true);
    });
    play->SetLookBeforePress([&] { return ok.Find() && (play->Click(ok), true); });

    for (const bool isQuick : {false, true}) {
        cover->SetActive(false);
        presses = 0;
        framesToCover = 2;
        isQuick ? play->QuickClick("Ring") : play->Click("Ring");
        EXPECT_EQ(presses, 1) << (isQuick ? "quick click" : "click");
        EXPECT_FALSE(cover->IsActive());
    }
}

INSTANTIATE_TEST_SUITE_P(, Playtest, EveryDevice(), DeviceName);

}  // namespace
}  // namespace game
