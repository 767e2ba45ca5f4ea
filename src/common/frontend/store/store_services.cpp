/*
 * Sets up the service objects that outlive a scene, and answers leaderboard calls locally, without
 * waiting.
 */
#include "common/frontend/store/store_services.h"

namespace game {

void SteamAchievementManager::OnCreate() {
    if (!ClaimInstance()) return;
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
}

void SteamLeaderboards::OnCreate() {
    // A later copy removes only its own component; the first one stays the instance.
    if (instance) return DestroyComponent();
    ReplaceInstance();
    Object().KeepAcrossScenes();
}

void SteamLeaderboards::UpdateScore(int score, std::string_view leaderboardName) const {
    Log::Info("[SteamLeaderboards] Ignored score upload. leaderboard={0}, score={1}", leaderboardName, score);
}

void SteamLeaderboards::UpdateLeaderboard(std::string_view /*leaderboardName*/) {
    // Emptied before the event, as listeners read this list while it is raised.
    currentUserDataList.clear();
    OnLeaderboardDownloadDone.Raise();
}

}  // namespace game
