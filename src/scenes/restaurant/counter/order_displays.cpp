/*
 * Builds what shows a customer's order: the bubble, the ticket and the rail the tickets hang on.
 * MakeOrderBubble and MakeOrderTicket return inactive objects with their parts wired, and the
 * rail's manager receives MakeOrderTicket as its template. Bubble and ticket share the grid
 * settings, the plate pictures and the helpers for notes and time bars, so a change there shows in
 * both.
 */
#include "scenes/restaurant/counter/order_displays.h"

#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "restaurant/areas/cursor/cursor_hoverable.h"
#include "restaurant/customers/bubble/order_bubble.h"
#include "restaurant/customers/tickets/order_ticket.h"
#include "restaurant/customers/tickets/order_ticket_manager.h"
#include "scenes/common/palette.h"
#include "scenes/restaurant/kitchen/plate_art.h"

namespace game {
namespace {

const Vec2 TICKET_RAIL{-34.5f, -1.55f};
constexpr float TICKET_PITCH = 1.55f;
constexpr int RAIL_ORDER = 2;
constexpr int BUBBLE_ORDER = 46;
constexpr int TICKET_POPUP_ORDER = 100;
constexpr float NOTE_FONT_SIZE = 24;
constexpr float SMALLEST_FONT_SIZE = 18;

PatienceBar AddPatienceBar(GameObject& parent, Vec2 position, int order) {
    PatienceBar bar;
    bar.background = AddSprite(parent, "Time Bar", Art("orders/bar"), position, order);
    // Two above the background, which leaves one order free between them: in the bubble they are
    // 47 and 49.
    bar.fill = AddSprite(parent, "Time Bar Fill", Art("orders/bar_fill"), position, order + 2);
    return bar;
}

WorldText& AddNote(GameObject& parent, Vec2 position, Vec2 box, int order) {
    WorldText& note = AddWorldText(parent, "Note", "", position, NOTE_FONT_SIZE, palette::PLUM, order);
    note.boxSize = box;
    // Needs the box, set just before: the text may shrink from 24 to 18 to fit it.
    note.ShrinkToFit(SMALLEST_FONT_SIZE);
    return note;
}

void SetIcons(OrderBubble& bubble) {
    // Laid out on our bubble, which is larger than the defaults expect, so that each icon reads from across the bar.
    bubble.sushiSinglePos = {0, 0.35f};
    bubble.sushiLeftPos = {-0.85f, 0.35f};
    bubble.sushiRightPos = {0.85f, 0.35f};
    bubble.captionedOffset = {0, -0.4f};
    bubble.sushiSize = 2.7f;
    bubble.tierSpriteScale = 2.7f;
    bubble.extrasSize = bubble.drinkSize = 2.1f;
    bubble.sideDishSize = 2.5f;

    bubble.wasabiSprite = Art("orders/wasabi");
    bubble.soyaSauceSprite = Art("orders/soy_sauce");
    bubble.matchaSprite = Art("food/teas/matcha");
    bubble.hibiscusSprite = Art("food/teas/hibiscus");
    bubble.chamomileSprite = Art("food/teas/chamomile");
    bubble.exoticSprite = Art("food/teas/butterfly_pea");
    bubble.defaultDrinkSprite = Art("orders/tea");
    bubble.excludeXSprite = Art("orders/cross");
    // The same pictures the real plates use, looked up by tier.
    bubble.tierSprites = PlateArt();
}

// Shared by the bubble's popup and the ticket's, so recipes look alike in both.
RecipeGrids PopupGrid() {
    return {.slotSize = 0.95f,
            .slotSpacing = 0.02f,
            .emptySlotSprite = Art("orders/empty_slot"),
            .emptySlotColor = palette::WOOD_LIGHT};
}

}  // namespace

GameObject& MakeOrderBubble() {
    GameObject& root = GameObject::CreateInactive("OrderBubble");
    auto& bubble = root.AddComponent<OrderBubble>();
    bubble.bubbleBackground = AddSprite(root, "Body", Art("orders/bubble"), {}, BUBBLE_ORDER);
    bubble.itemsContainer = root.AddChild("Items");
    // Hangs on the items container and so moves and hides with it, unlike the time bar on the
    // root.
    bubble.caption = AddNote(*bubble.itemsContainer, {0, 1.08f}, {3.4f, 0.95f}, BUBBLE_ORDER + 1);
    bubble.timeBar = AddPatienceBar(root, {0, -1.12f}, BUBBLE_ORDER + 1);
    bubble.rushMark.rushIconSprite = Art("orders/rush");
    bubble.rushMark.iconOffset = {1.7f, 0.1f};
    SetIcons(bubble);

    // Only settings here: the bubble gets no popup object, whereas a ticket is given a ready one.
    bubble.popupBackgroundSprite = Art("orders/popup");
    bubble.popupOffset = {0, -3.4f};
    bubble.popupPadding = 0.3f;  // The popup picture's own border.
    bubble.popupGrid = PopupGrid();
    return root;
}

GameObject& MakeOrderTicket() {
    GameObject& root = GameObject::CreateInactive("OrderTicket");
    auto& card = root.AddComponent<SpriteRenderer>();
    card.sprite = Art("orders/ticket");
    card.sortingOrder = RAIL_ORDER + 1;
    AddTrigger(root);
    root.AddComponent<CursorHoverable>();

    auto& ticket = root.AddComponent<OrderTicket>();
    // Starts without a picture. It lies at order 4, over the card at 3 and the rail at 2.
    ticket.portrait = AddSprite(root, "Portrait", nullptr, {0, -0.06f}, card.sortingOrder + 1);
    ticket.grid = PopupGrid();
    ticket.tierSprites = PlateArt();
    ticket.tierSpriteScale = 2.7f;  // As large as in the bubble, so the two read alike.
    ticket.wasabiSprite = Art("orders/wasabi");
    ticket.soySauceSprite = Art("orders/soy_sauce");
    ticket.defaultDrinkSprite = Art("orders/tea");

    // Inactive by itself, so that it stays hidden when the ticket above it in the tree is
    // activated.
    GameObject& popup = GameObject::CreateInactive("Popup", &root, {0, -3, 0});
    ticket.popupObject = popup;
    ticket.popupBackground = AddSprite(popup, "Background", Art("orders/popup"), {}, TICKET_POPUP_ORDER);
    ticket.singleRecipeSize = {3.6f, 4.1f};
    ticket.itemsContainer = popup.AddChild("Order", {0, 0.25f, 0});
    ticket.timerBar = AddPatienceBar(popup, {0, -1.5f}, TICKET_POPUP_ORDER + 1);
    WorldText& note = AddNote(*ticket.itemsContainer, {}, {2.9f, 2.6f}, TICKET_POPUP_ORDER + 1);
    SetLocalizedText(&note, "A special wish! Read it at the counter.");
    // The ticket keeps the whole object, so the note can be switched on or off apart from the
    // container it lies in.
    ticket.emptyNote = note.Object();
    return root;
}

void BuildTicketRail() {
    GameObject& rail = GameObject::Create("OrderTicketManager", nullptr, {TICKET_RAIL, 0});
    AddSprite(rail, "Rail", Art("orders/ticket_rail"), {}, RAIL_ORDER);
    auto& tickets = rail.AddComponent<OrderTicketManager>();
    tickets.ticketTemplate = MakeOrderTicket;
    tickets.ticketSpacing = TICKET_PITCH;
    // One pitch left of the rail's origin and 0.7 below it: at x -34.5 - 1.55 = -36.05 and y -1.55
    // - 0.7 = -2.25.
    tickets.ticketSpawnPoint = rail.AddChild("First Ticket", {-TICKET_PITCH, -0.7f, 0});
}

}  // namespace game
