#pragma once

#include "common/core/prelude.h"

namespace game {

/// What the wash line knows of a plate or a cup. The dish only records its stages; the stations keep them in order.
class IDishwashable {
public:
    virtual bool IsDirtyDish() const = 0;
    virtual bool IsDraggable() const = 0;
    /// Both setters also decide anew whether the pointer can pick the dish.
    virtual void SetDirtyDish(bool dirty) = 0;
    virtual void SetDraggable(bool draggable) = 0;

    virtual bool IsSoaked() const = 0;
    virtual bool IsScrubbed() const = 0;
    virtual bool IsRinsed() const = 0;
    virtual bool IsDried() const = 0;

    virtual GameObject& DishObject() const = 0;

    virtual void SetSoaked(bool soaked) = 0;
    virtual void SetScrubbed(bool scrubbed) = 0;
    virtual void SetRinsed(bool rinsed) = 0;
    /// Drying counts one washed dish in the day's summary.
    virtual void SetDried(bool dried) = 0;
    /// Clears the dirty flag, the four stages and the clean-return flag.
    virtual void ResetDishState() = 0;

protected:
    ~IDishwashable() = default;
};

}  // namespace game
