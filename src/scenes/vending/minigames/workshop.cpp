#include "scenes/vending/minigames/workshop.h"

#include "common/frontend/localization/localized_text.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "scenes/vending/widgets.h"
#include "vending/logistics/layers.h"

namespace game::vending {
namespace {

/// Larger than the view, since the camera may still be gliding when a game begins.
constexpr Vec2 SHADE_SIZE{80, 24};
constexpr float SHADE_OPACITY = 0.72f;
constexpr Vec2 BANNER_POSITION{0, 7.85f};
constexpr Vec2 BANNER_TEXT_BOX{16.4f, 1.2f};
/// Set into the striped strip along the foot of the tool games' plate, with a little of the stripes left showing.
constexpr Vec2 GAUGE_SIZE{1340, 36};
constexpr Vec2 GAUGE_LIFT{0, 142};

/// It passes for a machine in front of the real ones, which keeps clicks from them.
void AddShade(GameObject& panel) {
    SpriteRenderer& shade = AddSprite(panel, "Shade", WhiteSprite(), {}, mini_game_order::SHADE);
    shade.size = SHADE_SIZE;
    shade.SetColor(palette::NIGHT.WithAlpha(SHADE_OPACITY));
    shade.Object().SetLocalPosition({0, 0, -1});
    shade.Object().SetLayer(layers::Machine());
    AddTrigger(shade.Object(), SHADE_SIZE);
}

void AddBanner(GameObject& panel, std::string_view instruction) {
    GameObject& banner =
        AddSprite(panel, "Banner", MiniGameArt("banner"), BANNER_POSITION, mini_game_order::BOARD).Object();
    WorldText& text =
        AddWorldText(banner, "Instruction", std::string(instruction), {}, 34, palette::PLUM, mini_game_order::ON_BOARD);
    text.boxSize = BANNER_TEXT_BOX;
    text.ShrinkToFit(22);
    text.Object().AddComponent<LocalizedText>();
}

}  // namespace

ProgressBar& Workshop::AddProgressBar(std::string name) const {
    auto& bar = AddScreen<ProgressBar>(canvas, std::move(name), kit::Bottom(GAUGE_SIZE, GAUGE_LIFT));
    bar.fillImage = kit::AddBar(bar, "Bar", kit::Stretch());
    return bar;
}

void Workshop::Furnish(MiniGameBase& game, std::string_view instruction, Vec2 markPosition) const {
    GameObject& panel = game.Object().AddChild("Panel");
    game.mainPanel = panel;
    AddShade(panel);
    AddBanner(panel, instruction);
    game.completedMark =
        AddSprite(panel, "Done", MiniGameArt("done"), markPosition, mini_game_order::COMPLETED_MARK).Object();
    game.completedSound = Cue("common/success");
}

SpritePtr MiniGameArt(std::string_view name) {
    return Art(Format("vending/minigames/{0}", name));
}

}  // namespace game::vending
