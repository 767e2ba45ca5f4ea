#pragma once

#include "common/core/prelude.h"

namespace game {

/// What floats above a scene's interface. Each has a canvas of its own, which the pointer passes through.

class ControlSystem;
class FloatingTextSpawner;
class PlayerNotice;
class TooltipUI;

TooltipUI& AddOverlayTooltip();
FloatingTextSpawner& AddFloatingTexts();

struct DrawnPointer {
    ControlSystem& control;
    Image& hand;  ///< The normal look.
};

/// The sheet that tells the player what became of their files, hidden until there is something to tell. Its object is
/// "SaveNotice", with "Sheet/Text" and "Sheet/Ok". A game may give it a notice of its own kind, which tells more.
template <class Notice>
Notice& AddPlayerNotice(Canvas& canvas) {
    return static_cast<Notice&>(
        BuildPlayerNotice(canvas, [](GameObject& object) -> PlayerNotice& { return object.AddComponent<Notice>(); }));
}
PlayerNotice& BuildPlayerNotice(Canvas& canvas, const std::function<PlayerNotice&(GameObject&)>& addNotice);

/// The drawn pointer in place of the system's cursor, with its hub. It hovers over what is on `hoverCanvas`.
DrawnPointer AddDrawnPointer(const Canvas& hoverCanvas);

}  // namespace game
