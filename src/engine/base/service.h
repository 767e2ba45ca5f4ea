#pragma once

#include "engine/base/log.h"

namespace engine {

/// Base of the engine's modules. The `Engine` owns one of each for the length of a run, and a module's static
/// interface reaches it through `Get`.
template <class Module>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static Module& Get() {
        if (!current) Panic("An engine module was used while no engine runs");
        return static_cast<Module&>(*current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    Service() {
        if (current) Panic("Only one engine can run at a time");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace engine
