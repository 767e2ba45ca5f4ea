/*
 * Collects waiting notes each frame and gathers them on one sheet until it is dismissed. Opening
 * and dismissing also hand the selection to the button and back.
 */
#include "common/core/widgets/player_notice.h"

#include "common/persistence/files/player_notes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace game {

void PlayerNotice::Dismiss() {
    shown = false;
    if (group) group->SetShown(false);
    // If the selection has since moved elsewhere, it stays there.
    if (okButton && EventSystem::Selected() == &okButton->Object()) EventSystem::SetSelected(selectedBefore);
    OnDismissed();
}

void PlayerNotice::OnUpdate() {
    if (!HasNotesForPlayer()) return;
    for (const std::string& note : TakeNotesForPlayer()) Tell(note);
}

void PlayerNotice::Tell(const std::string& text) {
    // A blank line between two, as each may take several.
    if (message) message->SetText(shown ? message->GetText() + "\n\n" + text : text);
    // Only the text that opens the sheet saves the selection; a second would save the button
    // itself.
    if (!std::exchange(shown, true) && okButton) {
        selectedBefore = EventSystem::Selected();
        okButton->Select();
    }
    if (group) group->SetShown(true);
}

}  // namespace game
