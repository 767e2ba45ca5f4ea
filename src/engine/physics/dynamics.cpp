/*
 * Keeps a Box2D world in step with the scene's dynamic bodies and solid colliders. Simulate first
 * drops what no longer fits, then adds missing movers and solids, moves the scenery and sends the
 * bodies' settings, and after stepping reads poses and velocities back. Movers must exist before
 * solids are added, because a solid's fixture is attached to its owner's mirror. The flag
 * groundShifted gathers changes to solids along the way, and wakes the mirrors before the steps.
 */
#include "engine/physics/dynamics.h"

#include <unordered_set>

#include <box2d/box2d.h>

namespace engine {
namespace {

constexpr float GRAVITY = -9.81f;
constexpr float FRICTION = 0.4f;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr float SMALLEST_HALF_SIZE = 0.01f;
// Compared with the sum of all differences between two shapes, not with each one.
constexpr float SHAPE_TOLERANCE = 1e-3f;

b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

float RadiansOf(Vec2 axis) {
    return std::atan2(axis.y, axis.x);
}

// A local shape is worked out anew from a moving pose, so rounding changes it a little. An exact
// comparison would rebuild fixtures again and again. The axis of a circle is left out, since
// turning a circle changes nothing.
bool AreAlike(const Shape& a, const Shape& b) {
    const float turn = a.IsCircle() ? 0 : Distance(a.axis, b.axis);
    return Distance(a.center, b.center) + turn + Distance(a.halfSize, b.halfSize) + std::abs(a.radius - b.radius) <
           SHAPE_TOLERANCE;
}

b2Fixture* AddFixture(b2Body& body, const Shape& shape, Layer layer) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(shape.center);
    circle.m_radius = shape.radius;
    b2PolygonShape box;
    // Box2D needs a polygon with some area, so a box of no thickness becomes 0.02 thick.
    const Vec2 halfSize = glm::max(shape.halfSize, SMALLEST_HALF_SIZE);
    box.SetAsBox(halfSize.x, halfSize.y, ToBox2d(shape.center), RadiansOf(shape.axis));

    b2FixtureDef definition;
    definition.shape = shape.IsCircle() ? static_cast<b2Shape*>(&circle) : &box;
    // Makes the mass equal to the area: a 2 by 1 box weighs 2.
    definition.density = 1;
    definition.friction = FRICTION;
    // The layer travels with the fixture, where ShouldCollide reads it without looking up the
    // collider. It is a copy, so IsOutdated watches for a changed layer.
    definition.userData.pointer = static_cast<std::uintptr_t>(layer);
    return body.CreateFixture(&definition);
}

}  // namespace

Dynamics::Dynamics(const CollisionMatrix& layers) : matrix(layers), world({0, GRAVITY}) {
    // Makes Box2D ask ShouldCollide instead of its own category masks. The matrix is held by
    // reference and must outlive this object.
    world.SetContactFilter(this);
}

void Dynamics::Simulate(const std::vector<Body*>& bodies, const std::vector<Collider*>& colliders, int steps,
                        float step) {
    DropOutdated();
    AddMovers(bodies);
    AddSolids(colliders);
    PlaceScenery();
    for (const Mover& mover : movers) {
        // Box2D does not wake a sleeping body when the static body under it is moved by
        // SetTransform, so it would stay in the air.
        if (groundShifted) mover.mirror->SetAwake(true);
        Send(mover);
    }
    groundShifted = false;

    for (int i = 0; i < steps; ++i) world.Step(step, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (Mover& mover : movers) Receive(mover);
}

Dynamics::Solid Dynamics::Describe(Collider& collider) {
    const Shape shape = collider.WorldShape();
    Solid solid{
        collider, nullptr, {.halfSize = shape.halfSize, .radius = shape.radius}, shape, collider.Object().GetLayer()};
    // Only a simulated body owns solids. Under a kinematic or switched-off one, the collider
    // counts as scenery, with its local shape centred on a static body of its own.
    if (Body* body = collider.Object().GetComponentInParent<Body>(); body && body->IsSimulated()) {
        // The world shape already contains the scale, so only position and rotation are taken out.
        // For a body at (3, 1) with its x axis along (0, 1), a shape centred at (3, 2) lies at (1,
        // 0).
        const Vec2 axis = Rotated({1, 0}, body->Object().Rotation());
        solid.owner = body;
        solid.localShape.center = InFrame(shape.center - Vec2(body->Position()), axis);
        solid.localShape.axis = InFrame(shape.axis, axis);
    }
    return solid;
}

bool Dynamics::IsOutdated(const Solid& solid) {
    if (!solid.collider || !solid.collider->IsActiveAndEnabled() || solid.collider->isTrigger) return true;
    const Solid now = Describe(*solid.collider);
    // The world shape is not compared: owned solids move with their mirror, and PlaceScenery moves
    // the rest.
    return now.owner != solid.owner || now.layer != solid.layer || !AreAlike(now.localShape, solid.localShape);
}

bool Dynamics::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return matrix.Meet(static_cast<Layer>(a->GetUserData().pointer), static_cast<Layer>(b->GetUserData().pointer));
}

void Dynamics::DropOutdated() {
    // Fixtures go before the mirrors below, because destroying a b2Body frees its fixtures and
    // would leave pointers to them in solids.
    std::erase_if(solids, [this](const Solid& solid) {
        if (!IsOutdated(solid)) return false;
        b2Body* body = solid.fixture->GetBody();
        body->DestroyFixture(solid.fixture);
        // A static body carries the one fixture of its scenery and goes with it, while a dynamic
        // one belongs to its mover.
        if (body->GetType() == b2_staticBody) world.DestroyBody(body);
        groundShifted = true;
        return true;
    });
    std::erase_if(movers, [this](const Mover& mover) {
        if (mover.body && mover.body->IsSimulated()) return false;
        world.DestroyBody(mover.mirror);
        return true;
    });
}

void Dynamics::AddMovers(const std::vector<Body*>& bodies) {
    // DropOutdated has left only movers whose body is simulated, so equal counts mean that none is
    // missing.
    if (movers.size() == bodies.size()) return;
    for (Body* body : bodies) {
        if (std::ranges::any_of(movers, [body](const Mover& mover) { return mover.body == body; })) continue;
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        movers.push_back({body, world.CreateBody(&definition)});
    }
}

void Dynamics::AddSolids(const std::vector<Collider*>& colliders) {
    const auto isSolid = [](const Collider* collider) { return !collider->isTrigger; };
    // The same shortcut by count: the solids left are enabled and no triggers, as are the ones
    // counted here.
    if (std::ranges::count_if(colliders, isSolid) == std::ssize(solids)) return;

    std::unordered_set<const Collider*> mirrored;
    for (const Solid& solid : solids) mirrored.insert(solid.collider);
    for (Collider* collider : colliders) {
        if (isSolid(collider) && !mirrored.contains(collider)) Mirror(solids.emplace_back(Describe(*collider)));
    }
}

void Dynamics::Mirror(Solid& solid) {
    b2BodyDef scenery;
    scenery.position = ToBox2d(solid.worldShape.center);
    scenery.angle = RadiansOf(solid.worldShape.axis);
    // Scenery has no owner and so matches no mover, which leads to a new static body at the
    // shape's place.
    const auto owner = std::ranges::find_if(movers, [&](const Mover& mover) { return mover.body == solid.owner; });
    b2Body* body = owner != movers.end() ? owner->mirror : world.CreateBody(&scenery);
    solid.fixture = AddFixture(*body, solid.localShape, solid.layer);
    groundShifted = true;
}

void Dynamics::PlaceScenery() {
    for (Solid& solid : solids) {
        if (solid.owner) continue;
        const Shape now = solid.collider->WorldShape();
        // The new shape is stored even when it differs only in size; a changed size has already
        // led to a new fixture through IsOutdated.
        if (std::exchange(solid.worldShape, now) == now) continue;
        solid.fixture->GetBody()->SetTransform(ToBox2d(now.center), RadiansOf(now.axis));
        groundShifted = true;
    }
}

void Dynamics::Send(const Mover& mover) {
    const Body& body = *mover.body;
    b2Body& mirror = *mover.mirror;
    const Vec2 position(body.Position());
    const float rotation = body.Object().Rotation();
    // Tells a move by the game from one by the last step. A new mover starts at the origin without
    // rotation, as its new Box2D body does, so this test also puts it in its first place.
    const bool wasMoved = position != mover.position || rotation != mover.rotation;
    if (wasMoved) mirror.SetTransform(ToBox2d(position), ToRadians(rotation));
    // Box2D does not wake a body for a new gravity scale, so a sleeping one would not start to
    // fall.
    if (wasMoved || body.gravityScale != mirror.GetGravityScale()) mirror.SetAwake(true);

    mirror.SetGravityScale(body.gravityScale);
    mirror.SetLinearDamping(body.linearDamping);
    mirror.SetAngularDamping(body.angularDamping);
    // Must come before the mass check: when this flag changes, Box2D works the mass out again and
    // would discard the unit mass set below.
    mirror.SetFixedRotation(body.freezeRotation);
    if (mirror.GetMass() == 0) {
        // Box2D would let a body without a solid collider hang in the air.
        const b2MassData unitMass{1, {0, 0}, 0};
        mirror.SetMassData(&unitMass);
    }
    mirror.SetLinearVelocity(ToBox2d(body.velocity));
    mirror.SetAngularVelocity(body.freezeRotation ? 0 : ToRadians(body.angularVelocity));
}

void Dynamics::Receive(Mover& mover) {
    Body& body = *mover.body;
    const b2Body& mirror = *mover.mirror;
    if (mirror.IsAwake()) {
        // Box2D knows no depth, so the object keeps its own z.
        body.SetPosition({FromBox2d(mirror.GetPosition()), body.Position().z});
        if (!body.freezeRotation) body.Object().SetRotation(ToDegrees(mirror.GetAngle()));
    }
    body.velocity = FromBox2d(mirror.GetLinearVelocity());
    body.angularVelocity = ToDegrees(mirror.GetAngularVelocity());
    // Read from the object, not the mirror, because Send compares the same getters exactly. A
    // rounding difference between degrees and radians would otherwise look like a move by the
    // game.
    mover.position = Vec2(body.Position());
    mover.rotation = body.Object().Rotation();
}

}  // namespace engine
