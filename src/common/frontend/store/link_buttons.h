#pragma once

#include "common/core/prelude.h"

/// Buttons that open a page in the browser. An empty address opens nothing.

namespace game {

class ReactToPointer;

/// Opens the community that speaks the player's language. It sits on a button.
class BrackwingButton : public Component {
public:
    std::string chineseInvite;
    std::string turkishInvite;
    std::string generalInvite;

    void OpenPage() const;

private:
    void OnStart() override;
};

/// The studio's logo, which leads to its page.
class VelmoLogoViewController : public Component {
public:
    Ref<ReactToPointer> reactToPointer;
    std::string address;

private:
    void OnStart() override;
};

/// A button for another of the maker's games. It removes itself unless a stored value unlocks it.
class CrossPromo : public Component {
public:
    std::string address;

    void Open() const;

private:
    void OnStart() override;
};

}  // namespace game
