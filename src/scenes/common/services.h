#pragma once

namespace game {

/// The first thing in every scene: the preferences, unless an earlier scene has brought them, and its translator.
void AddPreferencesAndTranslator();

}  // namespace game
