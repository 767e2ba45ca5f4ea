#pragma once

#include "restaurant/platform/host/host.h"

namespace game {

/// The publisher's toolkit. Every request is sent and forgotten.
class AdUtils {
public:
    static void ShowWhiteAd();
    static void ShowBlackAd();
    static void ShowBox();
    static void ShowOpenReward(const HostArguments& args);

    /// A rewarded video whose confirmation runs `onSuccess`.
    static void ShowReward(Action onSuccess);
    /// The same, sending a message to the named object instead.
    static void ShowReward(std::string name, std::string method, std::string args);
    /// A rewarded video with no reward behind it.
    static void EmptyReward(const HostArguments& args = {});

    static std::string SetColor(std::string_view text, Color color) {
        return Format("<color=#{0}>{1}</color>", ToHexString(color), text);
    }
    static std::string SetSize(std::string_view text, int size) { return Format("<size={0}>{1}</size>", size, text); }
    /// "RRGGBBAA", each channel cut down to a whole step.
    static std::string ToHexString(Color color);

    /// Shows a line in the publisher's banner, if the scene has one.
    static void Notify(const std::string& text, float seconds) { Notify(text, colors::BLACK, seconds); }
    static void Notify(const std::string& text, Color bgColor, float seconds);
};

}  // namespace game
