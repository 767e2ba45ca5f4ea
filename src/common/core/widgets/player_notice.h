#pragma once

#include "common/core/prelude.h"

namespace game {

/// Tells the player, in their language, what became of their files: each note of `NoteForPlayer` as it comes, and
/// whatever a game adds. Each line stays until the player dismisses the sheet. While it is shown the keys and the pad
/// are on its button, and afterwards on what they were on before.
class PlayerNotice : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Label> message;
    Ref<Button> okButton;

    bool IsShown() const { return shown; }
    void Dismiss();

protected:
    void OnUpdate() override;
    /// Adds a paragraph to what is shown.
    void Tell(const std::string& text);
    /// The player has put the sheet away.
    virtual void OnDismissed() {}

private:
    bool shown = false;
    Ref<GameObject> selectedBefore;
};

}  // namespace game
