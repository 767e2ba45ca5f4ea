/*
 * Watches what LocalPrefs reports about reading and writing the save, and turns each piece of news
 * into one message. OnUpdate asks anew at every update, so trouble that turns up after the start
 * is told too. A counter walks the list of files kept aside, and a flag for each other kind of
 * trouble keeps its message from being repeated.
 */
#include "vending/core/save_notice.h"

#include "common/frontend/localization/translate.h"
#include "common/persistence/files/player_notes.h"
#include "common/persistence/local_prefs/local_prefs.h"
#include "vending/core/day_controller.h"

namespace game::vending {

void SaveNotice::OnUpdate() {
    PlayerNotice::OnUpdate();
    const LocalPrefs& prefs = LocalPrefs::Data();
    // The counter outlives the call, so a file that joins the list later is told once: with two
    // files told and a third added, the loop runs for index 2 alone.
    for (; toldFiles < prefs.FilesKeptAside().size(); ++toldFiles) {
        const std::string& path = prefs.FilesKeptAside()[toldFiles];
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path serves as
        // the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        if (prefs.RestoredPrevious()) {
            const DayController* days = DayController::Instance();
            Tell(Format(T("Your saved business could not be read, so the one saved just before came back: day {0}. The "
                          "damaged file was kept as {1}."),
                        days ? days->CurrentDay() : 1, name));
            continue;
        }
        Tell(
            prefs.LoadedStoredData()
                ? Format(
                      T("A damaged copy of your saved business was kept as {0}. The game goes on from the other copy."),
                      name)
                : Format(
                      T("Your saved business could not be read, so a new one has begun. The old file was kept as {0}."),
                      name));
    }
    if (!toldOfMissingFile && prefs.RestoredMissingFile()) {
        toldOfMissingFile = true;
        // While there is no DayController, the message falls back to day 1.
        const DayController* days = DayController::Instance();
        Tell(Format(T("The file of your saved business was missing, so the one saved just before came back: day {0}."),
                    days ? days->CurrentDay() : 1));
    }
    // Some models are read a few frames after the start.
    if (!toldOfRestoredPart && !prefs.RestoredEntries().empty()) {
        toldOfRestoredPart = true;
        Tell(T("Part of your saved business could not be read, and came back as it was saved just before."));
    }
    if (!toldOfDamage && (prefs.ReadInPart() || !prefs.DamagedEntries().empty())) {
        toldOfDamage = true;
        Tell(T("Part of your saved business could not be read and has started afresh."));
    }
    if (prefs.LastSave()) {
        toldOfFailure = false;
    } else if (!toldOfFailure) {
        toldOfFailure = true;
        Tell(SaveFailureText(prefs.LastSave()));
    }
}

}  // namespace game::vending
