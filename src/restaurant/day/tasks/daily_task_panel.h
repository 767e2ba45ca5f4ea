#pragma once

#include <set>

#include "common/core/prelude.h"
#include "engine/storage/ordered_map.h"

namespace game {

class SFXHelper;
class TaskDrawer;
struct IngredientData;

/// The list on the city map of what stands between the player and the next day: the bill, and whatever has to be
/// unlocked. A task that was listed once stays for the rest of the day, ticked when it is done.
///
/// Its object is active when the scene loads, and hides itself until the map opens.
class DailyTaskPanel : public Component {
public:
    Ref<GameObject> taskContainer;
    Template taskItemTemplate;  ///< A row with an image "Icon" and a text "Label".
    Ref<TaskDrawer> drawer;
    Ref<Image> headerIcon;
    Ref<Text> headerText;
    std::string headerPrefix = "Today's Tasks";

    SpritePtr pendingIcon, completedIcon;
    Color pendingTextColor{0.9f, 0.85f, 0.7f};
    Color completedTextColor{0.6f, 0.75f, 0.6f, 0.5f};
    Color pendingIconColor;
    Color completedIconColor;
    float completionAnimDuration = 0.4f;  ///< Seconds of real time.
    float completedAlpha = 0.6f;

    Ref<SFXHelper> sfxHelper;
    Clip taskCompleteSound = nullptr;

    /// Builds the list afresh and shows the panel.
    void RefreshTasks();
    void ClearAllItems();
    void RefreshLanguage();
    void Show();
    void Hide();
    bool IsExpanded() const;
    bool HasPendingTasks() const;
    /// Ticks a task, also one that is not listed yet.
    void MarkCompleted(const std::string& taskKey);

private:
    struct TaskItemUI {
        Ref<Image> iconImage;
        Ref<Text> labelText;
        Ref<CanvasGroup> canvasGroup;
        std::string taskKey;
        std::string label;
        bool isCompleted = false;
    };

    void OnStart() override;
    void OnLateUpdate() override;

    void Rebuild();
    void BuildTaskList();
    void CreateTaskItem(const std::string& key, const std::string& label, bool completed);
    void CompleteTask(const std::string& taskKey);
    void UpdateHeader();
    void OnIngredientUnlocked(const IngredientData* ingredient);
    void OnDayChanged();

    std::vector<TaskItemUI> activeItems;
    OrderedMap<std::string, std::string> listedToday;  ///< The label of each unlock task, by key.
    std::set<std::string> completedToday;
    bool isInitialized = false;
};

}  // namespace game
