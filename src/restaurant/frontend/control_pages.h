#pragma once

#include "common/core/prelude.h"

namespace game {

/// Pages of which one shows at a time. The first child of each tab is its highlight.
struct TabbedPages {
    std::vector<Ref<GameObject>> tabs;
    std::vector<Ref<GameObject>> contents;

    void ShowPage(int index) const;
};

/// The pages that explain the controls.
class ControlSchemeTab : public Component, public TabbedPages {
public:
    void OpenPanel(int index) const { ShowPage(index); }

private:
    void OnStart() override { OpenPanel(0); }
};

/// The picture of one control, on the device that the preferences name.
class ControlButton : public Component {
public:
    Ref<Image> ControlImage;
    SpritePtr KeyboardControlIcon, XboxControlIcon, PlaystationControlIcon, SteamDeckControlIcon;

    void Refresh();

private:
    void OnEnable() override { Refresh(); }
};

}  // namespace game
