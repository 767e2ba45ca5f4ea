#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// The launch scene's overlay. This build checks nobody's age, so it only hands over to the game's first scene.
class AntiaddictionComponent : public Component {
public:
    Ref<GameObject> loadingPanel;
    Ref<GameObject> logCanvas;
    std::string firstScene;  ///< Scene number 1 unless set.

    void ShowLoadingPanel(bool show) { SetActive(loadingPanel, show); }
    void CanvasLogEnable(bool enable) { SetActive(logCanvas, enable); }

private:
    void OnStart() override;
};

/// The publisher's object, "Game Framework", which carries its components through the whole run.
class GameEntry : public Component, public StaticInstance<GameEntry> {
public:
    /// Null in a run that skipped the launch scene.
    static AntiaddictionComponent* Antiaddiction() {
        return instance ? instance->GetComponent<AntiaddictionComponent>() : nullptr;
    }

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnStart() override { Object().KeepAcrossScenes(); }
};

/// Takes the launch scene's overlay down once the game is up.
class GameScene : public Component {
    void OnStart() override;
};

/// Marks what one store does not allow to be shown.
class HideSetting : public Component {
    void OnCreate() override;
};

}  // namespace game
