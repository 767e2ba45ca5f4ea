/*
 * Builds one canvas under the stage's functional object and puts two independent notices on it, a
 * pop-up for a new recipe and a banner for a new season. Both builders work alike: they create
 * pictures and labels, add the controlling component to the canvas object and hand it the parts it
 * works with. Names, rules and icons that depend on the day start empty. The controllers sit on
 * the canvas rather than on their panels, so hiding a panel leaves its controller active.
 */
#include "scenes/restaurant/day/announcements.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "restaurant/day/seasons/season_announcement_ui.h"
#include "restaurant/day/status/new_recipe_popup.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/day/season_art.h"
#include "scenes/restaurant/game_scene.h"

namespace game {
namespace {

constexpr Color BLOSSOM = Color::Hex(0xFFB8CE);
/// A new day's recipes sit above the tutorial's panel, which the second morning's lesson brings up with them. The
/// season's banner, which can come on the same morning, hangs below them.
constexpr float RECIPE_TOP = 30;
// The recipe panel is 480 tall and starts at 30, so it ends at 510 and leaves a gap of 30 above
// the banner.
constexpr float BANNER_TOP = 540;

void AddSeasonBanner(Canvas& canvas) {
    const Image& banner =
        kit::AddImage(canvas, "SeasonAnnouncement", Art("day/seasons/banner"), kit::Top({1100, 380}, {0, -BANNER_TOP}));
    // The lines start at x 360, clear of the emblem, which ends at 120 + 190 = 310. Downwards they
    // fill 56 to 148, 148 to 200 and 202 to 286, so a taller line needs the ones below it moved.
    const auto addLine = [&banner](std::string name, float top, float height, float size, Color color) -> Label& {
        return kit::AddValue(banner, std::move(name), "", kit::TopLeft({670, height}, {360, -top}),
                             {.size = size, .color = color, .align = TextAlign::Left});
    };

    auto& announcement = canvas.Object().AddComponent<SeasonAnnouncementUI>();
    announcement.announcementPanel = banner.Object();
    announcement.seasonIcon = kit::AddIcon(banner, "Emblem", nullptr, kit::TopLeft({190, 190}, {120, -77}));
    announcement.seasonIcons = SeasonArt("_emblem");
    // Spring comes first in a PerSeason, so this replaces its colour and leaves the other three as
    // the component has them.
    announcement.seasonColors.values.front() = BLOSSOM;
    announcement.seasonNameText = addLine("Season", 56, 92, 72, palette::PAPER);
    announcement.mechanicNameText = addLine("Rule", 148, 52, 38, palette::PAPER);
    announcement.mechanicDescriptionText = addLine("Description", 202, 84, 26, palette::PAPER_SHADE);
}

void AddRecipePopup(Canvas& canvas) {
    RectTransform& panel = kit::AddRect(canvas, "NewRecipe", kit::Top({700, 480}, {0, -RECIPE_TOP}));
    auto& popup = canvas.Object().AddComponent<NewRecipePopup>();
    popup.recipeUnlockPanel = panel;
    // Larger than its panel: the rays reach 30 pixels past it at either side and 140 above and
    // below.
    popup.recipePopupBG = kit::AddImage(panel, "Rays", Art("day/sunburst"), kit::Center({760, 760}));
    kit::AddImage(panel, "Dish", Art("day/recipe_dish"), kit::Center({320, 320}));

    const RectTransform& magnifier = kit::AddRect(panel, "Magnifier", kit::Center({}, {0, 8}));
    // The scale sits on a holder around the icon, so the icon's own local scale is left untouched.
    magnifier.Object().SetLocalScale(1.55f);
    popup.recipeUnlockIcon = kit::AddIcon(magnifier, "Sushi", nullptr, kit::Center({}));

    const Image& ribbon = kit::AddImage(panel, "Title", Art("day/ribbon"), kit::Center({600, 116}, {0, 182}));
    popup.recipeUnlockTitleImage = ribbon.Object();
    popup.recipeUnlockHeaderText = kit::AddLabel(ribbon, "Header", "New Recipe!", kit::Inset(72, 72, 8, 28),
                                                 {.size = 50, .color = palette::PAPER, .outlined = true});
    const Image& plate = kit::AddPanel(panel, "NamePlate", kit::Center({560, 84}, {0, -180}), kit::PanelStyle::Pill);
    popup.recipeUnlockNameImage = plate.Object();
    popup.recipeUnlockNameText = kit::AddLabel(plate, "Name", "", kit::Inset(32, 32, 4, 8), {.size = 40});

    popup.sfxHelper = canvas.Object().AddComponent<SFXHelper>();
    popup.sfxHelper->randomizePitch = false;
    popup.recipeUnlockSound = Sound("common/fanfare");
}

}  // namespace

void AddAnnouncements(Stage& stage) {
    Canvas& canvas = kit::AddCanvas("AnnouncementCanvas", canvas_order::ANNOUNCEMENTS, &stage.functional);
    AddRecipePopup(canvas);
    AddSeasonBanner(canvas);
}

}  // namespace game
