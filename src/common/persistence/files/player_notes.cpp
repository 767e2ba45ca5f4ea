/*
 * Queues notes as functions, and calls them only when they are taken, so that the wording uses the
 * language of that time. It also turns the system error of a failed save into a sentence.
 */
#include "common/persistence/files/player_notes.h"

#include <cerrno>

#include "common/frontend/localization/translate.h"
#include "engine/base/per_run.h"

namespace game {
namespace {

engine::PerRun<std::vector<std::function<std::string()>>> notes;

}  // namespace

void NoteForPlayer(std::function<std::string()> wording) {
    notes->push_back(std::move(wording));
}

bool HasNotesForPlayer() {
    return !notes->empty();
}

std::vector<std::string> TakeNotesForPlayer() {
    std::vector<std::string> worded;
    // The queue is emptied before the first wording runs, so a note added by a wording waits for
    // the next call and cannot disturb this loop.
    for (const auto& wording : std::exchange(*notes, {})) worded.push_back(wording());
    return worded;
}

std::string SaveFailureText(const engine::Status& failure) {
    // Any error outside these two groups gets the general sentence.
    switch (failure.SystemError()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return T("The game cannot save, because the disk is full. It keeps trying.");
        case EROFS:
        case EACCES:
        case EPERM: return T("The game cannot save, because the save folder is read-only. It keeps trying.");
        default: return T("The game cannot save, because the save folder cannot be written. It keeps trying.");
    }
}

}  // namespace game
