/*
 * Connects click events to browser pages when the components start. The community page is chosen
 * by language, while the other two open one fixed address.
 */
#include "common/frontend/store/link_buttons.h"

#include "common/core/pointer/react_to_pointer.h"
#include "common/frontend/localization/language.h"
#include "common/frontend/localization/localization_manager.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/links.h"
#include "engine/ui/button.h"

namespace game {

void BrackwingButton::OnStart() {
    GetComponent<Button>()->OnClick.Subscribe(this, &BrackwingButton::OpenPage);
}

void BrackwingButton::OpenPage() const {
    constexpr int TURKISH = 8;
    // Read at each click rather than at the start, so a language changed in between still picks
    // the matching invite.
    const int spoken = LocalizationManager::GetLanguageInt();
    OpenLink(spoken == language::SIMPLIFIED_CHINESE ? chineseInvite
             : spoken == TURKISH                    ? turkishInvite
                                                    : generalInvite);
}

void VelmoLogoViewController::OnStart() {
    reactToPointer->OnPointerSelected.Subscribe(this, [this] { OpenLink(address); });
}

void CrossPromo::OnStart() {
    GetComponent<Button>()->OnClick.Subscribe(this, &CrossPromo::Open);
    // Destroys the whole object, not just this component, so the button goes with it.
    if (KeyValueStore::GetInt("BlackMarketUnlock") == 0) Object().Destroy();
}

void CrossPromo::Open() const {
    OpenLink(address);
}

}  // namespace game
