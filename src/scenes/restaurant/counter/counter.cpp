#include "scenes/restaurant/counter/counter.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/areas/cursor/cursor_hoverable.h"
#include "restaurant/customers/bell/bell_click_handler.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_body.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/seasons/seasonal_picture.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/counter/order_displays.h"
#include "scenes/restaurant/day/templates.h"

namespace game {
namespace {

const Vec2 WALL{0, 6.04f};
/// The round window in the wall, which looks out on the season.
const Vec2 WINDOW{4, 5.655f};
const Vec2 COUNTER_TOP{0, 0.807f};
/// The flowers at the right end of the counter top, which change with the season.
const Vec2 VASE{12.6f, 2.807f};
const Vec2 WORKTOP{0, -4.778f};
const std::array LANTERNS{Vec2(-10.2f, 9.9f), Vec2(-2, 9.9f), Vec2(6, 9.9f)};
const Vec2 BELL{0, -3.7f};
constexpr int BACKDROP_ORDER = -20;
constexpr int WINDOW_ORDER = BACKDROP_ORDER + 1;
/// In front of the window, which the one on the right hangs close to.
constexpr int LANTERN_ORDER = BACKDROP_ORDER + 2;
/// In front of the customers, who sink behind it when they leave.
constexpr int COUNTER_ORDER = 1;
/// Stands on the counter top, still in front of the customers and behind the plates.
constexpr int VASE_ORDER = COUNTER_ORDER + 1;
constexpr int BELL_ORDER = 10;

// From a seat.
const Vec3 PLATE_ANCHOR{0, -1.2f, 0};
const Vec3 BUBBLE_ANCHOR{3.85f, 2.15f, 0};

void AddBell(GameObject& room) {
    GameObject& bell = AddSprite(room, "Bell", Art("counter/bell"), BELL, BELL_ORDER).Object();
    AddTrigger(bell);
    bell.AddComponent<CursorHoverable>();
    auto& handler = bell.AddComponent<BellClickHandler>();
    handler.bellSound = Sound("counter/bell");
    handler.sfxHelper = bell.AddComponent<SFXHelper>();
    handler.sfxHelper->randomizePitch = false;
}

void AddSeats(GameObject& room) {
    GameObject& host = room.AddChild("CustomerManager");
    host.AddComponent<AudioSource>();
    auto& manager = host.AddComponent<CustomerManager>();
    manager.customerTemplate = MakeCustomer;
    manager.orderBubbleTemplate = MakeOrderBubble;
    manager.customerArriveSound = Sound("counter/arrive");
    manager.chances.maxNegativeFilters = 2;  // As many as a bubble shows.
    manager.seatCleanCheckRadius = 3;        // The seats stand 8 apart: the default would reach the neighbours' tables.
    manager.extrasConfig = {
        .wasabi{{2.05f, -2.05f, 0}, 0.7f}, .soySauce{{1.9f, -1.3f, 0}, 0.7f}, .drink{{-1.95f, -1.35f, 0}, 0.8f}};
    for (const Vec2& position : SEATS) {
        GameObject& seat = room.AddChild(Format("Seat {0}", manager.seatPositions.size()), {position, 0});
        manager.seatPositions.push_back(seat);
        manager.seatPlateAnchors.push_back(seat.AddChild("Plate Anchor", PLATE_ANCHOR));
    }
}

void AddVoice(Customer& customer) {
    auto& voice = customer.Object().AddComponent<SFXHelper>();
    const auto say = [&voice](Event<>& event, const char* sound) {
        event.Subscribe(&voice, [&voice, clip = Sound(sound)] { voice.Play(clip); });
    };
    say(customer.OnStartedEating, "common/chomp");
    say(customer.OnOrderCompleted, "counter/content");
    say(customer.OnTimeUp, "counter/time_up");
}

}  // namespace

void AddCounterRoom(GameObject& room) {
    AddSprite(room, "Wall", Art("counter/wall"), WALL, BACKDROP_ORDER);
    const auto view = [](const char* season) { return Art(Format("counter/window_{0}", season)); };
    GameObject& window = AddSprite(room, "Window", view("spring"), WINDOW, WINDOW_ORDER).Object();
    window.AddComponent<SeasonalPicture>().pictures = {
        {view("spring"), view("summer"), view("autumn"), view("winter")}};
    AddSprite(room, "Worktop", Art("counter/worktop"), WORKTOP, BACKDROP_ORDER);
    AddSprite(room, "Counter Top", Art("counter/top"), COUNTER_TOP, COUNTER_ORDER);
    const auto flowers = [](const char* season) { return Art(Format("counter/vase_{0}", season)); };
    GameObject& vase = AddSprite(room, "Vase", flowers("spring"), VASE, VASE_ORDER).Object();
    vase.AddComponent<SeasonalPicture>().pictures = {
        {flowers("spring"), flowers("summer"), flowers("autumn"), flowers("winter")}};

    float swingTime = 2;
    for (const Vec2& hook : LANTERNS) {
        GameObject& lantern = AddSprite(room, "Lantern", Art("counter/lantern"), hook, LANTERN_ORDER).Object();
        lantern.SetLocalRotation(-1.5f);
        TweenRotation(lantern, 1.5f, swingTime += 0.3f).SetEase(Ease::InOutSine).SetLoops(LOOP_FOREVER, LoopType::Yoyo);
    }
}

GameObject& MakeCustomer() {
    GameObject& root = GameObject::CreateInactive("Customer");
    auto& customer = root.AddComponent<Customer>();
    customer.spriteRenderer = AddSprite(root, "Body", Art("customers/cat"));
    customer.spriteRenderer->Object().AddComponent<CustomerBody>();
    customer.bubbleAnchor = root.AddChild("Bubble Anchor", BUBBLE_ANCHOR);
    // A guest rises from fully behind the counter, and takes a little longer to cover that height.
    customer.slideDistance = 4.9f;
    customer.slideAnimationDuration = 0.5f;
    customer.deliveryZoneOffset = {0, 0.3f};
    customer.deliveryZoneSize = {5, 6};
    customer.pieTimerOffset = {2.3f, 2.3f, 0};
    customer.pieTimerStyle = {.size = 1.1f, .background = kit::PIE_FACE, .fill = kit::PIE_WEDGE};
    customer.dirtyStackYOffset = 0.18f;  // The rim height of our plate picture.
    customer.bill.moneyDropTemplate = MakeMoneyDrop;
    customer.bill.moneyDropOffset = {2.3f, -1.6f, -0.5f};
    AddVoice(customer);
    return root;
}

void BuildCounter() {
    GameObject& room = GameObject::Create("Counter");
    AddCounterRoom(room);
    AddSeats(room);
    AddBell(room);
}

}  // namespace game
