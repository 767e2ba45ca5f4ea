/*
 * Tracks which collider pairs touch with at least one trigger among them, and calls the enter,
 * stay and exit hooks on both objects. Update compares each watched collider with its last known
 * stance, and searches for begun and ended contacts only if one changed. Exits are told first,
 * then stays, then enters. Remove ends the contacts of a collider at once, even from inside a
 * hook, so the lists can change while hooks run.
 */
#include "engine/physics/trigger_contacts.h"

#include "engine/base/lists.h"

namespace engine {

void TriggerContacts::Remove(Collider& collider) {
    std::erase_if(watched, [&](const Watched& entry) { return entry.collider == &collider; });
    const auto involvesIt = [&](const Contact& contact) { return contact.a == &collider || contact.b == &collider; };
    for (const Contact& contact : Filter(contacts, involvesIt)) End(contact);
}

void TriggerContacts::Update() {
    // A hook may switch off or destroy any collider, so each contact is checked again just before its turn.
    std::vector<Contact> begun;
    if (NoteChanges()) {
        // Begun and ended contacts are both worked out before the first exit hook runs, because a
        // hook may change what they are worked out from.
        begun = FindBegun();
        for (const Contact& contact : FindEnded()) End(contact);
    }
    const auto isLive = [](const Contact& contact) {
        return contact.a && contact.b && contact.a->IsActiveAndEnabled() && contact.b->IsActiveAndEnabled();
    };
    // Loops over a copy, since a hook may end contacts. New ones are not in it yet, so their first
    // stay comes with the next update.
    for (const Contact& contact : std::vector(contacts)) {
        if (isLive(contact)) Announce(contact, &Component::OnTriggerStay);
    }
    for (const Contact& contact : begun) {
        if (!isLive(contact)) continue;
        // Listed before it is announced, so that a hook which switches off one of the two finds
        // the contact to end, and its exit follows.
        contacts.push_back(contact);
        Announce(contact, &Component::OnTriggerEnter);
    }
}

TriggerContacts::Stance TriggerContacts::StanceOf(const Collider& collider) {
    return {collider.WorldShape(), collider.Object().GetLayer(), collider.isTrigger};
}

void TriggerContacts::Tell(Collider& a, Collider& b, Hook hook) {
    for (const auto& [listener, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // An object on its way out hears nothing more, but the other side is still told about it.
        if (listener->Object().IsBeingDestroyed()) continue;
        for (Component* component : listener->Object().GetComponents<Component>()) (component->*hook)(*other);
    }
}

void TriggerContacts::Announce(const Contact& contact, Hook hook) {
    isAnnouncing = true;
    Tell(*contact.a, *contact.b, hook);
    isAnnouncing = false;
    // Exits held back during the hooks follow once both sides have heard them. The list is emptied
    // and the flag cleared first, so an exit caused by these hooks is told directly.
    for (const auto& [a, b] : std::exchange(heldBackExits, {})) Tell(*a, *b, &Component::OnTriggerExit);
}

bool TriggerContacts::Touch(const Stance& a, const Stance& b) const {
    return (a.isTrigger || b.isTrigger) && matrix.Meet(a.layer, b.layer) && a.shape.Overlaps(b.shape);
}

bool TriggerContacts::NoteChanges() {
    bool anyChanged = false;
    for (Watched& entry : watched) {
        const Stance now = StanceOf(*entry.collider);
        // A stance not yet filled in differs from any other, so a new entry counts as changed.
        entry.changed = entry.stance != now;
        if (!entry.changed) continue;
        entry.stance = now;
        entry.bounds = now.shape.Bounds();
        anyChanged = true;
    }
    return anyChanged;
}

std::vector<TriggerContacts::Contact> TriggerContacts::FindBegun() const {
    std::vector<Contact> begun;
    for (const Watched& moved : watched) {
        if (!moved.changed) continue;
        for (const Watched& other : watched) {
            // A pair in which both changed would be met twice, so only the earlier entry takes it.
            // This also skips a collider paired with itself.
            const bool pairIsDone = other.changed && &other <= &moved;
            if (pairIsDone || !moved.bounds.Overlaps(other.bounds) || !Touch(*moved.stance, *other.stance)) continue;
            // Ordered by place in the watched list, so a pair looks the same whichever of the two
            // moved, and Contains can find it.
            const Contact contact{std::min(&moved, &other)->collider, std::max(&moved, &other)->collider};
            // Colliders on the same object do not trigger each other.
            if (&contact.a->Object() != &contact.b->Object() && !Contains(contacts, contact)) begun.push_back(contact);
        }
    }
    return begun;
}

std::vector<TriggerContacts::Contact> TriggerContacts::FindEnded() const {
    return Filter(contacts,
                  [this](const Contact& contact) { return !Touch(StanceOf(*contact.a), StanceOf(*contact.b)); });
}

void TriggerContacts::End(const Contact& contact) {
    // An earlier hook may already have ended this contact; its exit is then not told again.
    if (std::erase(contacts, contact) == 0) return;
    if (isAnnouncing) {
        // Waits until the current hook has reached the components of both objects, so none hears
        // the exit before the enter.
        heldBackExits.emplace_back(contact.a, contact.b);
    } else {
        Tell(*contact.a, *contact.b, &Component::OnTriggerExit);
    }
}

}  // namespace engine
