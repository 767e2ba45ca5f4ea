#pragma once

#include "common/frontend/localization/localized_label.h"

namespace game {

/// A longer text whose translations travel with it.
struct ParagraphSO {
    std::string description;        ///< In English.
    std::string descriptionLocale;  ///< Joined by "&&": zh_s, zh_t, tr, ja, ko, de, es, fr, pt, ru.
};

/// Shows a paragraph in the player's language.
class LocalizedParagraph : public LocalizedLabel {
public:
    std::optional<ParagraphSO> paragraph;

    void UpdateText() override;
};

}  // namespace game
