/*
 * Builds the open recipe book: a canvas with `RecipeBookUI`, and under it a panel with season
 * tabs, a spread of four entries, arrows, page number and close button. The widgets are made
 * mostly without content and handed to `RecipeBookUI` through its slots and fields, so the same
 * four entries can serve for many pages. The style has to be set before the tabs are built,
 * because they take their season icons from it.
 */
#include "scenes/restaurant/kitchen/recipe_book.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/read_ahead.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/day/season_art.h"
#include "scenes/restaurant/game_scene.h"
#include "scenes/restaurant/kitchen/plate_art.h"

namespace game {
namespace {

/// The tabs stand on its top edge, below the status bar, whose buttons stay over the book.
const Vec2 SPREAD_SIZE{1600, 868};
// The middle of the spread. Its top edge is therefore at -46 + 868 / 2 = 388, the height at which
// the tabs are centred; a change here or in the size must be carried over to `FIRST_TAB`.
const Vec2 SPREAD{0, -46};
const Vec2 ENTRY_SIZE{650, 370};
// Centres of the entries, down the left page and then down the right one. Index 2 is the top of
// the right page, where the blank page's picture is placed too.
const std::array ENTRIES{Vec2(-384, 210), Vec2(-384, -196), Vec2(384, 210), Vec2(384, -196)};
const Vec2 TAB_SIZE{250, 96};
const Vec2 FIRST_TAB{-519, 388};
// Tabs are 250 wide, which leaves 16 between them.
constexpr float TAB_SPACING = 266;
constexpr float CELL_SPACING = 69;
constexpr float SEASON_ICON_SIZE = 40;

RecipeBookStyle Style() {
    RecipeBookStyle style;
    // By tier, in the same order as the plates in `PlateArt`, so that colour and plate agree.
    style.tierColors = {{palette::GOOD, palette::BAD, Color::Hex(0x7547A3), Color::Hex(0xB57A0C)}};
    style.plateSprites = PlateArt();
    style.seasonIcons = SeasonArt();
    style.authenticNameColor = palette::WOOD_DARK;
    style.flavorTextColor = palette::PLUM;
    style.lockedSilhouetteColor = {0.36f, 0.3f, 0.33f, 1};
    style.lockedNameColor = palette::MUTED;
    return style;
}

void AddLayoutGrid(kit::Node entry, RecipeBookSlot& slot) {
    const Image& grid = kit::AddImage(entry, "Layout", Art("kitchen/book_grid"), kit::BottomRight(Vec2(228), {0, 20}));
    for (int cell = 0; cell < GRID_CELLS; ++cell) {
        // Turns a running number into a place around the middle of a grid three cells wide: cell 0
        // goes to (-69, 69), top left, and cell 5 to (69, 0), the right end of the middle row.
        // Rows count downwards while y points up, hence the reversed sign.
        const Vec2 offset = Vec2(cell % GRID_SIDE - 1, 1 - cell / GRID_SIDE) * CELL_SPACING;
        slot.ingredientSlots[cell] =
            kit::AddIcon(grid, Format("Cell {0}", cell), nullptr, kit::Center(Vec2(66), offset));
    }
}

// Makes the widgets of one entry and returns the references to them. The objects themselves belong
// to the spread, so the slot can be handed back by value.
RecipeBookSlot AddEntry(kit::Node spread, int index) {
    const RectTransform& entry =
        kit::AddRect(spread, Format("Entry {0}", index), kit::Center(ENTRY_SIZE, ENTRIES[index]));
    RecipeBookSlot slot;
    slot.root = entry.Object();
    slot.recipeName =
        kit::AddValue(entry, "Name", "", kit::TopLeft({500, 52}, {0, -6}), {.size = 38, .align = TextAlign::Left});
    slot.authenticNameText = kit::AddValue(entry, "Authentic Name", "", kit::TopLeft({440, 34}, {0, -56}),
                                           {.size = 24, .align = TextAlign::Left});
    slot.priceText =
        kit::AddValue(entry, "Price", "", kit::TopRight({140, 52}, {-6, -6}), {.size = 34, .align = TextAlign::Right});
    slot.plateImage = kit::AddIcon(entry, "Plate", nullptr, kit::Center({220, 120}, {-218, -38}));
    // Same x as the plate and 42 higher, added after it, so that the sushi sits on the plate.
    slot.sushiImage = kit::AddIcon(entry, "Sushi", nullptr, kit::Center({170, 150}, {-218, 4}));
    slot.descriptionText = kit::AddValue(entry, "Description", "", kit::BottomLeft({405, 76}, {0, 8}),
                                         {.size = 24, .align = TextAlign::Left});
    slot.copyButton = kit::AddButton(entry, "Copy", "Guide", kit::Center({176, 72}, {-4, -14}));
    for (int icon = 0; icon < Count(slot.seasonIcons); ++icon) {
        // Lines the icons up from the right edge: the last one is at -6 and each earlier one 44
        // further left. With four icons that gives -138, -94, -50 and -6.
        const Vec2 offset{-6 - (SEASON_ICON_SIZE + 4) * static_cast<float>(Count(slot.seasonIcons) - 1 - icon), -68};
        slot.seasonIcons[icon] =
            kit::AddIcon(entry, Format("Season {0}", icon), nullptr, kit::TopRight(Vec2(SEASON_ICON_SIZE), offset));
    }
    AddLayoutGrid(entry, slot);
    return slot;
}

Button& AddTab(kit::Node panel, Season season, const SpritePtr& icon) {
    const std::string name = SeasonManager::GetSeasonName(season);
    // The season's number sets the place, so the four tabs stand at -519, -253, 13 and 279.
    const Vec2 position = FIRST_TAB + Vec2(TAB_SPACING * static_cast<float>(season), 0);
    Image& tab = kit::AddImage(panel, name + " Tab", Art("kitchen/book_tab"), kit::Center(TAB_SIZE, position));
    kit::AddIcon(tab, "Icon", icon, kit::TopLeft(Vec2(52), {22, -12}));
    kit::AddLabel(tab, "Label", name, kit::TopRight({156, 52}, {-16, -12}));
    return tab.Object().AddComponent<Button>();
}

void AddControls(kit::Node panel, RecipeBookUI& book) {
    const Vec2 size(88);
    // The spread ends at 800 to either side. An arrow 88 wide at 850 starts at 806, just clear of
    // the page.
    book.prevPageButton =
        kit::AddIconButton(panel, "Previous", kit::Icon("arrow_left"), kit::Center(size, {-850, -20}));
    book.nextPageButton = kit::AddIconButton(panel, "Next", kit::Icon("arrow_right"), kit::Center(size, {850, -20}));
    book.closeButton = kit::AddIconButton(panel, "Close", kit::Icon("close"), kit::Center(size, {780, 400}));
    const Image& pill = kit::AddPanel(panel, "Page", kit::Center({200, 76}, {0, -470}), kit::PanelStyle::Pill);
    book.pageText = kit::AddValue(pill, "Number", "", kit::Stretch(8));
}

}  // namespace

void BuildRecipeBook() {
    Canvas& canvas = kit::AddCanvas("RecipeBookCanvas", canvas_order::RECIPE_BOOK);
    // The component sits on the canvas and the visible book on a panel below it, so hiding the
    // panel does not switch the component off.
    auto& book = canvas.Object().AddComponent<RecipeBookUI>();
    book.style = Style();
    book.inactiveTabColor = {0.82f, 0.7f, 0.6f, 1};
    book.sfxHelper = canvas.Object().AddComponent<SFXHelper>();
    book.turnPageSound = Sound("common/page");
    book.closeSound = Sound("common/close");
    book.upcoming = canvas.Object().AddComponent<ReadAhead>();

    const RectTransform& panel = kit::AddRect(canvas, "Book Panel");
    book.bookPanel = panel.Object();
    kit::AddBackdrop(panel);
    for (Season season : ALL_SEASONS) {
        // Stored by the season's index, so a tab is found by its season whatever the order of this
        // loop.
        book.seasonTabs.values[ToIndex(season)] = AddTab(panel, season, book.style.seasonIcons[season]);
    }
    const Image& spread = kit::AddImage(panel, "Spread", Art("kitchen/book_spread"), kit::Center(SPREAD_SIZE, SPREAD));
    // Runs over the list of positions, so `slots` must have room for as many entries as `ENTRIES`
    // has.
    for (int entry = 0; entry < Count(ENTRIES); ++entry) book.slots[entry] = AddEntry(spread, entry);
    const auto doodle = [](const char* season) { return Art(Format("kitchen/book_doodle_{0}", season)); };
    book.blankPagePictures = {doodle("spring"), doodle("summer"), doodle("autumn"), doodle("winter")};
    // Only the right page has such a picture. It starts with the spring doodle; the doodles of all
    // four seasons are in the list above.
    book.rightBlankPage =
        kit::AddIcon(spread, "Blank Page", doodle("spring"), kit::Center({450, 325}, ENTRIES[2])).Object();
    AddControls(panel, book);
}

}  // namespace game
