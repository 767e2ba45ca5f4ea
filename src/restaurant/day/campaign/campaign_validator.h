#pragma once

#include <string>
#include <vector>

namespace game {

class Catalogue;
struct Campaign;

/// Plays the campaign on paper, as a player who buys only what each next day demands, and on through one more year of
/// its last day. Returns whatever would lock that player out or leave an order unservable, each as a line that names
/// the day and the record.
std::vector<std::string> FindCampaignFaults(const Campaign& campaign, const Catalogue& catalogue);

}  // namespace game
