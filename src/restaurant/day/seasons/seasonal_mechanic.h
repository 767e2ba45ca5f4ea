#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/day/seasons/season.h"

namespace game {

/// The extra rule of play that one season switches on.
class ISeasonalMechanic {
public:
    virtual ~ISeasonalMechanic() = default;

    virtual Season TargetSeason() const = 0;
    virtual bool IsActive() const = 0;
    /// In English, to be translated for display.
    virtual std::string MechanicName() const = 0;
    /// Already translated, and filled with the rule's numbers.
    virtual std::string MechanicDescription() const = 0;
    /// Each does nothing when the rule is already in that state.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// A seasonal rule that lives in the scene. It registers itself when it starts and ends with its object.
class SeasonalMechanic : public Component, public ISeasonalMechanic {
public:
    bool IsActive() const final { return isActive; }
    void Activate() override;
    void Deactivate() override;

protected:
    virtual void OnActivated() = 0;
    virtual void OnDeactivated() = 0;
    /// The scene has no registry, so the rule will never come into force.
    virtual void OnRegistryMissing() const {}

private:
    void OnStart() final;
    void OnDestroy() final;

    bool isActive = false;
};

/// A rule that the kitchen and the customers consult. It has an `Instance()` from its creation until its season ends,
/// and again whenever that season returns, so callers still have to ask `IsActive()`.
template <class T>
class ConsultedMechanic : public SeasonalMechanic, public StaticInstance<T> {
public:
    /// The rule while it is in force, else null.
    static T* Active() {
        T* rule = StaticInstance<T>::Instance();
        return rule && rule->IsActive() ? rule : nullptr;
    }

    void Activate() final {
        this->ReplaceInstance();
        SeasonalMechanic::Activate();
    }
    void Deactivate() final {
        if (IsActive()) this->ReleaseInstance();
        SeasonalMechanic::Deactivate();
    }

private:
    void OnCreate() final {
        if (!this->Instance()) this->ReplaceInstance();
    }
};

}  // namespace game
