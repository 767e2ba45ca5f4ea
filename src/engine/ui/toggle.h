#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A switch that a click turns on and off.
class Toggle : public Clickable {
public:
    Ref<GameObject> checkmark;  ///< Active while on.
    Event<bool> OnValueChanged;

    bool IsOn() const { return on; }
    /// Raises nothing when the value stays.
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

private:
    void OnStart() override;
    void Activate() override { SetOn(!on); }

    bool on = false;
};

}  // namespace engine
