/*
 * Keeps the list of enabled colliders, answers queries from it, and advances physics by fixed
 * steps. Queries test the current shape of each listed collider and sort the hits. Step turns
 * frame time into whole steps, raises the step event for each, moves the bodies and then updates
 * the trigger contacts. Dynamic bodies go through Dynamics, and others with a speed are moved
 * directly.
 */
#include "engine/physics/physics.h"

#include "engine/base/lists.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/scene/search.h"

namespace engine {
namespace {

// Keeps a long frame from causing so much work that the next one is long too.
constexpr int MOST_STEPS_A_FRAME = 8;
/// Of a step. Frames of about one step then get exactly one each, instead of none and two by turns.
constexpr float STEP_TOLERANCE = 0.25f;

// Pairs compare by depth first. The order is negated so that 5 comes before 2 in an ascending
// sort; without a renderer it counts as 0.
std::pair<float, int> DistanceFromViewer(const Collider* collider) {
    const auto* renderer = collider->GetComponent<SpriteRenderer>();
    return {collider->Position().z, renderer ? -renderer->sortingOrder : 0};
}

template <class Test>
std::vector<Collider*> FrontToBack(const std::vector<Collider*>& colliders, LayerMask layers, Test test) {
    std::vector<Collider*> hits;
    for (Collider* collider : colliders) {
        if (layers.Has(collider->Object().GetLayer()) && test(collider->WorldShape())) hits.push_back(collider);
    }
    // Stable, so colliders with equal depth and order stay in the order in which they were
    // enabled.
    std::ranges::stable_sort(hits, {}, DistanceFromViewer);
    return hits;
}

Collider* First(const std::vector<Collider*>& hits) {
    return hits.empty() ? nullptr : hits.front();
}

void Coast(Body& body, float seconds) {
    body.Object().Translate(Vec3(body.velocity * seconds, 0));
    if (body.angularVelocity == 0 || body.freezeRotation) return;
    body.Object().SetRotation(body.Object().Rotation() + body.angularVelocity * seconds);
}

}  // namespace

Physics::Physics() : triggers(std::make_unique<TriggerContacts>(matrix)) {}

// Defined here because unique_ptr can only destroy TriggerContacts and Dynamics where their full
// types are known.
Physics::~Physics() = default;

Collider* Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    return First(OverlapPointAll(point, layers));
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 point, LayerMask layers) {
    return FrontToBack(Get().colliders, layers, [point](const Shape& shape) { return shape.Contains(point); });
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return First(OverlapCircleAll(center, radius, layers));
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask layers) {
    const Shape circle = Shape::Circle(center, radius);
    return FrontToBack(Get().colliders, layers, [&circle](const Shape& shape) { return shape.Overlaps(circle); });
}

std::vector<Collider*> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    // With a length of 1, the distances below are in world units, however long the given direction
    // is.
    const Vec2 heading = Normalized(direction);
    if (heading == Vec2()) return OverlapPointAll(origin, layers);

    std::vector<Collider*> hits = FrontToBack(Get().colliders, layers, [&](const Shape& shape) {
        const std::optional<float> reached = shape.DistanceAlong(origin, heading);
        return reached && *reached <= distance;
    });
    // Equal distances keep the front-to-back order, as when a ray starts inside two shapes and
    // reaches both at 0. The dereference relies on the filter above having found a distance for
    // the same ray.
    std::ranges::stable_sort(hits, {},
                             [&](const Collider* hit) { return *hit->WorldShape().DistanceAlong(origin, heading); });
    return hits;
}

void Physics::Step(float gameSeconds) {
    if (gameSeconds <= 0) return;
    secondsOwed += gameSeconds;
    // A frame of 0.9 steps gives 1.15 with the tolerance, so one step runs and the debt becomes
    // -0.1. A next frame of 1.1 brings it to 1.0, and again one step runs.
    const int due = FloorToInt(secondsOwed / STEP + STEP_TOLERANCE);
    secondsOwed -= static_cast<float>(due) * STEP;

    // The steps above the limit are already off the debt and are dropped: 0.5 seconds make 30 due,
    // of which 8 run.
    const int steps = std::min(due, MOST_STEPS_A_FRAME);
    // All the step events come before any body moves, so what their handlers do to velocities is
    // in place for the first step.
    for (int i = 0; i < steps; ++i) onStep.Raise();
    if (steps > 0) MoveBodies(steps);
    // Runs even when no step is due, since the game may have moved colliders itself.
    triggers->Update();
}

void Physics::MoveBodies(int steps) {
    std::vector<Body*> simulated;
    ForEach<Body>([&](Body& body) {
        if (body.IsSimulated()) {
            simulated.push_back(&body);
        } else if (body.IsEnabled() && (body.velocity != Vec2() || body.angularVelocity != 0)) {
            // One straight move stands for all the steps: velocity 3 over 2 steps gives 0.1. It
            // happens before Simulate, which then finds the colliders in their new places as
            // scenery.
            Coast(body, static_cast<float>(steps) * STEP);
        }
    });

    // Drops the whole Box2D world; the next dynamic body starts a new one.
    if (simulated.empty()) return dynamics.reset();
    if (!dynamics) dynamics = std::make_unique<Dynamics>(matrix);
    dynamics->Simulate(simulated, colliders, steps, STEP);
}

void Physics::Add(Collider& collider) {
    colliders.push_back(&collider);
    triggers->Add(collider);
}

void Physics::Remove(Collider& collider) {
    // Comes first because the next call may run exit hooks, whose queries then no longer find this
    // collider.
    std::erase(colliders, &collider);
    triggers->Remove(collider);
}

}  // namespace engine
