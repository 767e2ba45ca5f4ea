#pragma once

#include "common/core/base/base_pop_up.h"

namespace game {

/// A developer's tool: the typed day becomes the current one, with all that is planned up to it unlocked, and ends at
/// once. Enter confirms; a click outside the panel cancels.
class SkipToDayPopUp : public BasePopUp {
public:
    Ref<TextField> inputField;
    Ref<Text> titleText;
    Ref<GameObject> popupPanel;

    /// Null in a scene whose `GameAssets` has no such template.
    static SkipToDayPopUp* Create(Vec3 spawnPos);

    void Setup(Vec3 spawnPos);
    void ConfirmInputAndClose();

private:
    void OnUpdate() override;
    void CheckInputs();
};

}  // namespace game
