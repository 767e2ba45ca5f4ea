#pragma once

#include "common/core/prelude.h"

namespace game {

/// A one-line text on a background that is kept just wide enough for it.
class TextPanelViewController : public Component {
public:
    Ref<Text> text;
    Ref<Image> image;
    float padding = 15;
    bool center = false;  ///< Shifts the panel left by half of what it has grown.

    const std::string& GetLabel() const;
    void SetLabel(std::string label);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Vec2 initialPosition;
    float initialWidth = 0;
};

}  // namespace game
