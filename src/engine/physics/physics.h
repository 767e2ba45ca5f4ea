#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_matrix.h"

namespace engine {

class Dynamics;
class TriggerContacts;

/// Asks which colliders are where. Queries include triggers, and answer front to back: nearest depth first, then higher
/// sorting order. The pointers they return are good until the end of the frame.
class Physics : public Service<Physics> {
public:
    static constexpr float STEP = 1.f / 60;
    static constexpr LayerMask QUERIED_LAYERS = LayerMask::AllBut({Layer::IgnoreRaycast});

    Physics();
    ~Physics();

    static Collider* OverlapPoint(Vec2 point, LayerMask layers = QUERIED_LAYERS);
    static std::vector<Collider*> OverlapPointAll(Vec2 point, LayerMask layers = QUERIED_LAYERS);
    static Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers = QUERIED_LAYERS);
    static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask layers = QUERIED_LAYERS);
    /// Along the plane, in the order the ray meets them. With no direction it is a point query.
    static std::vector<Collider*> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                             LayerMask layers = QUERIED_LAYERS);

    /// The frontmost `T` that shares an object with a collider at the point, or null.
    template <class T>
    static T* FindAt(Vec2 point, LayerMask layers = QUERIED_LAYERS) {
        for (const Collider* collider : OverlapPointAll(point, layers)) {
            if (T* found = collider->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Part of a scene's set-up: colliders that are already touching are not told.
    static void IgnoreCollisions(Layer layer, LayerMask others) { Get().matrix.Ignore(layer, others); }
    static bool DoCollide(Layer a, Layer b) { return Get().matrix.Meet(a, b); }

    /// Raised before each fixed step, so never in a pause.
    static Event<>& OnStep() { return Get().onStep; }

    /// Runs the fixed steps that are due, then the trigger hooks, once a frame.
    void Step(float gameSeconds);

private:
    friend class Collider;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MoveBodies(int steps);

    std::vector<Collider*> colliders;  ///< Those switched on.
    CollisionMatrix matrix;
    std::unique_ptr<TriggerContacts> triggers;
    std::unique_ptr<Dynamics> dynamics;  ///< Only while there is a dynamic body.
    Event<> onStep;
    float secondsOwed = 0;
};

}  // namespace engine
