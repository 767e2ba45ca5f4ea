#pragma once

#include "common/core/boot/user_data.h"
#include "common/core/prelude.h"

namespace game {

/// One row of the leaderboard.
class UserInfoUI : public Component {
public:
    Ref<Text> rankText, userNameText, scoreText;
    Ref<Image> avatar;

    void UpdateUserInfoUI(const UserData& userData);
};

/// The tab of one game mode.
class UpdateLeaderboardButton : public Component {
public:
    int modeId = 0;
    Ref<GameObject> background;  ///< Shown while the tab is selected.

    void UpdateButton(int selectedModeId) { SetActive(background, selectedModeId == modeId); }
};

/// Lists what the store's leaderboard service hands back.
class LeaderboardUI : public Component {
public:
    Template userInfoTemplate;  ///< Carries a `UserInfoUI`.
    Ref<GameObject> userInfoParentObject;
    std::vector<Ref<UpdateLeaderboardButton>> updateLeaderboardButtonList;

    void UpdateLeaderboard(int modeId);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ClearRows();
    void ShowRows();
};

}  // namespace game
