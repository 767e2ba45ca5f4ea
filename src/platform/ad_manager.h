#pragma once

namespace game {

/// Asks the host application for adverts.
class ADManager {
public:
    static void ShowBlackAd();
    static void ShowWhiteAd();
};

}  // namespace game
