#pragma once

namespace game {

/// Asks the host application for adverts.
class ADManager {
public:
    static void ShowBlackAd();
};

}  // namespace game
