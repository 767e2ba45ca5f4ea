#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision_matrix.h"

namespace engine {

/// Keeps track of which colliders overlap a trigger, and runs the trigger hooks. Only a collider that has changed is
/// tested against the others, so a room at rest costs next to nothing.
class TriggerContacts {
public:
    explicit TriggerContacts(const CollisionMatrix& layers) : matrix(layers) {}

    void Add(Collider& collider) { watched.push_back({&collider}); }
    /// Ends the collider's contacts at once.
    void Remove(Collider& collider);
    void Update();

private:
    struct Stance {
        Shape shape;
        Layer layer;
        bool isTrigger;

        bool operator==(const Stance&) const = default;
    };

    struct Watched {
        Collider* collider;
        std::optional<Stance> stance;
        Rect bounds;
        bool changed = false;
    };

    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;

        bool operator==(const Contact&) const = default;
    };

    using Hook = void (Component::*)(Collider&);

    static Stance StanceOf(const Collider& collider);
    static void Tell(Collider& a, Collider& b, Hook hook);

    bool Touch(const Stance& a, const Stance& b) const;
    bool NoteChanges();
    std::vector<Contact> FindBegun() const;
    std::vector<Contact> FindEnded() const;
    /// Both objects hear it before any exit that their hooks bring about.
    void Announce(const Contact& contact, Hook hook);
    void End(const Contact& contact);

    const CollisionMatrix& matrix;
    std::vector<Watched> watched;
    std::vector<Contact> contacts;  ///< Entered and not yet exited. `a` is the one watched for longer.
    std::vector<std::pair<Collider*, Collider*>> heldBackExits;
    bool isAnnouncing = false;
};

}  // namespace engine
