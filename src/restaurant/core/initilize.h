#pragma once

#include "common/core/prelude.h"

namespace game {

class Settings;

/// Boots a scene: applies the stored settings and sets the frame rate. It can also show the frames per second.
/// The name, short for "initialize", keeps its old spelling.
class Initilize : public Component {
public:
    Ref<Settings> settings;
    bool ShowFPS = false;
    Ref<Text> fpsText;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float smoothedFrameTime = 0;
};

}  // namespace game
