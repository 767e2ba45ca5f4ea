#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// The templates of the pop-ups that code opens with no scene object to ask. A scene that has pop-ups holds one.
class GameAssets : public Component, public SceneInstance<GameAssets> {
public:
    Template TestBaseAnimObject;
    Template ActionPopUp;
    Template ToolTipInfoPopUp;
    Template SkipToDayPopUp;

    /// The `PopUp` component of a new, still inactive copy; null where the scene has no such template.
    ///
    ///     auto* popUp = GameAssets::Build<ItemActionsPopUp>(&GameAssets::ActionPopUp);
    template <class PopUp>
    static PopUp* Build(Template GameAssets::*source) {
        const GameAssets* assets = Instance();
        return assets && assets->*source ? (assets->*source)().template GetComponent<PopUp>() : nullptr;
    }
};

}  // namespace game
