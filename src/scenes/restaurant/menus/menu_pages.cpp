/*
 * Builds the pages that the main menu and the pause menu share, together with the board and the
 * button they are made of. AddSettingsPage puts a Settings component on a board, has AddTabs make
 * the tab buttons and an empty page for each, and then fills those pages, so the tabs must exist
 * before any page is filled. The controls are stored in Settings and the finished pages in
 * Menu::Screens, which is how those two reach them later. Presses come back through the click
 * handlers set here.
 */
#include "scenes/restaurant/menus/menu_pages.h"

#include "restaurant/frontend/menu.h"
#include "restaurant/frontend/settings.h"

namespace game {
namespace {

const Vec2 SETTINGS_SIZE{1360, 920};
constexpr float ROW_HEIGHT = 76;
// The place of "General" in the list that AddSettingsPage gives to AddTabs. The reset button, the
// default tab and the first selection all go by it, so it has to follow any change in that order.
constexpr int GENERAL_TAB = 1;

/// Each in its own script, in the order of the stored index.
const std::vector<std::string> LANGUAGE_NAMES{"English",  "Deutsch", "Español", "Français", "简体中文",
                                              "繁體中文", "日本語",  "한국어",  "Türkçe",   "Português",
                                              "Русский",  "Polski",  "Italiano"};

/// A row of tab buttons, and for each an empty page below them. `open` is called with a pressed tab's index.
void AddTabs(kit::Node parent, TabbedPages& pages, std::initializer_list<std::pair<const char*, const char*>> tabs,
             const kit::Place& rowPlace, const kit::Place& pagePlace, const std::function<void(int)>& open) {
    RowLayout& row = kit::AddRow(parent, "Tabs", rowPlace, 24);
    for (const auto& [caption, icon] : tabs) {
        Button& tab = AddMenuButton(row, caption, icon, kit::Sized(340, rowPlace.sizeDelta.y));
        kit::AddImage(tab, "Highlight", Art("ui/rounded"), kit::Bottom({240, 10}, {0, -14}), palette::RED)
            .Object()
            .SetSiblingIndex(0);
        // The index is taken before the tab is stored, so the first tab gets 0 and its page lands
        // at the same index in `contents`. Each handler holds its own copy of `open`, but whatever
        // `open` itself refers to must live as long as the button.
        tab.OnClick.Subscribe([open, index = Count(pages.tabs)] { open(index); });
        pages.tabs.emplace_back(tab.Object());
        pages.contents.emplace_back(kit::AddRect(parent, Format("{0} Page", caption), pagePlace).Object());
    }
}

/// Writes a setting's name on the left of a row, and returns the place for its control.
kit::Place AddRow(GameObject& page, int index, const char* icon, const char* caption, float controlWidth) {
    // Rows are 76 + 44 = 120 apart: row 0 starts at -40, row 1 at -160 and row 3 at -400.
    const float y = -40 - static_cast<float>(index) * (ROW_HEIGHT + 44);
    // The icon is 64 high in a row of 76, so 6 units down centres it; the control's place below is
    // moved by the same 6.
    kit::AddIcon(page, "Icon", kit::Icon(icon), kit::TopLeft({64, 64}, {70, y - 6}));
    kit::AddLabel(page, "Name", caption, kit::TopLeft({460, ROW_HEIGHT}, {160, y}),
                  {.size = 34, .align = TextAlign::Left});
    return kit::TopRight({controlWidth, 64}, {-70, y - 6});
}

void FillSoundPage(Settings& settings, GameObject& page) {
    settings.MasterVolume = kit::AddSlider(page, "MasterVolume", AddRow(page, 0, "speaker", "Master Volume", 480));
    settings.TrackVolume = kit::AddSlider(page, "TrackVolume", AddRow(page, 1, "note", "Music", 480));
    settings.SoundEffects = kit::AddSlider(page, "SoundEffects", AddRow(page, 2, "star", "Sound Effects", 480));
}

// The page is 920 - 252 - 182 = 486 high and the row with index 3 ends at 400 + 76 = 476, so a
// fifth row would run out of it.
void FillGeneralPage(Settings& settings, GameObject& page) {
    settings.Language = kit::AddDropdown(page, "Language", AddRow(page, 0, "globe", "Language", 480), LANGUAGE_NAMES);
    // Cleared for the same reason as the resolution's below: each name stays in its own script
    // whatever language is chosen.
    settings.Language->present = nullptr;
    settings.Fullscreen = kit::AddToggle(page, "Fullscreen", AddRow(page, 1, "screen", "Fullscreen", 104));
    settings.VSync = kit::AddToggle(page, "VSync", AddRow(page, 2, "clock", "Vertical Sync", 104));
    // Its options are filled in when the page is shown, and read alike in every language.
    settings.ResolutionDropdown =
        kit::AddDropdown(page, "ResolutionDropdown", AddRow(page, 3, "screen", "Resolution", 480), {});
    settings.ResolutionDropdown->present = nullptr;
}

struct ControlLine {
    const char* action;
    const char* keyboard;
    const char* pad;
    bool isFaceButton = false;  ///< Each make of pad marks these in its own way.
};

// Adds to `settings.ControlButtons` without clearing it, so the calls for both schemes end up in
// one list.
void ListControls(Settings& settings, GameObject& page, std::initializer_list<ControlLine> lines) {
    float y = 0;
    for (const ControlLine& line : lines) {
        // Starts without a picture; the ControlButton receives this image along with the icons for
        // each device.
        Image& picture = kit::AddIcon(page, "Control", nullptr, kit::TopLeft({200, 72}, {150, y}));
        auto& control = picture.Object().AddComponent<ControlButton>();
        control.ControlImage = picture;
        control.KeyboardControlIcon = Art(Format("controls/{0}", line.keyboard));
        // A face button takes the make's ending, so "pad_south" becomes
        // "controls/pad_south_coloured" for Xbox. Other controls ignore it, and "left_stick" gives
        // the same art for all three pads.
        const auto padIcon = [&line](const char* make) {
            return Art(Format("controls/{0}{1}", line.pad, line.isFaceButton ? make : ""));
        };
        control.XboxControlIcon = padIcon("_coloured");
        control.PlaystationControlIcon = padIcon("_shapes");
        control.SteamDeckControlIcon = padIcon("");
        settings.ControlButtons.emplace_back(control);
        kit::AddLabel(page, "Action", line.action, kit::TopLeft({760, 72}, {390, y}),
                      {.size = 30, .align = TextAlign::Left});
        // Pictures 72 high at steps of 84 leave gaps of 12. Three lines end at 2 * 84 + 72 = 240,
        // within the 486 - 140 = 346 that a scheme's page has.
        y -= 84;
    }
}

void FillControlsPage(Settings& settings, GameObject& page) {
    // Shares its line with the scheme tabs: on a page 1200 wide it starts at 1200 - 30 - 400 =
    // 770, and the tabs' row ends at 20 + 740 = 760.
    settings.InputDevice = kit::AddDropdown(page, "InputDevice", kit::TopRight({400, 64}, {-30, -14}),
                                            {"Keyboard", "Xbox", "PlayStation", "Steam Deck"});
    // A second set of tabs inside the Controls page, with its own component, so changing the
    // scheme leaves the tab chosen in Settings alone.
    auto& schemes = page.AddComponent<ControlSchemeTab>();
    AddTabs(page, schemes, {{"Cooking", "star"}, {"Moving", "map"}}, kit::TopLeft({740, 68}, {20, -12}),
            kit::Inset(0, 0, 140, 0), [&schemes](int index) { schemes.OpenPanel(index); });
    ListControls(settings, *schemes.contents[0],
                 {{"Move the pointer", "mouse_move", "left_stick"},
                  {"Pick, press and drag", "mouse_left", "pad_south", true},
                  {"Put the ingredient away", "mouse_right", "pad_west", true}});
    ListControls(settings, *schemes.contents[1],
                 {{"Go to the next room", "keys_q_e", "shoulders"},
                  {"Look around the kitchen and the map", "keys_a_d", "right_stick"},
                  {"Pause or go back", "key_escape", "pad_east", true}});
}

}  // namespace

Image& AddSignedBoard(kit::Node canvas, std::string name, const std::string& title, Vec2 size) {
    Image& page = kit::AddBackdrop(canvas, std::move(name));
    // Hidden until the menu opens it. Callers get the board back, so they register its parent,
    // which carries the dimming too.
    page.Object().SetActive(false);
    Image& board = kit::AddPanel(page, "Board", kit::Center(size, {0, -16}), kit::PanelStyle::Wood);
    Image& sign = kit::AddPanel(board, "Sign", kit::Top({560, 124}, {0, 44}), kit::PanelStyle::Indigo);
    kit::AddLabel(sign, "Title", title, kit::Inset(40, 40, 14, 22), {.size = 52, .color = palette::PAPER});
    return board;
}

Button& AddMenuButton(kit::Node parent, const std::string& caption, const char* icon, const kit::Place& place,
                      kit::ButtonStyle style) {
    Button& button = kit::AddButton(parent, caption, caption, place, style);
    // The sizes come from the place itself, so it must state the button's real height. A height of
    // 84 gives an icon of about 52; from about 104 up the limit of 64 holds.
    const float side = std::min(place.sizeDelta.y * 0.62f, 64.f);
    kit::AddIcon(*button.face, "Icon", kit::Icon(icon), kit::Left(Vec2(side), {22, 0}));
    // The caption keeps clear of the button's rim above and below, as it does of the icon, shrinking if it must.
    const float rim = std::round(place.sizeDelta.y * 0.16f);
    // The icon ends at side + 22, so the caption starts 6 units after it. At a height of 84 the
    // rim is 13.
    kit::SetPlace(kit::CaptionOf(button), kit::Inset(side + 28, 20, rim, rim));
    return button;
}

Settings& AddSettingsPage(Menu& menu, int backPanel) {
    Image& board = AddSignedBoard(menu, "SettingsPage", "Settings", SETTINGS_SIZE);
    auto& settings = board.Object().AddComponent<Settings>();
    kit::AddPanel(board, "Well", kit::Inset(70, 70, 232, 172), kit::PanelStyle::Well);
    AddTabs(board, settings, {{"Sound", "speaker"}, {"General", "globe"}, {"Controls", "gamepad"}},
            kit::TopBand(84, 112), kit::Inset(80, 80, 252, 182), [&settings, &menu](int index) {
                // The menu keeps its own record of the open tab, so it is updated together with
                // the panel.
                menu.SettingsTabs.active = index;
                settings.OpenPanel(index);
            });
    // The indices into `contents` follow the order of the tabs listed above.
    FillSoundPage(settings, *settings.contents[0]);
    FillGeneralPage(settings, *settings.contents[GENERAL_TAB]);
    FillControlsPage(settings, *settings.contents[2]);
    // A reset reloads the main menu, which in a pause would cost the day's unsaved work.
    if (!menu.isPauseMenu) {
        // Below the page, beside the Back button.
        AddMenuButton(*settings.contents[GENERAL_TAB], "Reset Settings", "trash",
                      kit::BottomRight({380, 84}, {-10, -118}))
            .OnClick.Subscribe(Settings::ResetSaveAndReloadMainMenu);
    }
    // Level with the reset button: that one hangs 118 below a page which ends 182 above the
    // board's edge, and 182 - 118 = 64.
    AddMenuButton(board, "Back", "arrow_left", kit::Bottom({300, 84}, {0, 64}))
        .OnClick.Subscribe(&menu, [&menu, backPanel] { menu.OpenPanel(backPanel); });

    // The same buttons in the same order, so an index means the same tab in Menu and in Settings.
    // This has to come before the default tab is picked from the list.
    for (const GameObject* tab : settings.tabs) menu.SettingsTabs.tabs.emplace_back(tab->GetComponent<Button>());
    menu.DefaultSettingsTab = menu.SettingsTabs.tabs[GENERAL_TAB];
    menu.Screens[Menu::SETTINGS] = {board.Object().Parent(), {settings.tabs[GENERAL_TAB]}};
    return settings;
}

SpritePtr LoadingPicture() {
    return Art("food/sushi/salmon_nigiri");
}

void AddLoadingPage(Menu& menu) {
    Image& page = AddLoadingLook(menu, "LoadingPage", LoadingPicture());
    page.Object().SetActive(false);
    // Only the object is set, as this page has no button to select first.
    menu.Screens[Menu::LOADING].object = page.Object();
}

}  // namespace game
