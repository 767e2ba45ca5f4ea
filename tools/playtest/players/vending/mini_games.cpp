/*
 * Plays the vending game's mini-games with pointer moves computed from where the pieces are in the
 * world. Most games run through RepeatUntilDone, which makes small attempts until IsDone sees the
 * completion. The two Fit functions return with the button still held, and their callers must
 * release it. A game that is done may still be on the screen, so AwaitMiniGameEnd has to follow
 * before anything behind it is clicked.
 */
#include "players/vending/mini_games.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "vending/minigames/cleaning/graffiti_cleaner.h"
#include "vending/minigames/cleaning/mud_chunk.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/minigames/money/money_draggable.h"
#include "vending/minigames/screwdriver/screw_drive_draggable.h"
#include "vending/minigames/screwdriver/screw_drive_mounting.h"
#include "vending/minigames/wrench/wrench_bolt_target.h"
#include "vending/minigames/wrench/wrench_draggable.h"

namespace playtest::vending {
namespace {

using namespace engine;
using namespace game::vending;

constexpr int MAX_ATTEMPTS = 200;
constexpr float SETTLE_TIME = 0.6f;
constexpr float DEGREES_PER_FRAME = 10;
constexpr float CIRCLE_RADIUS = 3.5f;
// The height between two strokes that end on the same side; a single stroke moves half of it.
constexpr float STROKE_PITCH = 0.6f;
constexpr float STROKE_TIME = 0.7f;

// A missing game counts as done, so a loop also ends when the game has closed by itself.
bool IsDone() {
    const MiniGameBase* game = FindFirst<MiniGameBase>();
    return !game || game->completedMark->IsActive();
}

void RepeatUntilDone(std::string_view task, const Action& attempt) {
    // Completion is checked before the limit, so a game finished by the 200th attempt still
    // passes.
    for (int attempts = 0; !IsDone(); ++attempts) {
        if (attempts == MAX_ATTEMPTS) throw PlayError(Format("cannot finish {0}", task));
        attempt();
    }
}

// The point at minus holdOffset in the tool's own space, converted to the world so that it follows
// the tool's placement.
Target GripOf(const HandTool& tool) {
    return Target::InWorld(tool.Object().ToWorld({-tool.holdOffset, 0}));
}

}  // namespace

void CollectMoney(Driver& play) {
    RepeatUntilDone("collecting the money", [&play] {
        const auto* piece = FindFirstWhere<MoneyDraggable>(
            [](const MoneyDraggable& money) { return !money.IsCollected() && !money.IsInPlayerHand(); });
        if (piece) {
            const Vec3 tray = GameObject::Find(IsCoin(piece->moneyType) ? "CoinTray" : "BillTray")->Position();
            play.Drag(Target::InWorld(piece->Position()), Target::InWorld(tray));
        }
        // Waits even when no piece is free, so that attempts are not used up at once while pieces
        // are still on their way.
        play.Wait(Driver::REACH_TIME);
    });
}

void ScrubMud(Driver& play) {
    play.Press(Target::InWorld(FindFirst<MiniGameBase>()->Position()));
    RepeatUntilDone("scrubbing", [&play] {
        // A chunk whose collider is off is passed over, so each move heads for one that is left.
        const auto* mud = FindFirstWhere<MudChunk>([](const MudChunk& blob) { return blob.col->IsEnabled(); });
        play.Move(Target::InWorld(mud->Position()));
    });
    play.Release();
}

void RubGraffiti(Driver& play) {
    const Rect paint = FindFirst<GraffitiCleaner>()->graffitiRenderer->Bounds();
    play.Press(Target::InWorld(paint.Center()));
    int stroke = 0;
    RepeatUntilDone("the graffiti", [&] {
        // Odd strokes end at the right edge, even ones at the left. The first ends 0.3 below the
        // top, the second 0.6; at the bottom PingPong turns the path back up, so the paint is
        // covered again and again.
        const float y = paint.max.y - PingPong(static_cast<float>(++stroke) * STROKE_PITCH / 2, paint.Height());
        play.Move(Target::InWorld(Vec2(stroke % 2 == 0 ? paint.min.x : paint.max.x, y)), STROKE_TIME);
    });
    play.Release();
}

void PressRepairButton(Driver& play) {
    play.Click("RepairButton");
}

void TightenBolt(Driver& play) {
    FitWrench(play);
    const float direction = GameObject::Find("Clockwise") ? -1 : 1;
    // Quarter turns let completion be checked between them; a negative angle turns clockwise.
    RepeatUntilDone("the bolt", [&] { CircleBolt(play, direction * 90); });
    play.Release();
}

void DriveScrews(Driver& play) {
    RepeatUntilDone("the screws", [&play] {
        const auto* screw =
            FindFirstWhere<ScrewDriveMounting>([](const ScrewDriveMounting& open) { return open.Progress() < 1; });
        FitScrewdriver(play, *screw);
        const ScrewDriveDraggable& tool = *screw->screwDriveDraggable;
        // The button stays down until the tool unlocks; releasing it and settling come before the
        // next unfinished screw is looked up.
        if (!play.WaitUntil([&tool] { return !tool.IsLocked(); })) throw PlayError("the screw does not turn");
        play.Release();
        play.Wait(SETTLE_TIME);
    });
}

void AwaitMiniGameEnd(Driver& play) {
    if (!play.WaitUntil([] { return !MiniGameController::Instance()->IsMiniGameActive(); })) {
        throw PlayError("the mini-game does not end");
    }
}

void FitWrench(Driver& play) {
    play.Press(GripOf(*FindFirst<WrenchDraggable>()));
    // Stops on the circle that CircleBolt follows, at angle 0, so the first turn starts without a
    // jump.
    play.Move(Target::InWorld(Vec2(FindFirst<WrenchBoltTarget>()->Position()) + Vec2(CIRCLE_RADIUS, 0)), SETTLE_TIME);
    play.Wait(SETTLE_TIME);
}

void FitScrewdriver(Driver& play, const Component& screw) {
    const ScrewDriveDraggable& tool = *FindFirst<ScrewDriveDraggable>();
    const Vec2 above = Vec2(screw.Position()) + Vec2(0, Length(tool.holdOffset));
    play.Press(GripOf(tool));
    // Stops 2 units higher first, so the screwdriver comes down onto the screw from above.
    play.Move(Target::InWorld(above + Vec2(0, 2)), SETTLE_TIME);
    play.Move(Target::InWorld(above), SETTLE_TIME);
}

void CircleBolt(Driver& play, float degrees) {
    const Vec2 center(FindFirst<WrenchBoltTarget>()->Position());
    // Starts from the pointer's present angle, so repeated calls join up: a turn of 90 from angle
    // 0 ends at 90, where the next begins.
    const float start = AngleOf(Input::PointerWorld() - center);
    // MoveTowards does not overshoot, so the exact comparison ends the loop: 25 degrees goes 10,
    // 20, 25. Zero degrees makes no move.
    for (float turned = 0; turned != degrees;) {
        turned = MoveTowards(turned, degrees, DEGREES_PER_FRAME);
        play.Move(Target::InWorld(center + Rotated({CIRCLE_RADIUS, 0}, start + turned)), Driver::FRAME);
    }
}

}  // namespace playtest::vending
