#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/result.h"

namespace game {

/// What the player must be told about their files: one found damaged and kept aside, and what came back in its place.
/// A store adds a note when it finds the fault, often before any screen exists; a notice on screen takes the notes and
/// words them in the language of that moment.
void NoteForPlayer(std::function<std::string()> wording);
bool HasNotesForPlayer();
/// The notes not taken before, worded now.
std::vector<std::string> TakeNotesForPlayer();
/// Why a save failed, in a sentence for the player.
std::string SaveFailureText(const engine::Status& failure);

}  // namespace game
