#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace game {

/// An English text in the player's language; unchanged in a scene without a translator.
std::string T(std::string_view english);

/// Writes a computed, already translated text into a label, stopping the label's `LocalizedText` so that a change of
/// language does not overwrite it. A missing label is skipped.
void SetDynamicText(engine::Text* label, const std::string& text);

/// Shows an English text translated; a label with a `LocalizedText` goes on following the language. A missing label is
/// skipped.
void SetLocalizedText(engine::Text* label, const std::string& english);

}  // namespace game
