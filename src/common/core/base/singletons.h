#pragma once

#include "common/core/base/object_model.h"

/// The ways in which a manager is the only one of its kind. Each is a second base of the component, and each
/// `Instance()` is null while there is none:
///
///     if (auto* stock = StockManager::Instance()) stock->UseCupStock();

namespace game {

/// A manager that announces itself in its create hook.
template <class T>
class StaticInstance {
public:
    static T* Instance() { return instance; }

protected:
    /// Becomes the instance, unless another is: then this copy destroys its own object and must do nothing more.
    [[nodiscard]] bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (instance && instance != self) {
            self->Object().Destroy();
            return false;
        }
        instance = self;
        return true;
    }
    /// The same, for a manager that outlives scene loads.
    [[nodiscard]] bool ClaimPersistentInstance() {
        if (!ClaimInstance()) return false;
        instance->Object().KeepAcrossScenes();
        return true;
    }
    /// Takes over from any earlier instance.
    void ReplaceInstance() { instance = static_cast<T*>(this); }
    void ReleaseInstance() {
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }

    static inline Ref<T> instance;
};

/// A manager that is looked up among the scene's active objects while none is recorded. It may claim the place too.
template <class T>
class SceneInstance : public StaticInstance<T> {
public:
    static T* Instance() {
        Ref<T>& recorded = StaticInstance<T>::instance;
        if (!recorded) recorded = FindFirst<T>();
        return recorded;
    }
};

/// A persistent manager that is made on demand, on an object named `T::OBJECT_NAME`, when the scene has none.
template <class T>
class OnDemandInstance : public SceneInstance<T> {
public:
    static T* Instance() {
        if (!SceneInstance<T>::Instance()) {
            GameObject& object = GameObject::Create(T::OBJECT_NAME);
            object.KeepAcrossScenes();
            StaticInstance<T>::instance = object.AddComponent<T>();
        }
        return StaticInstance<T>::instance;
    }
};

/// The one `T` of its scene. `Instance()` looks it up on first use and never creates it.
template <class T>
class Singleton : public ObjectModel, public SceneInstance<T> {};

}  // namespace game
