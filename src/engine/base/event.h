#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

/// A list of listeners, called at once and in the order they subscribed. A listener may subscribe, unsubscribe or raise
/// the event again; each `Raise` goes through the list as it stood when it began. A listener ends with its owner, so
/// nobody has to unsubscribe on destruction.
///
///     ledger->OnMoneyChanged.Subscribe(this, &StatusDisplay::Refresh);
template <class... Arguments>
class Event {
public:
    /// `listener` is a method of the owner or any callable; either may leave out the event's arguments.
    template <class Owner, class Listener>
    void Subscribe(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Add(Ref<Owner>(owner).Id(), Adapt(std::bind_front(listener, owner)));
        } else {
            Add(Ref<Owner>(owner).Id(), Adapt(std::move(listener)));
        }
    }
    /// For a listener that captures nothing which can die before the event does.
    template <class Listener>
    void Subscribe(Listener listener) {
        Add(std::nullopt, Adapt(std::move(listener)));
    }

    /// Removes all of the owner's listeners.
    void Unsubscribe(const Tracked* owner) {
        List kept = Living();
        std::erase_if(kept, [owner](const Entry& entry) { return entry.owner == owner->Id(); });
        entries = std::make_shared<const List>(std::move(kept));
    }
    void Clear() { entries.reset(); }

    void Raise(Arguments... arguments) const {
        const std::shared_ptr<const List> snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.IsAlive()) entry.call(arguments...);
        }
    }

private:
    using Call = std::function<void(Arguments...)>;
    struct Entry {
        std::optional<HandleId> owner;
        Call call;

        bool IsAlive() const { return !owner || owner->IsAlive(); }
    };
    using List = std::vector<Entry>;

    template <class Listener>
    static Call Adapt(Listener listener) {
        if constexpr (std::is_invocable_v<Listener&, Arguments...>) {
            return listener;
        } else {
            return [listener](Arguments...) mutable { listener(); };
        }
    }

    List Living() const {
        List living = entries ? *entries : List();
        std::erase_if(living, [](const Entry& entry) { return !entry.IsAlive(); });
        return living;
    }

    void Add(std::optional<HandleId> owner, Call call) {
        List longer = Living();
        longer.push_back({owner, std::move(call)});
        entries = std::make_shared<const List>(std::move(longer));
    }

    std::shared_ptr<const List> entries;  ///< Replaced, never changed, so a dispatch needs no copy.
};

/// An optional callback.
using Action = std::function<void()>;

}  // namespace engine
