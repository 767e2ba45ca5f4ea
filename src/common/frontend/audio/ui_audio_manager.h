#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// The interface's sounds. Each plays on a short-lived object of its own, so it outlasts the panel that asked for it.
/// Every scene has its own manager.
class UIAudioManager : public Component, public StaticInstance<UIAudioManager> {
public:
    struct NamedSound {
        Clip clip = nullptr;
        float volume = 1;
    };

    NamedSound buttonClicked;
    NamedSound buttonHovered;
    NamedSound screenChange;
    NamedSound panelOpen;
    NamedSound gameStart;

    /// "ButtonHovered", "ScreenChange", "PanelOpen" or "GameStart"; any other name is "ButtonClicked". The sound goes
    /// on through a scene load.
    void Play(std::string_view soundString) const;
    /// Does nothing for a missing clip.
    void PlayClip(Clip clip, float volume = 1) const;

    static bool IsAutismFilterOn();

private:
    void OnCreate() override { ReplaceInstance(); }

    const NamedSound& SoundNamed(std::string_view name) const;
};

}  // namespace game
