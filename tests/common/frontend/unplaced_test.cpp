/*
 * Sets up front-end components by hand, runs frames so that they start, then clicks, raises events
 * or changes stored preferences and checks what follows. Preferences and references are filled in
 * before the frame that starts a component, as it may read them just once. The tests share a
 * canvas, the preferences and translator that the constructor composes, and a global link opener
 * that the destructor clears.
 */
#include "common/core/pointer/react_to_pointer.h"
#include "common/frontend/audio/casino_light_sfx.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/audio/volume_followers.h"
#include "common/frontend/config/configurator.h"
#include "common/frontend/localization/layout_text.h"
#include "common/frontend/store/leaderboard_ui.h"
#include "common/frontend/store/link_buttons.h"
#include "common/frontend/store/store_services.h"
#include "common/persistence/preferences/save.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/skeleton/skeleton.h"
#include "engine/scene/scenes.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/links.h"
#include "engine/ui/layout.h"
#include "restaurant/core/game_manager.h"
#include "restaurant/frontend/pause_menu_ui.h"
#include "restaurant/frontend/settings.h"
#include "scenes/common/services.h"
#include "scenes/common/ui_kit.h"
#include "support/play_test.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The front end's parts that the shipped scenes do not use.
class Unplaced : public PlayTest {
protected:
    Unplaced() { Compose(AddPreferencesAndTranslator); }
    // The opener outlives a test's body, and the one set by the links test refers to a local list
    // that is gone by now.
    ~Unplaced() override { SetLinkOpener({}); }

    // Name and caption are the same, so a test can click a button by the word it shows. Buttons
    // are 70 high, so two that are 100 apart do not overlap.
    Button& AddButton(const char* name, float y) {
        return kit::AddButton(canvas, name, name, kit::Center({300, 70}, {0, y}));
    }

    // Made before the constructor's body runs, thus before the preferences and the translator are
    // composed.
    Canvas& canvas = kit::AddCanvas("Canvas", 0);
};

TEST_F(Unplaced, ConfiguredLabelsShowTheirRowInThePlayersLanguage) {
    auto& lists = Spawn<LocalizeManager>();
    // The shipped lists are loaded first and two of them then replaced; the tutorial titles below
    // still come from the shipped data.
    lists.LoadShippedLists();
    lists.TranslateConfigList.rows = {{3, {{"a;b", "", "你好！"}}}};
    lists.ToolConfigList.rows = {{.Id = 3, .Name = {{"Grill"}}}};
    // The language, the type and the id must all be set before Step, in which the configurator
    // writes its label. A label that still reads "unchanged" shows that no text was found.
    const auto shown = [this](ConfigType type, int id, int language) {
        Save::WriteInt("Language", language);
        Label& label = kit::AddValue(canvas, "Label", "unchanged", kit::Stretch());
        auto& configurator = label.Object().AddComponent<Configurator>();
        configurator.Type = type;
        configurator.Id = id;
        Step();
        return label.GetText();
    };
    // Language 4 takes the third column and narrows its exclamation mark; language 12 takes the
    // first, with the semicolon shown as a comma.
    EXPECT_EQ(shown(ConfigType::Text, 3, 4), "你好!");
    EXPECT_EQ(shown(ConfigType::Text, 3, 12), "a,b");
    EXPECT_EQ(shown(ConfigType::TutorialTitle, 1, 1), "Das Band");
    EXPECT_EQ(shown(ConfigType::TutorialTitle, 9, 0), "unchanged");
    // The tool list does have a row with id 3, but a shop title must not be taken from it.
    EXPECT_EQ(shown(ConfigType::ShopTitle, 3, 0), "unchanged") << "while the item list is empty";
    // The sprite tag brings a space of its own, hence the two in a row.
    EXPECT_EQ(IconParser::Parse("5 Population"), "5  <sprite name=\"Population\">");
}

TEST_F(Unplaced, SettingsThatAreNotShownAreStoredAndCanBeReset) {
    auto& volume = Spawn<PostProcessingVolume>("Global Volume");
    Ref<Settings> settings;
    Compose([&] {
        settings = Spawn<Settings>();
        for (Ref<Dropdown>* list : {&settings->PostProcessing, &settings->ShadowQuality, &settings->VFXQuality,
                                    &settings->GraphicsQuality, &settings->CameraMode, &settings->ResolutionDropdown}) {
            *list = kit::AddDropdown(canvas, "List", kit::Sized(300, 64), {"0", "1", "2"});
        }
        for (Ref<Toggle>* toggle : {&settings->TutorialToggle, &settings->AutismFilter})
            *toggle = kit::AddToggle(canvas, "Toggle", kit::Sized(104, 64));
        for (Ref<Slider>* slider : {&settings->CameraSensitivity, &settings->SpeechVolume})
            *slider = kit::AddSlider(canvas, "Slider", kit::Sized(300, 64));
    });
    // The placeholder options "0", "1" and "2" have been replaced by real resolutions.
    EXPECT_EQ(settings->ResolutionDropdown->Options()[settings->ResolutionDropdown->Value()], "1920 × 1080");

    for (Dropdown* list : FindAll<Dropdown>()) list->SetValue(1);
    // A click flips a toggle, so the result depends on where it started: the autism filter ends at
    // 1 and the tutorial toggle, which starts on, at 0.
    for (Toggle* toggle : FindAll<Toggle>()) toggle->Click();
    for (Slider* slider : FindAll<Slider>()) slider->SetValue(1);
    for (const char* key : {"PostProcessing", "ShadowQuality", "VFXQuality", "GraphicsQuality", "CameraMode",
                            "ScreenResolutionIndex", "AutismFilter", "CameraSensitivity", "SpeechVolume"}) {
        // The default of -1 tells a setting that was never stored from one stored as 0.
        EXPECT_EQ(Save::ReadFloat(key, -1), 1) << key;
    }
    EXPECT_EQ(Save::ReadInt("TutorialToggle", -1), 0);
    EXPECT_EQ(volume.weight, 0.7f);

    // The scene must be registered before the reset can load it by name; the next Step makes it
    // the active one.
    Scenes::Add("MainMenu", [] {});
    ASSERT_TRUE(KeyValueStore::SetInt("Stage", 2));
    Settings::ResetSaveAndReloadMainMenu();
    Step();
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    // Two stores have to be emptied: the preferences, where -1 now means absent, and the key-value
    // store with its "Stage".
    EXPECT_EQ(Save::ReadInt("CameraMode", -1), -1);
    EXPECT_FALSE(KeyValueStore::HasKey("Stage"));
}

TEST_F(Unplaced, TheLeaderboardListsWhatTheServiceHandsBack) {
    auto& service = Spawn<SteamLeaderboards>();
    Ref<LeaderboardUI> board;
    Compose([&] {
        board = kit::AddRect(canvas, "Board").Object().AddComponent<LeaderboardUI>();
        board->userInfoParentObject = board->Object();
        // A function rather than an object, so that calling it builds a new row. The row stays
        // inactive while its labels and avatar are filled in.
        board->userInfoTemplate = []() -> GameObject& {
            auto& row = GameObject::CreateInactive("Row").AddComponent<UserInfoUI>();
            kit::SetPlace(row, kit::Stretch());
            for (Ref<Text>* label : {&row.rankText, &row.userNameText, &row.scoreText})
                *label = kit::AddValue(row, "Text", "", kit::Stretch());
            row.avatar = kit::AddIcon(row, "Avatar", nullptr, kit::Sized(64, 64));
            return row.Object();
        };
    });
    // The event carries no data: the board reads this list when it is raised, so the list is
    // filled first.
    service.currentUserDataList = {{"Mei", 1, 12000}};
    service.OnLeaderboardDownloadDone.Raise();
    Step();
    EXPECT_TRUE(play->Shows("#1") && play->Shows("12,000"));

    board->UpdateLeaderboard(0);
    Step();
    EXPECT_FALSE(play->Shows("Mei"));
    EXPECT_EQ(SteamManager::Instance()->GetLanguageIndex(), 4);
}

TEST_F(Unplaced, LinksOpenByLanguageAndTheCrossPromotionRemovesItself) {
    std::vector<std::string> opened;
    // Catches the addresses in a list in place of opening them.
    SetLinkOpener([&opened](const std::string& address) { opened.push_back(address); });
    auto& community = AddButton("Community", 0).Object().AddComponent<BrackwingButton>();
    community.chineseInvite = "https://example.org/zh";
    community.generalInvite = "https://example.org/all";
    const Ref<CrossPromo> promotion = AddButton("Promotion", 100).Object().AddComponent<CrossPromo>();
    auto& logo = Spawn<VelmoLogoViewController>();
    logo.reactToPointer = GameObject::CreateInactive("Logo").AddComponent<ReactToPointer>();
    logo.address = "https://example.org/studio";

    for (const int language : {4, 8, 1}) {
        Save::WriteInt("Language", language);
        play->Click("Community");
    }
    // Raised by hand, since the logo's object is inactive and no pointer can select it.
    logo.reactToPointer->OnPointerSelected.Raise();
    // The order and the number must match exactly. Three clicks and the logo give three addresses,
    // so one of the clicks opens none.
    EXPECT_THAT(opened, ElementsAre("https://example.org/zh", "https://example.org/all", "https://example.org/studio"));
    // Nobody clicked the promotion: it went by itself during the frames that the clicks ran.
    EXPECT_FALSE(promotion);
}

TEST_F(Unplaced, TheSmallPausePanelMovesTheGameState) {
    auto& game = Spawn<GameManager>();
    auto& panel = Spawn<PauseMenuUI>();
    panel.resumeButton = AddButton("Resume", 0);
    panel.mainMenuButton = AddButton("Leave", 100);
    // Lets the panel connect itself to its buttons, which must be assigned by then.
    Step();
    game.PauseGame();
    play->Click("Resume");
    EXPECT_EQ(game.CurrentState(), GameState::Playing);
    play->Click("Leave");
    EXPECT_EQ(game.CurrentState(), GameState::Menu);
}

TEST_F(Unplaced, CasinoLightsClickOnlyUnderThePointer) {
    GameObject& sign = kit::AddPanel(canvas, "Sign", kit::Top({200, 200})).Object();
    auto& skeleton = sign.AddComponent<Skeleton>();
    skeleton.SetData({.animations = {{"hover", {2.6667f}}}});
    // The animation already loops before the pointer arrives, so the pointer alone makes the
    // difference between the two checks.
    skeleton.SetAnimation(0, "hover", true);
    const auto& source = sign.AddComponent<AudioSource>();
    auto& lights = sign.AddComponent<CasinoLightSFX>();
    lights.sfxHelper = sign.AddComponent<SFXHelper>();
    lights.lightOnSound = Sound("common/tick");

    // Must run out its full half second in silence. The same span is then enough for a sound once
    // the pointer is on the sign.
    EXPECT_FALSE(RunUntil([&source] { return source.IsPlaying(); }, 0.5f));
    play->Move(sign);
    EXPECT_TRUE(RunUntil([&source] { return source.IsPlaying(); }, 0.5f));
}

TEST_F(Unplaced, SpeechStartsAtTheStoredVolumeAndNormalizesItOnlyAfterAChange) {
    Save::WriteFloat(pref_keys::MASTER_VOLUME, 0.2f);
    Save::WriteFloat(pref_keys::SPEECH_VOLUME, 4);
    auto& speech = Spawn<Speech>();
    speech.source = Spawn<AudioSource>();
    Step();
    // At the start the stored 4 is used as it is: 0.2 * 4 = 0.8. After a change it counts as 0.4,
    // which gives 0.2 * 0.4 = 0.08.
    EXPECT_FLOAT_EQ(speech.source->volume, 0.8f);
    speech.OnAudioSettingsChanged();
    EXPECT_FLOAT_EQ(speech.source->volume, 0.08f);
}

TEST_F(Unplaced, AVolumeSetterFollowsItsOwnChannel) {
    Save::WriteFloat(pref_keys::MASTER_VOLUME, 0.5f);
    for (const auto& [type, key] : {std::pair{VolumeType::Music, pref_keys::TRACK_VOLUME},
                                    {VolumeType::Sfx, pref_keys::SOUND_EFFECTS},
                                    {VolumeType::Speech, pref_keys::SPEECH_VOLUME}}) {
        SCOPED_TRACE(key);
        // Earlier channels are left at 0.2, so in the later passes a setter that read one of them
        // would give 0.1 here and not 0.5 * 0.8 = 0.4.
        Save::WriteFloat(key, 0.8f);
        auto& source = Spawn<AudioSource>();
        auto& setter = source.Object().AddComponent<VolumeSetter>();
        setter.type = type;
        Step();
        EXPECT_FLOAT_EQ(source.volume, 0.4f);
        Save::WriteFloat(key, 0.2f);
        // Called by hand to take up the new value: 0.5 * 0.2 = 0.1.
        setter.SetVolume();
        EXPECT_FLOAT_EQ(source.volume, 0.1f);
    }
}

TEST_F(Unplaced, ALayoutTextLaysItsParentOutAtTheEndOfEachFrameInWhichItIsEnabled) {
    RectTransform& block = kit::AddRect(canvas, "Block");
    auto& column = block.Object().AddComponent<ColumnLayout>();
    block.Object().AddComponent<SizeFitter>();
    auto& refresher = kit::AddValue(block, "Text", "Tea", kit::Sized(200, 40)).Object().AddComponent<LayoutText>();
    // Lets the first layout settle, so that the heights below change through the refresher alone.
    Step(2);

    for (const float padding : {10.f, 30.f}) {
        const float before = block.Height();
        // With the refresher disabled, a frame passes without the new padding showing. Enabling it
        // does not lay out at once either: the height changes at the end of the next frame, to 40
        // + 10 = 50 and then to 40 + 30 = 70.
        refresher.SetEnabled(false);
        column.padding.top = padding;
        Step();
        refresher.SetEnabled(true);
        EXPECT_EQ(block.Height(), before);
        Step();
        EXPECT_EQ(block.Height(), 40 + padding);
    }
}

}  // namespace
}  // namespace game
