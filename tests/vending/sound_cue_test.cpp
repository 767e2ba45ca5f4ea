#include "vending/minigames/sound_cue.h"

#include "support/engine_test.h"
#include "support/sound_record.h"

namespace game::vending {
namespace {

using Cues = EngineTest;

TEST_F(Cues, WithoutAPaceEveryAskIsHeardAndWithOneTheRepeatsKeepIt) {
    const SoundRecord& heard = SoundRecord::Listen();
    auto& player = Spawn<SFXHelper>();
    // Two coins taken in one frame, and a ratchet asked for in every frame of a turn.
    SoundCue coin(player, Sound("common/coin"));
    SoundCue ratchet(player, Sound("common/click"), 0.12f);
    for (int frame = 0; frame < 12; ++frame) {
        if (frame == 0) {
            coin.Play();
            coin.Play();
        }
        ratchet.Play();
        Step();
    }
    EXPECT_EQ(Count(heard.Begun("common/coin")), 2);
    // The first, and the one 8 frames (0.133 s) later.
    EXPECT_EQ(Count(heard.Begun("common/click")), 2);
}

}  // namespace
}  // namespace game::vending
