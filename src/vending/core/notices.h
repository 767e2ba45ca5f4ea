#pragma once

#include <string>

namespace game::vending {

/// Short messages that float up from the pointer, or from where the screen they lead to leaves room. They are given
/// in English.

void ShowGoodNews(std::string_view message);
void ShowRefusal(std::string_view message);
/// Where the press that earned it opens a street at once: at the pointer it would fade over the machine that the
/// street has there, and over the road it lies over none.
void ShowGoodNewsOverTheRoad(std::string_view message);

/// Ends the messages still fading, which would lie over a screen that opens now.
void ClearNotices();

/// Takes a price off the balance and shows it, or says that the balance does not cover it and returns false.
bool TryPay(float dollars, bool showOverTheRoad = false);

/// Plays a clip on the scene's shared player, so that it outlasts whatever made the noise.
void PlayCitySound(std::string_view clip);

}  // namespace game::vending
