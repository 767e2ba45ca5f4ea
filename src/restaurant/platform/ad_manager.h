#pragma once

#include "restaurant/platform/adverts/ad_utils.h"

namespace game {

enum class Addition { TreasureBox };

/// How the game asks for adverts. Nothing here waits or fails: a video that is never confirmed simply grants nothing.
class ADManager {
public:
    /// The two kinds of interstitial.
    static void ShowWhiteAd() { AdUtils::ShowWhiteAd(); }
    static void ShowBlackAd() { AdUtils::ShowBlackAd(); }
    static void ShowBox() { AdUtils::ShowBox(); }
    static void Show(Addition /*addition*/) { ShowBox(); }

    /// No host reports a failure, so `onFailure` never runs.
    static void ShowRewardAD(Action onSuccess, const Action& /*onFailure*/ = {}) {
        AdUtils::ShowReward(std::move(onSuccess));
    }
    static void ShowRewardAD(std::string callBackObjectName, std::string callBackMethodName, std::string param) {
        AdUtils::ShowReward(std::move(callBackObjectName), std::move(callBackMethodName), std::move(param));
    }
};

/// The publisher's other name for the same requests.
using AdTotalManager = ADManager;

}  // namespace game
