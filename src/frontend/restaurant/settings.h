#pragma once

#include "core/base/singletons.h"

namespace game {

/// The settings panel, and the one place that applies the stored settings.
class Settings : public Component, public StaticInstance<Settings> {
public:
    /// Also called on a panel that is inactive or has no widgets.
    void BootSettings();
};

}  // namespace game
