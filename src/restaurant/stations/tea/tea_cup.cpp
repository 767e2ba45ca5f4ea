/*
 * Runs a tea cup from empty to served, and later through the wash. AddHerb moves currentState from
 * Empty to HasHerb; then either StartFilling, with a Fill each frame, or AddWater moves it to
 * Ready. A ready cup is dragged on a press and offered to a customer on release, while a dirty one
 * is dropped on a wash station or the belt. Fill and the tooltip use currentHerb unchecked, so it
 * must be set whenever the state is not Empty: change the two together.
 */
#include "restaurant/stations/tea/tea_cup.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/core/world/reach.h"
#include "common/core/world/rising_steam.h"
#include "common/core/world/soft_sprites.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/customers/customer.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/dishwashing/wash_line.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/records/tea_herb_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/shared/serving.h"
#include "restaurant/stations/tea/tea_cup_spawner.h"
#include "restaurant/stations/tea/tea_kettle.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr StreamShape WATER_STREAM{.width = 24,
                                   .height = 48,
                                   .bottomHalfWidth = 3,
                                   .topHalfWidth = 8,
                                   .color = {0.7f, 0.9f, 1, 0.9f},
                                   .edgeFade = 0.5f};
constexpr float WEAKEST_TEA_ALPHA = 0.2f;
constexpr float READY_SOUND_DELAY = 0.3f;
constexpr float BELT_REACH = 2;
constexpr int BODY_ORDER = 5;
constexpr int CONTENT_ORDER = 6;
constexpr int MASK_ORDER = 7;

const char* Presence(bool isThere) {
    return isThere ? "VAR" : "NULL";
}

// Brings its own line break, so callers can put text straight after it. Without a stock manager
// the line vanishes altogether.
std::string StockLine() {
    const auto* stock = StockManager::Instance();
    return stock ? tooltip::Count(T("Stock"), stock->CupStock(), stock->maxCupStock) + '\n' : "";
}

}  // namespace

void TeaCup::OnCreate() {
    if (!cupRenderer) cupRenderer = GetComponent<SpriteRenderer>();
    // Kept before a herb's sprite can replace it, so that TakeTea can put it back.
    if (contentRenderer) unfilledContent = contentRenderer->sprite;
}

void TeaCup::OnStart() {
    home.Record(Object());
    pourPreview.Build(Object(), *this, WATER_STREAM, pourPreviewSortingOrder);
    steam = RisingSteam::Create(Object(), steamOffset,
                                {.sprite = customSteamSprite,
                                 .color = steamColor,
                                 .size = steamSize,
                                 .rise = steamRiseSpeed,
                                 .count = steamParticleCount});
    UpdateVisuals();
}

void TeaCup::OnUpdate() {
    if (isDragging) FollowPointer(Object(), dragZPosition);
    if (isFilling) Fill();
}

void TeaCup::UpdateVisuals() {
    SetTint(cupRenderer, emptyColor);
    SetActive(contentRenderer, !IsEmpty());
    SetTint(contentRenderer, currentHerb ? currentHerb->teaColor : colors::WHITE);
}

// The state is set before UpdateVisuals, which shows the content by it, and before the event, so
// that listeners already find a cup with a herb.
bool TeaCup::AddHerb(const TeaHerbData* herb) {
    if (!herb || !CanAddHerb()) {
        Log::Info("[TeaCup] AddHerb reddedildi: cup={0} state={1}", Name(), currentState);
        return false;
    }
    currentHerb = herb;
    currentState = CupState::HasHerb;
    Log::Info("[TeaCup] Herb eklendi: {0} cup={1} pourPreview={2}", herb->herbName, Name(),
              Presence(pourPreview.Renderer()));
    PlaySfx(sfxHelper, addHerbSound);
    UpdateVisuals();
    OnHerbAdded.Raise(herb);
    if (auto* tutorial = TutorialManager::Instance()) tutorial->AdvanceToSecondaryHighlights();
    return true;
}

// The state stays HasHerb during the whole pour, and only isFilling marks it. A second call while
// pouring is ignored, so it can't reset the progress or swap the kettle.
void TeaCup::StartFilling(TeaKettle* kettle) {
    Log::Info("[TeaCup] StartFilling çağrıldı: cup={0} state={1} CanAddWater={2} isFilling={3} enabled={4}", Name(),
              currentState, CanAddWater(), isFilling, IsEnabled());
    if (!CanAddWater() || isFilling) return;
    fillProgress = 0;
    fillingKettle = kettle;
    isFilling = true;
    Log::Info("[TeaCup] StartFilling BAŞLADI: fillDuration={0} herb={1}", fillDuration, currentHerb->herbName);
    SetActive(steam, true);
    PlaySfx(sfxHelper, addWaterSound);
}

void TeaCup::Fill() {
    fillProgress += Time::Delta();
    if (contentRenderer) {
        const float level = fillDuration > 0 ? fillProgress / fillDuration : 1;
        ShowContent(currentHerb->teaSprite, level);
        contentRenderer->SetColor(currentHerb->teaColor.WithAlpha(Lerp(WEAKEST_TEA_ALPHA, 1, level)));
    }
    if (fillProgress >= fillDuration) CompleteFilling();
}

// Needs a contentRenderer, which callers check. A null sprite keeps the current picture and only
// moves it.
void TeaCup::ShowContent(const SpritePtr& sprite, float level) {
    if (sprite) contentRenderer->sprite = sprite;
    GameObject& content = contentRenderer->Object();
    content.SetLocalPosition(WithY(content.LocalPosition(), Lerp(contentFillStartY, contentFillEndY, level)));
}

// Leaves the state and the herb alone, so a cup whose pour was broken off still has its herb and
// can be filled again from zero. The other transitions use it too, to stop the steam and redraw,
// and so they set the state first.
void TeaCup::CancelFilling() {
    isFilling = false;
    fillProgress = 0;
    fillingKettle = nullptr;
    SetActive(steam, false);
    UpdateVisuals();
}

void TeaCup::CompleteFilling() {
    // Copied because CancelFilling clears fillingKettle.
    const Ref<TeaKettle> kettle = fillingKettle;
    Log::Info("[TeaCup] CompleteFilling çağrıldı. fillingKettle={0} cup={1}", Presence(kettle), Name());
    currentState = CupState::Ready;
    CancelFilling();
    // Water is used up only here, at the end, so a pour that is cancelled takes none from the
    // kettle.
    if (kettle) kettle->UseWaterExternal();
    pourPreview.Hide();
    PlaySfx(sfxHelper, teaReadySound);
    AnnounceTea();
    PointTutorialAt(Object(), TutorialCompletion::ServeTea, OrderStepType::Drink);
}

void TeaCup::AddWater() {
    if (!CanAddWater()) return;
    currentState = CupState::Ready;
    PlaySfx(sfxHelper, addWaterSound);
    CallAfter(READY_SOUND_DELAY, [this] { PlaySfx(sfxHelper, teaReadySound); });
    // Also ends a pour that is under way; otherwise Fill would go on and complete the same tea a
    // second time.
    CancelFilling();
    AnnounceTea();
}

void TeaCup::AnnounceTea() {
    OnWaterAdded.Raise();
    OnTeaReady.Raise(currentHerb);
}

// The herb is copied before ClearCup forgets it. The content gets back its first sprite and its
// lowest position, ready for the next herb.
const TeaHerbData* TeaCup::TakeTea() {
    if (!IsReady()) return nullptr;
    const TeaHerbData* herb = currentHerb;
    PlaySfx(sfxHelper, pickupSound);
    if (contentRenderer) ShowContent(unfilledContent, 0);
    ClearCup();
    return herb;
}

void TeaCup::ClearCup() {
    // Both are reset before CancelFilling, whose redraw hides the content of an empty cup.
    currentHerb = nullptr;
    currentState = CupState::Empty;
    CancelFilling();
    OnCupCleared.Raise();
}

// The assignment copies just the TeaCupSettings part; sounds, renderers and events stay the
// clone's own. The component and the collider are switched on in case the template has them off,
// since a disabled cup is never in service.
void TeaCup::MakeFresh(const TeaCupSettings& settings, Template cupTemplate) {
    TeaCupSettings::operator=(settings);
    teaCupTemplate = std::move(cupTemplate);
    ResetDishState();
    ClearCup();
    SetEnabled(true);
    SetColliderEnabled(Object(), true);
}

void TeaCup::SpawnNewCupAtOriginalPosition() {
    if (!teaCupTemplate) {
        Log::Warning("[TeaCup] No cup template is assigned.");
        return;
    }
    const auto* spawner = TeaCupSpawner::Instance();
    // The spawner's point wins over the place where this cup last stood.
    const Vec3 position = spawner && spawner->spawnPoint ? spawner->spawnPoint->Position() : home.Position();
    GameObject& clone = Instantiate(teaCupTemplate, position, spawner ? &spawner->Object() : home.Parent());
    clone.SetLocalScale(home.Scale());
    auto* cup = clone.GetComponent<TeaCup>();
    if (!cup) return;
    cup->MakeFresh(*this, teaCupTemplate);
    cup->sfxHelper = sfxHelper;
    // The clips are not part of TeaCupSettings, so MakeFresh does not bring them over. A new clip
    // field has to be added to this list.
    for (const auto sound : {&TeaCup::addHerbSound, &TeaCup::addWaterSound, &TeaCup::teaReadySound,
                             &TeaCup::pickupSound, &TeaCup::dropSound}) {
        cup->*sound = this->*sound;
    }
}

void TeaCup::ShowPourPreview(bool opaque) {
    if (IsInService()) pourPreview.Show(*this, opaque);
}

// With cancelFilling false the ghost goes but a running pour carries on.
void TeaCup::HidePourPreview(bool cancelFilling) {
    pourPreview.Hide();
    if (cancelFilling && isFilling) CancelFilling();
}

SpritePtr TeaCup::GetPourPreviewSprite() const {
    return pourPreview.Renderer() ? pourPreview.Renderer()->sprite : pourPreviewSprite;
}

// Both are made only in OnStart, so a cup that is served or turned dirty does not get them back.
void TeaCup::DestroyPourPreviewAndSteam() {
    pourPreview.Destroy();
    if (steam) steam->Object().Destroy();
}

// Ready tea can be lifted even when draggable is off. A dirty cup that can't be dragged passes the
// press to its station, and a clean cup without tea ignores it.
void TeaCup::OnPointerDown() {
    if (IsReady() || (dirty && draggable)) {
        StartDragging();
    } else if (dirty) {
        NotifyCurrentStation(*this);
    }
}

void TeaCup::StartDragging() {
    isDragging = true;
    // Recorded before the parent is dropped, because ReturnHome needs the old place.
    home.Record(Object());
    Object().SetParent(nullptr);
    SetPosition(WithZ(Position(), dragZPosition));
    PlaySfx(sfxHelper, pickupSound);
}

void TeaCup::OnPointerUp() {
    // Clears the flag and ignores a release that no drag came before.
    if (!std::exchange(isDragging, false)) return;
    // One more step to the pointer, so that the drop is judged where it was released and not where
    // the last frame left the cup.
    FollowPointer(Object(), dragZPosition);
    const bool wasTaken = dirty ? TryDropDirty() : TryDeliverToCustomer();
    if (!wasTaken) ReturnHome();
}

void TeaCup::ReturnHome() {
    home.SendHome(Object());
    SetColliderEnabled(Object(), true);
    PlaySfx(sfxHelper, dropSound);
}

// Any one of the three tests makes a customer eligible; the nearest eligible one wins, even if
// another wants the tea.
Customer* TeaCup::FindTargetCustomer() const {
    const auto distance = [this](const Customer& customer) { return Distance(Position(), customer.Position()); };
    return FindNearestBy<Customer>(distance, [&](const Customer& customer) {
        return distance(customer) < snapDistance || customer.IsInDeliveryZone(Position()) ||
               customer.IsNearOrderBubble(Position(), snapDistance);
    });
}

// True means that the flight has begun, not that the drink was accepted. HandOver settles that on
// arrival.
bool TeaCup::TryDeliverToCustomer() {
    const Ref<Customer> customer = FindTargetCustomer();
    if (!customer) {
        Log::Info("[TeaCup] Müşteri yok (targetCustomer null). snapDistance: {0}", snapDistance);
        return false;
    }
    if (!currentHerb) {
        Log::Info("[TeaCup] currentHerb null!");
        return false;
    }
    const bool isWanted = customer->WantsDrink(currentHerb);
    Log::Info("[TeaCup] Müşteriye teslim deneniyor: {0} | WantsDrink: {1} | WantsAnyDrink: {2} | Mesafe: {3:F2}",
              currentHerb->herbName, isWanted, customer->WantsDirectExtra(OrderStepType::Drink),
              Distance(Position(), customer->Position()));
    if (!isWanted) return false;

    // The cup or the customer may be gone by the time it lands, so both are held as references and
    // checked then.
    FlyToCustomer(Object(), *customer, OrderStepType::Drink, [cup = Ref(*this), customer] {
        if (cup) cup->HandOver(customer);
    });
    return true;
}

void TeaCup::HandOver(Customer* customer) {
    // The customer is asked again, since the wish may have lapsed during the flight. A refused cup
    // goes home, where its collider comes back on.
    if (!customer || !customer->TryDeliverDirectDrink(currentHerb, this)) return ReturnHome();
    PlaySfx(sfxHelper, dropSound);
    ReportToTutorial(TutorialCompletion::ServeTea);
    // Disabled before the spawner and the stock hear of it, so that a search for a cup in service
    // already passes this one over.
    SetEnabled(false);
    SetColliderEnabled(Object(), false);
    DestroyPourPreviewAndSteam();
    if (auto* spawner = TeaCupSpawner::Instance()) spawner->OnActiveCupUsed();
    if (auto* stock = StockManager::Instance()) stock->UseCupStock();
}

/// A cup that was left loose in the washing area goes on to its next station. Once it is soaked, the belt would only
/// bring it back to a basin that refuses it.
bool TeaCup::TryDropDirty() {
    return TryDropOnNextStation(*this) || (!soaked && TryDropOnConveyorBelt());
}

bool TeaCup::TryDropOnConveyorBelt() {
    auto* belt = ConveyorBelt::Instance();
    if (!belt) return false;
    const BeltLine& line = belt->Line();
    const Vec3 at = Position();
    // A cup 1.5 units above or below the line counts as over the belt; one exactly 2 away does
    // not.
    const bool isOverBelt = line.Spans(at.x) && std::abs(at.y - line.start.y) < BELT_REACH;
    // Overlap is tested at the belt's own height, where the cup would ride, not where it was
    // released.
    if (!isOverBelt || belt->IsOverlappingBeltItem(WithY(at, line.start.y), Object())) return false;
    // If the belt then refuses the cup, ReturnHome switches the collider on again.
    SetColliderEnabled(Object(), false);
    return belt->AddCupToBelt(*this);
}

// Does the work of ClearCup without raising OnCupCleared. Ending the drag keeps a later release
// from being taken as a drop.
void TeaCup::ConvertToDirtyCup() {
    currentState = CupState::Empty;
    currentHerb = nullptr;
    dirty = true;
    isDragging = false;
    DestroyPourPreviewAndSteam();
    CancelFilling();
}

void TeaCup::ResetSortingOrders() {
    if (cupRenderer) cupRenderer->sortingOrder = BODY_ORDER;
    if (contentRenderer) contentRenderer->sortingOrder = CONTENT_ORDER;
    for (const GameObject* child : Object().Children()) {
        auto* renderer = child->GetComponent<SpriteRenderer>();
        // Masks are known only by their name, and only among direct children, so renaming one
        // leaves its order as it was.
        if (renderer && Contains(child->Name(), "Mask")) renderer->sortingOrder = MASK_ORDER;
    }
}

void TeaCup::SetDirtyDish(bool isDirty) {
    dirty = isDirty;
    // A dirty cup keeps its collider even when it can't be dragged, because its station is worked
    // by pressing it.
    SetColliderEnabled(Object(), draggable || dirty);
}

void TeaCup::SetDraggable(bool isDraggable) {
    draggable = isDraggable;
    SetColliderEnabled(Object(), draggable || dirty);
}

// Each call with true records one more washed cup, so call it once per wash.
void TeaCup::SetDried(bool isDried) {
    dried = isDried;
    auto* tracker = DaySummaryTracker::Instance();
    if (dried && tracker) tracker->RecordCupWashed();
}

// Writes the fields directly, so neither the collider nor draggable changes.
void TeaCup::ResetDishState() {
    dirty = soaked = scrubbed = rinsed = dried = isCleanReturn = false;
}

std::string TeaCup::GetTooltipText() const {
    if (IsEmpty()) return tooltip::Card(T("Empty Cup"), StockLine() + T("Add tea herb first"));
    const std::string herb = T(currentHerb->herbName);
    if (HasHerb()) return tooltip::Card(T("Cup with") + ' ' + herb, StockLine() + T("Add hot water"));
    return tooltip::Card(herb + ' ' + T("Tea Ready!"), Format("{0}¥{1}", StockLine(), currentHerb->basePrice),
                         T("Drag to customer"));
}

}  // namespace game
