#pragma once

#include "core/base/singletons.h"

namespace game {

class TeaCup;

/// Where dirty cups wait for the wash.
class DirtyCupStack : public Component, public SceneInstance<DirtyCupStack> {
public:
    Template debugCupTemplate;

    bool IsFull() const;
    bool AddCup(TeaCup* cup);
};

}  // namespace game
