/*
 * Builds a map of input actions from a table of entries and passes what each action raises to its
 * matching member function on all receivers. The subscriptions are made once, in the constructor;
 * adding or removing a receiver later only edits the list that they read.
 */
#pragma once

#include "common/core/prelude.h"
#include "engine/input/input_action.h"

namespace game {

/// An action map together with the interface through which one component can hear all of its actions.
template <class Receiver>
class ActionSet {
public:
    using Callback = void (Receiver::*)(const InputAction::CallbackContext&);

    struct Entry {
        InputAction::Definition action;
        Callback callback;
    };

    InputActionMap& Get() { return map; }
    bool IsEnabled() const { return map.IsEnabled(); }
    void Enable() { map.Enable(); }
    void Disable() { map.Disable(); }

    /// The receiver hears every phase of every action, once, however often it is added.
    void AddCallbacks(Receiver* receiver) {
        if (receiver) AddUnique(receivers, receiver);
    }
    void RemoveCallbacks(Receiver* receiver) { std::erase(receivers, receiver); }
    void SetCallbacks(Receiver* receiver) {
        receivers.clear();
        AddCallbacks(receiver);
    }

protected:
    // The entry names must differ within a table, since each callback finds its action again by
    // name in the finished map.
    ActionSet(std::string name, const std::vector<Entry>& entries) : map(std::move(name), Definitions(entries)) {
        for (const Entry& entry : entries) Forward(map[entry.action.name], entry.callback);
    }

private:
    static std::vector<InputAction::Definition> Definitions(const std::vector<Entry>& entries) {
        std::vector<InputAction::Definition> definitions;
        for (const Entry& entry : entries) definitions.push_back(entry.action);
        return definitions;
    }

    void Forward(InputAction& action, Callback callback) {
        for (auto* phase : {&action.started, &action.performed, &action.canceled}) {
            phase->Subscribe([this, callback](const InputAction::CallbackContext& context) {
                // Goes through a copy, since a callback may add or remove receivers. One removed
                // midway can still hear the current event.
                for (Receiver* receiver : std::vector(receivers)) {
                    if (receiver) (receiver->*callback)(context);
                }
            });
        }
    }

    InputActionMap map;
    std::vector<Ref<Receiver>> receivers;
};

}  // namespace game
