#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/platform/game_platform.h"

namespace game {

/// Where the host's command text arrives, and where the platform and the orientation that it sets are kept.
class AutoAdSettings : public Component, public StaticInstance<AutoAdSettings> {
public:
    /// Raised after every batch of commands, whatever became of them.
    static inline Event<> OnRefresh;

    GamePlatform platform = GamePlatform::Google;
    Ori orientation = Ori::Landscape;

    static Ori InitOrientation();

    /// Runs each line as a command.
    void Receiver(std::string_view msg);

private:
    void OnCreate() override;
    void OnEnable() override { OnRefresh.Subscribe(this, &AutoAdSettings::RefreshOther); }
    void OnStart() override { Receiver("SetPlatform " + PlatformName(platform)); }
    void OnDisable() override { OnRefresh.Unsubscribe(this); }
    bool OnMessage(std::string_view method, const std::string& argument) override;

    void RefreshOther();
};

}  // namespace game
