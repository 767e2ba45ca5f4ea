/*
 * Starts both games on a save folder they cannot use and checks what they tell the player. In one
 * case another copy already holds the folder, in the other it cannot be written. Both fixtures
 * first bring the folder into that state, then restart the engine and start a game on it. The
 * language is stored before the game starts, since the message has to appear in it.
 */
#include <filesystem>

#include <sys/stat.h>

#include "common/frontend/localization/stored_language.h"
#include "engine/application.h"
#include "engine/storage/files.h"
#include "scenes/restaurant/restaurant.h"
#include "scenes/vending/vending.h"
#include "support/other_copy.h"
#include "support/play_test.h"
#include "support/scoped_variable.h"
#include "vending/core/save_notice.h"

namespace game {
namespace {

/// As the game's own program starts it.
void StartGame(std::string_view game) {
    if (game == "vending") {
        // Falls back to English only if no language is stored, so the one a test has chosen stays.
        if (!HasStoredLanguage()) StoreLanguage("en");
        vending::StartVending({});
    } else {
        StartRestaurant({});
    }
}

struct Copy {
    const char* game;
    const char* language;
    const char* says;
};

class SecondCopy : public PlayTest, public testing::WithParamInterface<Copy> {
protected:
    // Takes down the player before the engine it drives. The folder must be released this way
    // before another copy can hold it.
    void Quit() {
        play.reset();
        engine.reset();
    }
};

INSTANTIATE_TEST_SUITE_P(
    , SecondCopy,
    testing::Values(Copy{"restaurant", "en", "The game is already running on this save folder."},
                    Copy{"restaurant", "zh_s", "游戏已在使用此存档文件夹运行。"},
                    Copy{"vending", "en", "Close the other copy first, then start this one again."},
                    Copy{"vending", "zh_s", "请先关闭另一个副本"}),
    [](const testing::TestParamInfo<Copy>& info) { return std::string(info.param.game) + "_" + info.param.language; });

TEST_P(SecondCopy, SaysOnScreenThatTheGameRunsOnItsFolderAndWritesNothingThere) {
    const auto& [game, language, says] = GetParam();
    StoreLanguage(language);
    // A first ordinary run fills the folder, so that the comparison below has files in it to
    // protect.
    StartGame(game);
    play->Wait(1);
    Quit();
    // Holds the folder until the test ends, through the whole second run.
    const OtherCopy first(DataFolder());
    ASSERT_TRUE(first.Holds());
    const auto files = FolderContent(DataFolder());

    const LogCapture errors(LogLevel::Error);
    Restart();
    StartGame(game);
    play->Wait(1);
    play->Expect(says);
    play->Expect(DataFolder());
    play->Click("Quit");
    EXPECT_TRUE(Application::IsQuitting());
    // Shuts down before the folder is compared, so anything written on the way out would be
    // noticed too.
    Quit();
    EXPECT_EQ(FolderContent(DataFolder()), files);
    for (const LogCapture::Line& line : errors.Lines()) ADD_FAILURE() << "The game logged: " << line.text;
}

struct Unwritable {
    const char* place;
    const char* language;
    const char* says;
};

class UnwritableFirstRun : public PlayTest, public testing::WithParamInterface<Unwritable> {
protected:
    /// Restarts on the unwritable folder, in the language.
    void StartOnUnwritableFolder() {
        const auto& [place, language, says] = GetParam();
        const std::string scratch = DataPath("scratch");
        std::filesystem::create_directories(scratch);
        folder = scratch + "/vending";
        // Lives to the end of this function, so the variable is still set when the default folder
        // is worked out and the engine restarts.
        std::optional<ScopedVariable> dataHome;
        if (place == std::string_view("XdgDataHomeNamesAFile")) {
            ASSERT_TRUE(WriteFile(scratch + "/file", ""));
            dataHome.emplace("XDG_DATA_HOME", (scratch + "/file").c_str());
            folder = DefaultDataFolder("vending");
        } else {
            std::filesystem::create_directories(folder);
            // Mode 0555 lets the folder be listed and entered but not written to. Some users, such
            // as root, may write regardless, and for them the case is skipped.
            chmod(folder.c_str(), 0555);
            if (access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "This user may write into a read-only folder";
        }
        options.dataFolder = folder;
        Restart();
        StoreLanguage(language);
    }
    // Gives the owner write permission back, without which nothing inside the folder could be
    // removed.
    void TearDown() override { chmod(folder.c_str(), 0755); }

    std::string folder;
};

INSTANTIATE_TEST_SUITE_P(
    , UnwritableFirstRun,
    testing::Values(Unwritable{"XdgDataHomeNamesAFile", "en", "because the save folder cannot be written"},
                    Unwritable{"XdgDataHomeNamesAFile", "zh_s", "无法写入存档文件夹，无法保存游戏。"},
                    Unwritable{"ReadOnlyFolder", "en", "because the save folder is read-only"}),
    [](const testing::TestParamInfo<Unwritable>& info) {
        return std::string(info.param.place) + "_" + info.param.language;
    });

TEST_P(UnwritableFirstRun, StartsTheVendingGameInItsLanguageAndSaysItCannotSave) {
    StartOnUnwritableFolder();
    // The skip inside the helper leaves only the helper, so the test has to return by itself.
    if (IsSkipped()) return;
    vending::StartVending({});
    play->Wait(1);
    play->Expect(GetParam().says);
    EXPECT_TRUE(FindFirst<vending::SaveNotice>()->IsShown());
    play->Click("SaveNotice/Sheet/Ok");
    EXPECT_FALSE(FindFirst<vending::SaveNotice>()->IsShown());
}

TEST_P(UnwritableFirstRun, StartsTheRestaurantAndSaysOnItsMainMenuThatItCannotSave) {
    StartOnUnwritableFolder();
    if (IsSkipped()) return;
    StartRestaurant({});
    play->Wait(12);
    play->Expect(GetParam().says);
    play->Click("SaveNotice/Sheet/Ok");
    // The menu has to answer once the notice is closed, so playing without saves stays possible.
    play->Click("New Game");
}

}  // namespace
}  // namespace game
