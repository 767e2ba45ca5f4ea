#pragma once

#include "common/core/prelude.h"
#include "restaurant/kitchen/plates/dishwashable.h"

namespace game {

class Basin;

/// The side of a holder that lets the player take dishes out: a click sends one to the next station, and moving the
/// pointer first drags it. It serves one press, drag or flight at a time.
class DishGesture {
public:
    float dragThreshold = 8;               ///< Pixels of pointer travel that turn a press into a drag.
    float clickTimeoutDuration = 0.2f;     ///< A press held still for this long is a click; 0 waits for the release.
    float pendingScaleMultiplier = 1.15f;  ///< The swell of a pressed dish.
    float pendingScaleSpeed = 12;          ///< Rate of approach, per second; 0 swells at once.
    float dragSnapDuration = 0.08f;        ///< A dragged dish reaches the pointer in this time.
    float autoSendDuration = 0.4f;

protected:
    ~DishGesture() = default;

    /// False while the holder is busy with another dish.
    bool TryPress(IDishwashable& dish, float scaleInHolder);
    /// For the holder's update.
    void UpdateGesture();
    /// For a dish that leaves the holder by other means.
    void CancelPressOn(const IDishwashable& dish);
    bool IsDishUnderWay() const { return draggingDish || autoSend.IsRunning(); }
    /// Flies a dish that has left its holder into the basin, and takes it back if it is refused on arrival.
    Routine FlyInto(Ref<Basin> basin, Ref<IDishwashable> dish);

    RoutineHandle autoSend;

private:
    virtual void AutoSend(IDishwashable& dish) = 0;
    /// Lets go of the dish, which then follows the pointer.
    virtual void StartDragging(IDishwashable& dish) = 0;
    virtual bool TryDropDish(IDishwashable& dish) = 0;
    /// False when the holder has filled up meanwhile.
    virtual bool AddDishBack(IDishwashable& dish) = 0;

    void UpdatePress();
    void UpdatePendingScale();
    void BeginDrag(IDishwashable& dish);
    void UpdateDrag();
    void TakeBack(IDishwashable& dish);

    Ref<IDishwashable> pendingDish;
    Vec2 mouseDownPos;
    float mouseDownTime = 0;
    float restingScale = 1;
    float currentPendingScale = 1;

    Ref<IDishwashable> draggingDish;
    Vec3 snapStartPos;
    float snapElapsed = 0;
};

}  // namespace game
