#pragma once

#include "common/frontend/localization/localized_label.h"
#include "common/frontend/localization/translate.h"

namespace game {

/// Translates the English text that its label was authored with.
class LocalizedText : public LocalizedLabel {
public:
    bool isTitleCase = false;
    bool updateLayoutOnChange = false;

    void UpdateText() override;
    void SetTextAndTranslate(std::string newSourceText);

private:
    void OnCreate() override;

    std::optional<std::string> textToTranslate;  ///< Taken from the label on creation, unless set before.
};

}  // namespace game
