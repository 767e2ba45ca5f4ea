#include "common/persistence/files/player_notes.h"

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
    for (const auto& wording : std::exchange(*notes, {})) worded.push_back(wording());
    return worded;
}

}  // namespace game
