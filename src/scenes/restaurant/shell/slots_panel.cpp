/*
 * Builds the slot picker as one closed tree under a backdrop: a wooden board with a sign, a grid
 * of slots and a back button, and beside the board a confirmation sheet. AddSaveSlotsPanel makes
 * the tree and stores each part the SaveSlotsPanel component works with in its fields. The header
 * and slot texts are left empty here.
 */
#include "scenes/restaurant/shell/slots_panel.h"

#include "restaurant/persistence/save_slot_button.h"
#include "restaurant/persistence/save_slots_panel.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "scenes/restaurant/menus/menu_pages.h"

namespace game {
namespace {

// The board, less the grid's insets, leaves 1240 by 588. Two columns take 2 * 580 + 28 = 1188 and
// three rows 3 * 176 + 2 * 18 = 564, so six slots fit; a fourth row would need 758.
constexpr Vec2 BOARD_SIZE{1320, 880};
constexpr Vec2 SLOT_SIZE{580, 176};
constexpr Vec2 SLOT_SPACING{28, 18};
// The plate starts 14 from the left and is 140 wide, so it ends at 154 and the texts begin 30
// further on.
constexpr float PLATE_ROOM = 184;

/// Each slot is a plate, with sushi on it once a game is saved there.
SaveSlotButton& AddSlot(const GridLayout& grid, int index) {
    GameObject& root = kit::AddRect(grid, Format("Slot{0}", index + 1), kit::Center(SLOT_SIZE)).Object();
    auto& slot = root.AddComponent<SaveSlotButton>();
    slot.button = kit::MakeButton(root, kit::ButtonStyle::Secondary);

    const CanvasGroup& face = *slot.button->face;
    const Image& plate = kit::AddIcon(face, "Plate", Art("shell/slot_plate"), kit::Left({140, 112}, {14, 8}));
    slot.filledMark = kit::AddIcon(plate, "Sushi", Art("shell/slot_sushi"), kit::Stretch()).Object();
    slot.damagedMark = kit::AddIcon(plate, "Damaged", kit::Icon("warning"), kit::Center({72, 72})).Object();
    slot.slotNameText =
        kit::AddValue(face, "Name", "", kit::Inset(PLATE_ROOM, 8, 10, 92), {.size = 34, .align = TextAlign::Left});
    // Despite its name, buttonLabel is the smaller second line, under the slot's name.
    slot.buttonLabel = kit::AddValue(face, "Summary", "", kit::Inset(PLATE_ROOM, 8, 62, 6),
                                     {.size = 26, .color = palette::MUTED, .align = TextAlign::Left});
    return slot;
}

void AddConfirmation(SaveSlotsPanel& panel) {
    const Image& backdrop = kit::AddBackdrop(panel, "Confirmation");
    const Image& sheet = kit::AddPanel(backdrop, "Sheet", kit::Center({820, 460}));
    kit::AddIcon(sheet, "Warning", kit::Icon("warning"), kit::Top({88, 88}, {0, -36}));
    kit::AddLabel(sheet, "Question", "Start a new game in this slot?", kit::TopBand(60, 136, 40), kit::HEADING);
    kit::AddLabel(sheet, "Consequence", "The game saved here will be lost.", kit::TopBand(76, 200, 40),
                  {.color = palette::BAD});
    // The centres lie 160 to either side and each button is 280 wide, which leaves a gap of 40
    // between No and Yes.
    panel.confirmNoButton =
        kit::AddButton(sheet, "No", "No", kit::Bottom({280, 84}, {-160, 52}), kit::ButtonStyle::Secondary);
    panel.confirmYesButton =
        kit::AddButton(sheet, "Yes", "Yes", kit::Bottom({280, 84}, {160, 52}), kit::ButtonStyle::Danger);
    // The backdrop is stored, not the sheet, so showing or hiding it takes the sheet and both
    // buttons along.
    panel.confirmPanel = backdrop.Object();
}

}  // namespace

SaveSlotsPanel& AddSaveSlotsPanel(kit::Node parent) {
    GameObject& root = kit::AddBackdrop(parent, "SaveSlotsPanel").Object();
    root.SetActive(false);
    auto& panel = root.AddComponent<SaveSlotsPanel>();

    const Image& board = kit::AddPanel(root, "Board", kit::Center(BOARD_SIZE, {0, -16}), kit::PanelStyle::Wood);
    // The group sits on the board, so it spans the sign, the slots and the back button but not the
    // confirmation, which hangs on the panel itself.
    panel.slotsGroup = board.Object().AddComponent<CanvasGroup>();
    const Image& sign = kit::AddPanel(board, "Sign", kit::Top({560, 124}, {0, 44}), kit::PanelStyle::Indigo);
    panel.headerText =
        kit::AddValue(sign, "Header", "", kit::Inset(30, 30, 10, 18), {.size = 52, .color = palette::PAPER});

    const GridLayout& grid = kit::AddGrid(board, "Slots", kit::Inset(40, 40, 122, 170), SLOT_SIZE, SLOT_SPACING, 2);
    // Slots are appended in index order, so slotButtons[0] is the object named Slot1.
    for (int index = 0; index < SushiSaveManager::MAX_SLOTS; ++index)
        panel.slotButtons.emplace_back(AddSlot(grid, index));
    // The button fits in the 170 kept free below the grid.
    panel.backButton = AddMenuButton(board, "Back", "arrow_left", kit::Bottom({300, 84}, {0, 68}));
    AddConfirmation(panel);
    return panel;
}

}  // namespace game
