/*
 * Exercises helpers of the core directly, since no scene sets them up in this way: the feedback
 * form, picture fitting and a sprite button with a tooltip. Each test builds the few objects that
 * it needs on a shared canvas and reads the outcome after a Step or a Restart.
 */
#include "common/core/boot/demo_form.h"
#include "common/core/extensions/ui_helper.h"
#include "common/core/hover/sprite_button.h"
#include "common/core/tooltips/tooltip_provider.h"
#include "common/core/widgets/fitting.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/storage/links.h"
#include "scenes/common/overlays.h"
#include "scenes/common/services.h"
#include "scenes/common/ui_kit.h"
#include "support/play_test.h"

namespace game {
namespace {

/// The parts of the core that the shipped scenes do not place, or not in this way.
class UnplacedCore : public PlayTest {
protected:
    // The opener set by a test refers to a local string of that test, so it must not stay
    // installed afterwards.
    ~UnplacedCore() override { SetLinkOpener({}); }

    Canvas& canvas = kit::AddCanvas("Canvas", 0);
};

TEST_F(UnplacedCore, TheFeedbackFormOpensOnQuitting) {
    std::string opened;
    SetLinkOpener([&opened](const std::string& address) { opened = address; });
    Spawn<DemoForm>().formAddress = "https://example.org/form";
    Step();
    // Starting the form opens nothing; the address is opened when Restart ends the running game.
    EXPECT_EQ(opened, "");
    Restart();
    EXPECT_EQ(opened, "https://example.org/form");
}

TEST_F(UnplacedCore, PicturesAreFittedInTheirOwnShapeAndGivenBackTheirSize) {
    const SpritePtr wide = Art("controls/shoulders");
    Image& image = kit::AddIcon(canvas, "Image", wide, kit::Center({10, 10}));
    UIHelper::FitImageToMaxSize(image, {50, 50});
    // The width is the limit here: 50 wide leaves 18 high in the picture's own shape.
    EXPECT_THAT(RectTransform::Of(image).Size(), IsNear(Vec2(50, 18)));

    SpriteRenderer& sprite = AddSprite(GameObject::Create("Root"), "Sprite", wide);
    UIHelper::FitSpriteToSize(sprite, {100, 9});
    // Now the height is the limit: 9 is half of 18, so the width is half of 50.
    EXPECT_THAT(*sprite.size, IsNear(Vec2(25, 9)));
    sprite.Object().AddComponent<SpriteDrawModeResetter>().ResetSize();
    EXPECT_EQ(sprite.size, wide->Size());

    const auto& map = Spawn<MapFitting>();
    // A scale other than 1 shows that fitting sets the scale and does not multiply the old one.
    map.Object().SetLocalScale(3);
    Step();
    EXPECT_THAT(Vec2(map.Object().LocalScale()) * Vec2(1920, 1080), IsNear(Screen::WindowSize()));
}

TEST_F(UnplacedCore, ASpriteActionButtonExplainsItselfUnlessTheInterfaceCoversIt) {
    AddOverlayTooltip();
    auto& button = Spawn<SpriteActionButton>();
    button.tooltipProvider = button.Object().AddComponent<CustomTooltipProvider>();
    button.tooltipProvider->tooltip = "Repair";
    // The tip is read before the hover ends, since leaving would take it away.
    const auto shownAfterHover = [&] {
        button.OnHoverEnter();
        Step();
        const bool shown = play->Shows("Repair");
        button.OnHoverExit();
        return shown;
    };
    EXPECT_TRUE(shownAfterHover());
    // The hover is still reported by a direct call, so just the panel under the pointer can keep
    // the tip from showing.
    play->Move(kit::AddPanel(canvas, "Panel", kit::Center({200, 200})));
    EXPECT_FALSE(shownAfterHover());
}

}  // namespace
}  // namespace game
