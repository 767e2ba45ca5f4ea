#pragma once

#include "common/core/base/singletons.h"
#include "common/core/boot/user_data.h"
#include "common/frontend/localization/language.h"

/// The PC store's services. This build is in no store, so they give fixed answers.

namespace game {

class SteamManager : public Component, public OnDemandInstance<SteamManager> {
public:
    static constexpr const char* OBJECT_NAME = "SteamManager";

    static bool Initialized() { return false; }
    static int GetDefaultLanguageIndex() { return language::DEFAULT; }
    int GetLanguageIndex() const { return GetDefaultLanguageIndex(); }

private:
    void OnCreate() override { static_cast<void>(ClaimPersistentInstance()); }
};

/// Keeps no achievements and no statistics.
class SteamAchievementManager : public Component, public StaticInstance<SteamAchievementManager> {
public:
    void SetAchievement(std::string_view /*achievementId*/) {}
    static void SetStat(std::string_view /*statId*/, int /*value*/) {}
    static int GetStat(std::string_view /*statId*/) { return 0; }

private:
    void OnCreate() override;
};

/// Drops every score, and downloads an empty board at once.
class SteamLeaderboards : public Component, public StaticInstance<SteamLeaderboards> {
public:
    std::vector<UserData> currentUserDataList;
    Event<> OnLeaderboardDownloadDone;

    void UpdateScore(int score, std::string_view leaderboardName) const;
    void UpdateLeaderboard(std::string_view leaderboardName);

private:
    void OnCreate() override;
};

}  // namespace game
