#pragma once

#include <vector>

#include <box2d/b2_world.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_matrix.h"

namespace engine {

/// Moves the dynamic bodies with Box2D. The scene is the truth: each frame the mirror is brought up to date with it,
/// stepped, and read back. No game code runs inside a step, so the game may change anything at any time.
class Dynamics : private b2ContactFilter {
public:
    explicit Dynamics(const CollisionMatrix& layers);

    void Simulate(const std::vector<Body*>& bodies, const std::vector<Collider*>& colliders, int steps, float step);

private:
    struct Mover {
        Ref<Body> body;
        b2Body* mirror;
        Vec2 position;  ///< The object's pose after the last step, by which a move made by the game is noticed.
        float rotation = 0;
    };

    struct Solid {
        Ref<Collider> collider;
        Ref<Body> owner;  ///< None for scenery, which has a fixed Box2D body of its own.
        Shape localShape;
        Shape worldShape;
        Layer layer;
        b2Fixture* fixture = nullptr;
    };

    static Solid Describe(Collider& collider);
    static bool IsOutdated(const Solid& solid);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void DropOutdated();
    void AddMovers(const std::vector<Body*>& bodies);
    void AddSolids(const std::vector<Collider*>& colliders);
    void Mirror(Solid& solid);
    void PlaceScenery();
    static void Send(const Mover& mover);
    static void Receive(Mover& mover);

    const CollisionMatrix& matrix;
    b2World world;
    std::vector<Mover> movers;
    std::vector<Solid> solids;
    bool groundShifted = false;  ///< Something that a sleeping body may rest on has moved or gone.
};

}  // namespace engine
