#pragma once

#include "common/core/prelude.h"

namespace game {

/// Keeps the text on its object in the player's language for as long as it is enabled.
class LocalizedLabel : public Component {
public:
    bool localize = true;

    virtual void UpdateText() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Null when there is nothing to translate into or with.
    Text* LabelToTranslate() const;
    /// Undoes the quoting that translators' spreadsheets leave behind.
    static std::string Unescape(const std::string& translation);
    /// Chinese, Japanese and Korean are hard to read in bold, so a bold label loses it for as long as they show.
    void ApplyBoldRule(Text& label);

private:
    std::optional<bool> wasBold;
};

/// Lays out the object's rectangle, then its parent's, at once.
void RebuildOwnAndParentLayout(GameObject& object);

}  // namespace game
