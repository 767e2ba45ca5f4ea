/*
 * Fills a leaderboard panel from the store service by way of an event. Enabling the panel
 * subscribes to the download event and requests a board; the event leads back to `ShowRows`, which
 * builds one row for each user in the service's list. The rows are children of this object, and
 * are thrown away and rebuilt rather than updated.
 */
#include "common/frontend/store/leaderboard_ui.h"

#include "common/frontend/store/store_services.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr int OPENING_MODE = 2;
constexpr int TEST_SCORE = 700;

SteamLeaderboards* ServiceFor(std::string_view caller) {
    SteamLeaderboards* service = SteamLeaderboards::Instance();
    if (!service) Log::Warning("SteamLeaderboards instance is null in LeaderboardUI.{0}", caller);
    return service;
}

// Mode 2 gives "leaderboard2".
std::string BoardName(int modeId) {
    return Format("leaderboard{0}", modeId);
}

}  // namespace

void UserInfoUI::UpdateUserInfoUI(const UserData& userData) {
    rankText->SetText(Format("#{0}", userData.rank));
    userNameText->SetText(userData.userName);
    scoreText->SetText(Format("{0:N0}", userData.score));
    avatar->SetSprite(userData.avatar);
}

void LeaderboardUI::OnEnable() {
    SteamLeaderboards* service = ServiceFor("OnEnable");
    if (!service) return;
    // This has to precede the request, because the service raises the event before its
    // `UpdateLeaderboard` returns, and a later subscription would miss it.
    service->OnLeaderboardDownloadDone.Subscribe(this, &LeaderboardUI::ShowRows);
    UpdateLeaderboard(OPENING_MODE);
}

void LeaderboardUI::OnDisable() {
    if (auto* service = SteamLeaderboards::Instance()) service->OnLeaderboardDownloadDone.Unsubscribe(this);
}

void LeaderboardUI::OnUpdate() {
    if (const auto* service = SteamLeaderboards::Instance(); service && Input::Pressed(Key::T))
        service->UpdateScore(TEST_SCORE, BoardName(0));
}

void LeaderboardUI::UpdateLeaderboard(int modeId) {
    SteamLeaderboards* service = ServiceFor("UpdateLeaderboard");
    if (!service) return;
    // Each tab compares the mode with its own, so this one pass lights the chosen tab and darkens
    // the one before.
    for (UpdateLeaderboardButton* tab : updateLeaderboardButtonList) tab->UpdateButton(modeId);
    ClearRows();
    service->UpdateLeaderboard(BoardName(modeId));
}

void LeaderboardUI::ClearRows() {
    for (const UserInfoUI* row : Object().GetComponentsInChildren<UserInfoUI>()) row->Object().Destroy();
}

void LeaderboardUI::ShowRows() {
    const SteamLeaderboards* service = ServiceFor("SteamLeaderboards_OnLeaderboardDownloadDone");
    if (!service) return;
    // The event can come without a request from this panel, and the rows already shown would then
    // stay above the new ones.
    ClearRows();
    for (const UserData& user : service->currentUserDataList) {
        Instantiate(userInfoTemplate, userInfoParentObject).GetComponent<UserInfoUI>()->UpdateUserInfoUI(user);
    }
}

}  // namespace game
