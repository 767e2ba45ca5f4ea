/*
 * Builds the main menu: a dining room with a moving belt as the living background, and over it a
 * canvas with the main, credits, save slot, mode, settings and loading pages. `BuildMainMenuScene`
 * sets up preferences, translation and sound first and the pages afterwards. The `Menu` component
 * ties the pages together: buttons call its methods, and pages are entered in its fields. Some
 * links can only be closed at the end, such as the settings page that the boot component needs and
 * the logo that the settings need.
 */
#include "scenes/restaurant/menus/main_menu_scene.h"

#include "common/core/boot/level_manager.h"
#include "common/core/widgets/player_notice.h"
#include "common/frontend/config/configurator.h"
#include "common/frontend/localization/logo_localizer.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "restaurant/core/initilize.h"
#include "restaurant/frontend/menu.h"
#include "restaurant/frontend/mode_select_panel.h"
#include "restaurant/frontend/settings.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/persistence/save_slots_panel.h"
#include "restaurant/platform/launch/game_entry.h"
#include "scenes/common/overlays.h"
#include "scenes/common/services.h"
#include "scenes/restaurant/counter/counter.h"
#include "scenes/restaurant/floor_plan.h"
#include "scenes/restaurant/menus/menu_pages.h"
#include "scenes/restaurant/menus/sound.h"
#include "scenes/restaurant/shell/slots_panel.h"

namespace game {
namespace {

// In world units, and also the number of slats in a round, since they are laid one unit apart. It
// must stay a whole number, or the rounds would not join evenly.
constexpr float BELT_LENGTH = 36;
constexpr float BELT_SPEED = 1.4f;
constexpr int BELT_ORDER = 2;
constexpr int PLATES_ON_THE_BELT = 9;
/// Above the menu and its pages.
constexpr int NOTICE_ORDER = 50;
/// Over the whole menu, as in the game.
constexpr int LOADING_COVER_ORDER = 950;

// Moves the object up and back down for ever. The seconds count for one way, so a full breath
// takes twice as long. It starts from the present height, so the object must be in its place
// before the call; a negative height dips instead of rising.
void Breathe(GameObject& object, float height, float seconds) {
    TweenLocalY(object, object.LocalPosition().y + height, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
}

/// One round of the belt; two of them, end to end, make it endless.
void AddRoundOfTheBelt(GameObject& conveyor, float start) {
    for (float x = 0; x < BELT_LENGTH; ++x) AddSprite(conveyor, "Slat", Art("belt/slat"), {start + x, 0}, BELT_ORDER);
    const auto& recipes = Catalogue::Shipped().Recipes();
    for (int i = 0; i < PLATES_ON_THE_BELT; ++i) {
        // Picks plates from the whole catalogue at even steps. With 30 recipes the nine plates
        // show numbers 0, 3, 6, 10, 13, 16, 20, 23 and 26. Fewer than nine recipes would repeat,
        // and there must be at least one.
        const SushiRecipeData& recipe = *recipes[i * Count(recipes) / PLATES_ON_THE_BELT];
        // Nine plates on 36 units stand 4 apart, and the gap from the last plate to the next round
        // is 4 as well, so the seam cannot be seen.
        const Vec2 place(start + BELT_LENGTH * static_cast<float>(i) / PLATES_ON_THE_BELT, -0.1f);
        // The picture is found by the tier's name in small letters, so renaming a tier also
        // changes which file is looked for.
        auto& plate =
            AddSprite(conveyor, "Plate", Art("plates/" + ToLower(EnumName(recipe.plateTier))), place, BELT_ORDER + 1);
        // A child of its plate, so the place is measured from the plate and the two travel
        // together.
        AddSprite(plate.Object(), "Sushi", recipe.recipeSprite, {0, 0.62f}, BELT_ORDER + 2);
    }
}

void AddDiningRoom() {
    auto& camera =
        GameObject::Create("Main Camera", nullptr, {floor_plan::ORDER, floor_plan::CAMERA_Z}).AddComponent<Camera>();
    // Half the height of the view, as an orthographic camera measures it.
    camera.orthographicSize = floor_plan::VIEW_HALF_HEIGHT;

    GameObject& room = GameObject::Create("Dining Room");
    AddCounterRoom(room);
    // The two guests breathe at different speeds, so that they do not bob in step.
    Breathe(AddSprite(room, "Guest", Art("customers/cat_happy"), {-10.2f, 3.6f}).Object(), 0.12f, 1.1f);
    Breathe(AddSprite(room, "Guest", Art("customers/panda_happy"), {10, 3.6f}).Object(), 0.12f, 1.4f);

    SpriteRenderer& bed = AddSprite(room, "Belt", Art("belt/bed"), {0, 0}, BELT_ORDER);
    // Stretches the bed to one round, from -18 to 18, and keeps the height of its picture. It is
    // no child of the conveyor, so it stays still while the slats move.
    bed.size = Vec2(BELT_LENGTH, bed.sprite->Size().y);
    GameObject& conveyor = room.AddChild("Conveyor");
    // The two rounds start at -54 and -18 and together reach to 18, so the bed stays covered
    // during the whole slide.
    AddRoundOfTheBelt(conveyor, -1.5f * BELT_LENGTH);
    AddRoundOfTheBelt(conveyor, -0.5f * BELT_LENGTH);
    // Slides by exactly one round, in 36 / 1.4, about 25.7 seconds. At the end the first round
    // lies where the second began, and as both are alike the jump back does not show. The even
    // speed is needed too: easing would make the belt stop and start at each turn.
    TweenLocalX(conveyor, BELT_LENGTH, BELT_LENGTH / BELT_SPEED).SetEase(Ease::Linear).SetLoops(LOOP_FOREVER);
}

// Shows the English logo at first and gives the localizer one picture per language. The localizer
// is returned because the settings page, built later, has to know it.
LogoLocalizer& AddLogo(GameObject& page) {
    GameObject& picture = kit::AddIcon(page, "Logo", Art("menu/logo"), kit::Top({900, 460}, {0, -16})).Object();
    Breathe(picture, -10, 2);
    auto& logo = picture.AddComponent<LogoLocalizer>();
    logo.logo_eng = Art("menu/logo");
    logo.logo_zh_simplified = Art("menu/logo_zh_s");
    logo.logo_zh_trad = Art("menu/logo_zh_t");
    logo.logo_jp = Art("menu/logo_ja");
    logo.logo_kr = Art("menu/logo_ko");
    return logo;
}

LogoLocalizer& AddMainPage(Menu& menu) {
    GameObject& page = kit::AddRect(menu, "MainPage").Object();
    RowLayout& plays = kit::AddRow(page, "Play", kit::BottomBand(116, 166), 36);
    Button& resume = AddMenuButton(plays, "Continue", "fast_forward", kit::Sized(440, 116), kit::ButtonStyle::Gold);
    Button& begin = AddMenuButton(plays, "New Game", "play", kit::Sized(440, 116), kit::ButtonStyle::Primary);
    for (const Button* button : {&resume, &begin}) kit::CaptionOf(*button).SetFontSize(44);
    // Tied to the menu, which is passed as the owner of the subscription.
    resume.OnClick.Subscribe(&menu, &Menu::Continue);
    begin.OnClick.Subscribe(&menu, &Menu::NewGame);

    RowLayout& others = kit::AddRow(page, "Others", kit::BottomBand(84, 52), 24);
    // The function holds a reference to the menu, so the menu must live as long as the button can
    // be clicked. The button is part of the page built under the menu.
    AddMenuButton(others, "Settings", "gear", kit::Sized(320, 84)).OnClick.Subscribe(&menu, [&menu] {
        menu.OpenPanel(Menu::SETTINGS);
    });
    Button& credits = AddMenuButton(others, "Credits", "star", kit::Sized(320, 84));
    credits.OnClick.Subscribe(&menu, [&menu] { menu.OpenPanel(Menu::CREDITS); });
    credits.Object().AddComponent<HideSetting>();
    AddMenuButton(others, "Quit", "close", kit::Sized(320, 84)).OnClick.Subscribe(&menu, &Menu::QuitGame);

    kit::AddIcon(page, "Chef", Art("tutorial/chef_happy"), kit::BottomLeft({330, 352}, {60, -14}));
    menu.versionTexts = {kit::AddValue(page, "Version", "", kit::BottomRight({200, 40}, {-28, 40}),
                                       {.size = 22, .align = TextAlign::Right})};
    // The play button is the one labelled "New Game"; "Continue" has a field of its own.
    menu.PlayButton = begin.Object();
    menu.ContinueButton = resume.Object();
    menu.Screens[Menu::MAIN] = {page, {resume.Object(), begin.Object()}};
    return AddLogo(page);
}

void AddCreditsPage(Menu& menu) {
    Image& board = AddSignedBoard(menu, "CreditsPage", "Credits", {1100, 760});
    kit::AddIcon(board, "Chef", Art("tutorial/chef_explains"), kit::Left({280, 300}, {70, 20}));
    kit::AddLabel(board, "Makers", "Code, pictures and music by the Sushi Bar team.", kit::Inset(380, 80, 130, 470),
                  kit::HEADING);
    kit::AddLabel(board, "Thanks",
                  "With thanks to the makers of these fonts and instruments:", kit::Inset(380, 80, 310, 350));
    kit::AddValue(board, "Works", "Comfortaa · Noto Sans CJK\nDejaVu Sans · Fluid R3", kit::Inset(380, 80, 420, 230),
                  {.color = palette::WOOD_DARK});
    Button& back = AddMenuButton(board, "Back", "arrow_left", kit::Bottom({300, 84}, {0, 64}));
    // The button runs the same method as the cancel key, so both ways out of the page behave
    // alike.
    back.OnClick.Subscribe(&menu, &Menu::OnCancelKey);
    // The page is the parent of the board, so the parent is entered here; the board alone would
    // leave the rest of the page out.
    menu.Screens[Menu::CREDITS] = {board.Object().Parent(), {back.Object()}};
}

// The name is used for the object as well as the caption, and the guest names a picture in the
// customers folder.
Button& AddModeCard(kit::Node row, const char* name, const char* guest) {
    Button& card = kit::MakeButton(kit::AddRect(row, name, kit::Sized(270, 340)), kit::ButtonStyle::Secondary);
    kit::AddIcon(*card.face, "Guest", Art(Format("customers/{0}", guest)), kit::Top({220, 220}, {0, -16}));
    kit::AddLabel(*card.face, "Caption", name, kit::BottomBand(64, 14, 16), kit::HEADING);
    return card;
}

ModeSelectPanel& AddModePage(Menu& menu) {
    Image& board = AddSignedBoard(menu, "ModePage", "Choose a Mode", {1360, 700});
    // Put on the whole page, the parent of the board. No clicks are connected here, unlike on the
    // other pages: the panel only receives its buttons.
    auto& modes = board.Object().Parent()->AddComponent<ModeSelectPanel>();
    RowLayout& row = kit::AddRow(board, "Modes", kit::TopBand(340, 140), 28);
    modes.chillButton = AddModeCard(row, "Chill", "penguin_happy");
    modes.relaxButton = AddModeCard(row, "Relax", "frog_happy");
    modes.normalButton = AddModeCard(row, "Normal", "cat");
    modes.mayhemButton = AddModeCard(row, "Mayhem", "fox_upset");
    modes.backButton = AddMenuButton(board, "Back", "arrow_left", kit::Bottom({300, 84}, {0, 68}));
    return modes;
}

}  // namespace

void BuildMainMenuScene() {
    AddPreferencesAndTranslator();
    GameObject& services = GameObject::Create("Services");
    // Added early, but its `settings` can only be filled in further down, once the settings page
    // exists.
    auto& boot = services.AddComponent<Initilize>();
    services.AddComponent<LocalizeManager>().LoadShippedLists();
    GameObject::Create("LevelManager").AddComponent<LevelManager>();
    AddMenuSound();
    AddDiningRoom();

    // The lowest of the canvases here: the notice at 50 and the loading cover at 950 lie above it.
    Canvas& canvas = kit::AddCanvas("MenuCanvas", 0);
    AddDrawnPointer(canvas);
    auto& menu = canvas.Object().AddComponent<Menu>();
    menu.FixTimeScale = true;
    // Comes first among the pages and returns the logo, which is kept until the settings page is
    // there to take it.
    LogoLocalizer& logo = AddMainPage(menu);
    AddCreditsPage(menu);
    menu.saveSlotsPanel = AddSaveSlotsPanel(menu);
    menu.modeSelectPanel = AddModePage(menu);
    boot.settings = AddSettingsPage(menu, Menu::MAIN);
    // The settings get the very logo shown on the main page, not a second one.
    boot.settings->LogoLocalizers = {logo};
    AddLoadingPage(menu);
    AddPlayerNotice<PlayerNotice>(kit::AddCanvas("SaveNoticeCanvas", NOTICE_ORDER));
    // Back from a game, the menu opens behind the loading page that the pause menu showed as it left, which goes on
    // moving however long the menu's pictures take to reach the graphics card. At the start the window is black until
    // the menu shows whole.
    if (engine::Scenes::PreviousName() == "Game") AddLoadingCover(LOADING_COVER_ORDER, LoadingPicture());
}

}  // namespace game
