#pragma once

#include "common/core/widgets/player_notice.h"
#include "engine/storage/result.h"

namespace game::vending {

/// Tells the player, in their language, when the saved business could not be read, which day came back in its place,
/// and when the game cannot save. A save that keeps failing is told once; it is told again only if saving has worked
/// in between.
class SaveNotice : public PlayerNotice {
private:
    void OnUpdate() override;

    std::size_t toldFiles = 0;
    bool toldOfDamage = false;
    bool toldOfRestoredPart = false;
    bool toldOfFailure = false;
    bool toldOfMissingFile = false;
};

}  // namespace game::vending
