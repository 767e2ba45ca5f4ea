#pragma once

namespace game {

/// The first thing in every scene: the preferences, unless an earlier scene has brought them, and its translator.
void AddPreferencesAndTranslator();

/// What buttons and panels sound like.
void AddInterfaceSounds();

}  // namespace game
