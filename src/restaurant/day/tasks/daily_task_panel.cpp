/*
 * Builds the task rows on the city map from the current bill and the unlocks the next day still
 * needs, and ticks them as events report progress. Two day-long records, listedToday and
 * completedToday, outlive the rows, so a rebuild can still show unlock tasks that are already
 * done. Events go through MarkCompleted, which updates the record first and then any matching row
 * in place. A change of day empties both records.
 */
#include "restaurant/day/tasks/daily_task_panel.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/campaign/ingredient_uses.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/tasks/task_drawer.h"
#include "restaurant/kitchen/records/catalogue.h"

namespace game {
namespace {

// The bill's row and the OnBillPaid handler meet through this key.
constexpr const char* BILL_KEY = "bill_pay";
constexpr float TICK_START_SCALE = 0.5f;
constexpr float TICK_GROWTH_SHARE = 0.8f;

// The KeyOf overloads serve both the list and the unlock events, so a row is ticked only if both
// sides build the same key. Keys use the raw ID or name, not the translation, and so survive a
// change of language.
std::string KeyOf(const IngredientData* ingredient) {
    return Format("unlock_ing_{0}", ingredient->ingredientID);
}

std::string KeyOf(const ToolData* tool) {
    return "unlock_tool_" + tool->toolName;
}

std::string KeyOf(const SideDishData* sideDish) {
    return "unlock_sd_" + sideDish->sideDishName;
}

/// The label of each thing that the next day still needs, by key.
OrderedMap<std::string, std::string> MissingUnlocks(const ProgressionManager& progression) {
    OrderedMap<std::string, std::string> tasks;
    // The name is passed as a pointer to member, which lets one lambda handle three record types;
    // KeyOf is chosen by the type of the record.
    const auto add = [&tasks](const auto& records, auto name) {
        for (const auto* record : records) tasks.Set(KeyOf(record), T("Unlock") + " " + T(record->*name));
    };
    add(progression.GetNextDayMissingIngredients(), &IngredientData::ingredientName);
    add(progression.GetNextDayMissingTools(), &ToolData::toolName);
    add(progression.GetNextDayMissingSideDishes(), &SideDishData::sideDishName);
    return tasks;
}

// Searches inactive children too and returns null when no name matches. CreateTaskItem uses the
// results unchecked, so the row template must contain both an "Icon" image and a "Label" text.
template <class Part>
Part* FindChildComponent(const GameObject& parent, std::string_view name) {
    for (Part* part : parent.GetComponentsInChildren<Part>(Include::Inactive)) {
        if (part->Name() == name) return part;
    }
    return nullptr;
}

std::string StruckOut(const std::string& label) {
    return "<s>" + label + "</s>";
}

}  // namespace

void DailyTaskPanel::RefreshTasks() {
    Rebuild();
    Show();
}

void DailyTaskPanel::ClearAllItems() {
    activeItems.clear();
    // Until the next Rebuild, RefreshLanguage does nothing, so a cleared list is not filled again
    // by a change of language.
    isInitialized = false;
    for (GameObject* row : taskContainer->ChildrenSnapshot()) row->DestroyNow();
}

void DailyTaskPanel::RefreshLanguage() {
    if (isInitialized) Rebuild();
}

void DailyTaskPanel::Show() {
    Object().SetActive(true);
}

void DailyTaskPanel::Hide() {
    Object().SetActive(false);
    drawer->Snap(false);
}

bool DailyTaskPanel::IsExpanded() const {
    return drawer->IsExpanded();
}

bool DailyTaskPanel::HasPendingTasks() const {
    // An empty list has nothing pending, since all_of is true for an empty range.
    return !std::ranges::all_of(activeItems, &TaskItemUI::isCompleted);
}

void DailyTaskPanel::MarkCompleted(const std::string& taskKey) {
    // Recorded even when no row has this key, so that an unlock made before the list was built
    // shows as ticked in the next build. The bill's row does not use this record but asks
    // IsBillPaid.
    completedToday.insert(taskKey);
    CompleteTask(taskKey);
}

void DailyTaskPanel::OnStart() {
    if (auto* bills = BillManager::Instance()) bills->OnBillPaid.Subscribe(this, [this] { MarkCompleted(BILL_KEY); });
    if (auto* ledger = EventDataManager::Instance())
        ledger->OnDayChanged.Subscribe(this, &DailyTaskPanel::OnDayChanged);
    if (auto* progression = ProgressionManager::Instance()) {
        const auto tick = [this](const auto* record) { MarkCompleted(KeyOf(record)); };
        progression->OnIngredientUnlocked.Subscribe(this, &DailyTaskPanel::OnIngredientUnlocked);
        progression->OnToolUnlocked.Subscribe(this, tick);
        progression->OnSideDishUnlocked.Subscribe(this, tick);
    }
    // Hidden only after the subscriptions above are made, so ticks are recorded while the panel is
    // out of sight.
    Object().SetActive(false);
}

void DailyTaskPanel::OnLateUpdate() {
    const auto* map = SushiBarMapPanel::Instance();
    // Without a map instance the panel is left as it is.
    if (map && !map->IsOpen()) Hide();
}

void DailyTaskPanel::Rebuild() {
    ClearAllItems();
    BuildTaskList();
    isInitialized = true;
    UpdateHeader();
    // Rows were replaced, so the drawer is set again to the state it is already in, without a
    // slide.
    drawer->Snap(drawer->IsExpanded());
}

void DailyTaskPanel::BuildTaskList() {
    const auto* bills = BillManager::Instance();
    // No row for a bill of zero. A paid bill that is still above zero keeps its row, ticked.
    if (bills && bills->GetCurrentBill() > 0) {
        CreateTaskItem(BILL_KEY, Format("{0} (¥{1:F0})", T("Pay your bill"), bills->GetCurrentBill()),
                       bills->IsBillPaid());
    }

    const auto* progression = ProgressionManager::Instance();
    if (!progression) return;
    const auto missing = MissingUnlocks(*progression);
    // Adds what is missing now to what was listed earlier today. A tool missing at the first build
    // is listed unticked; once unlocked it drops out of missing but stays in listedToday, so the
    // next build shows it ticked.
    for (const auto& [key, label] : missing) listedToday.Set(key, label);
    for (const auto& [key, label] : listedToday) {
        // Either sign is enough: no longer missing, or reported as done by an event today.
        CreateTaskItem(key, label, !missing.Contains(key) || completedToday.contains(key));
    }
}

void DailyTaskPanel::CreateTaskItem(const std::string& key, const std::string& label, bool completed) {
    GameObject& row = Instantiate(taskItemTemplate, taskContainer);
    row.SetName("Task_" + key);
    const TaskItemUI item{FindChildComponent<Image>(row, "Icon"),
                          FindChildComponent<Text>(row, "Label"),
                          row.GetOrAddComponent<CanvasGroup>(),
                          key,
                          label,
                          completed};
    item.iconImage->SetSprite(completed ? completedIcon : pendingIcon);
    item.iconImage->SetColor(completed ? completedIconColor : pendingIconColor);
    SetDynamicText(item.labelText, completed ? StruckOut(label) : label);
    item.labelText->SetColor(completed ? completedTextColor : pendingTextColor);
    // Sets the finished look directly, so a rebuild neither replays the tick animation nor its
    // sound.
    item.canvasGroup->SetAlpha(completed ? completedAlpha : 1);
    activeItems.push_back(item);
}

void DailyTaskPanel::CompleteTask(const std::string& taskKey) {
    const auto item = std::ranges::find(activeItems, taskKey, &TaskItemUI::taskKey);
    // A key without a row ends here, and so does a repeated report, which keeps the sound and
    // animation from playing twice.
    if (item == activeItems.end() || item->isCompleted) return;
    item->isCompleted = true;
    PlaySfx(sfxHelper, taskCompleteSound);

    GameObject& icon = item->iconImage->Object();
    item->iconImage->SetSprite(completedIcon);
    icon.SetLocalScale(TICK_START_SCALE);
    // The tick grows from half size in 0.4 × 0.8 = 0.32 s, a little ahead of the colour changes,
    // which take the full 0.4 s.
    TweenScale(icon, 1, completionAnimDuration * TICK_GROWTH_SHARE).SetEase(Ease::OutBack).InRealTime();
    // The stored label stays plain, so the strike-through tags are put on once and never nested.
    SetDynamicText(item->labelText, StruckOut(item->label));
    for (const Tween& change : {TweenColor(*item->iconImage, completedIconColor, completionAnimDuration),
                                TweenColor(*item->labelText, completedTextColor, completionAnimDuration),
                                TweenFade(*item->canvasGroup, completedAlpha, completionAnimDuration)}) {
        change.SetEase(Ease::OutCubic).InRealTime();
    }
    UpdateHeader();
}

void DailyTaskPanel::UpdateHeader() {
    const auto done = std::ranges::count_if(activeItems, &TaskItemUI::isCompleted);
    // The check for an empty list is needed because HasPendingTasks is false there too. Two of
    // three done gives "(2/3)" with the pending icon, and no tasks give "(0/0)", also with the
    // pending icon.
    const bool isAllDone = !activeItems.empty() && !HasPendingTasks();
    headerIcon->SetSprite(isAllDone ? completedIcon : pendingIcon);
    headerIcon->SetColor(isAllDone ? completedIconColor : pendingIconColor);
    SetDynamicText(headerText,
                   Format("{0} <color=#A6633B>({1}/{2})</color>", T(headerPrefix), done, activeItems.size()));
}

// One unlocked ingredient can settle several tasks: its own, and that of each side dish for which
// it matches as a source.
void DailyTaskPanel::OnIngredientUnlocked(const IngredientData* ingredient) {
    MarkCompleted(KeyOf(ingredient));
    for (const SideDishData* sideDish : ProgressionManager::Instance()->allSideDishes) {
        if (IsSideDishSourceMatch({sideDish}, *ingredient)) MarkCompleted(KeyOf(sideDish));
    }
}

// Rows already on screen are not touched here. The next Rebuild starts from what is missing at
// that time.
void DailyTaskPanel::OnDayChanged() {
    listedToday.Clear();
    completedToday.clear();
}

}  // namespace game
