/*
 * Edits a price as text and hands it to the pricing controller. `input` holds the bare text and
 * the field shows it behind a "$". Keypad presses change `input` at the field's selection and
 * write it back, while typing in the field itself comes in through HandlePriceChanged. Closing,
 * also when the map opens, reports back so that the controller knows the panel is gone.
 */
#include "vending/trade/numpad_panel.h"

#include "common/core/extensions/string_extensions.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_field.h"
#include "vending/core/screens/map_controller.h"
#include "vending/trade/pricing_controller.h"

namespace game::vending {

namespace {

constexpr int MAX_LENGTH = 6;  ///< For digits; a dot may still follow.
constexpr std::size_t MAX_DECIMALS = 2;
constexpr int FIRST_PLACE = 1;  ///< In the field, after the "$".

}  // namespace

void NumpadPanel::Open(float defaultPrice) {
    input = Format("{0}", defaultPrice);
    canvasGroup->SetShown(true);
    // A price of 1.5 shows as "$1.5" with places 1 to 4 selected, which leaves out the "$".
    UpdateDisplay(FIRST_PLACE, FIRST_PLACE + Count(input));
}

void NumpadPanel::Close() {
    canvasGroup->SetShown(false);
    priceInput->Deactivate();
    // With a control still selected, the arrow keys would not pan the street.
    EventSystem::SetSelected(nullptr);
    PricingController::Instance()->OnKeypadClosed();
}

/// Both limits count the whole price, a selection that the key would replace included.
void NumpadPanel::OnNumberPressed(const std::string& number) {
    // The dot counts too: "123.45" is full, and "12345" takes one more digit.
    if (Count(input) < MAX_LENGTH) Enter(number);
}

void NumpadPanel::OnDotPressed() {
    if (!Contains(input, ".")) Enter(".");
}

void NumpadPanel::OnClearPressed() {
    input.clear();
    UpdateDisplay(FIRST_PLACE, FIRST_PLACE);
}

void NumpadPanel::OnConfirmPressed() {
    PricingController::Instance()->ConfirmPrice(input);
    Close();
}

void NumpadPanel::OnEnable() {
    MapController::Instance()->OnMapOpened.Subscribe(this, &NumpadPanel::Close);
}

void NumpadPanel::OnStart() {
    // The panel starts out hidden.
    Close();
    priceInput->OnValueChanged.Subscribe(this, &NumpadPanel::HandlePriceChanged);
}

void NumpadPanel::OnUpdate() {
    if (!PricingController::Instance()->IsPanelOpen()) return;
    // Enter on the keyboard does the same as the confirm button, but only while a price is being
    // typed.
    if (Input::Pressed(Key::Enter) || Input::Pressed(Key::KeypadEnter)) OnConfirmPressed();
}

void NumpadPanel::OnDisable() {
    if (auto* map = MapController::Instance()) map->OnMapOpened.Unsubscribe(this);
}

int NumpadPanel::IndexOf(int place) const {
    // A caret before the "$" gives -1, which is raised to 0; place 3 gives index 2.
    return Clamp(place - FIRST_PLACE, 0, Count(input));
}

int NumpadPanel::SelectionStart() const {
    // A selection made backwards has its anchor behind the caret, hence the smaller of the two.
    return IndexOf(std::min(priceInput->SelectionAnchor(), priceInput->CaretPosition()));
}

std::string NumpadPanel::TextAroundSelection() const {
    const int end = IndexOf(std::max(priceInput->SelectionAnchor(), priceInput->CaretPosition()));
    return input.substr(0, SelectionStart()) + input.substr(end);
}

void NumpadPanel::Enter(const std::string& key) {
    // Taken before `input` changes. With "125" and the caret after the 1, start is 1; the key "9"
    // makes "1925" and puts the caret at place 3, after the 9.
    const int start = SelectionStart();
    input = TextAroundSelection().insert(start, key);
    const int caret = FIRST_PLACE + start + Count(key);
    UpdateDisplay(caret, caret);
}

void NumpadPanel::UpdateDisplay(int selectionStart, int caret) {
    LimitDecimalPlaces();
    // Without notice, or HandlePriceChanged would run for the panel's own change.
    priceInput->SetTextWithoutNotify("$" + input);
    priceInput->Activate();
    priceInput->SetSelection(selectionStart, caret);
}

void NumpadPanel::LimitDecimalPlaces() {
    const std::size_t dot = input.find('.');
    // Cuts and does not round: "1.239" becomes "1.23".
    if (dot != std::string::npos) input = input.substr(0, dot + 1 + MAX_DECIMALS);
}

void NumpadPanel::HandlePriceChanged(const std::string& value) {
    // Strips each "$" and puts back one, so deleting the sign or typing another has no effect:
    // "2$3" becomes "$23".
    input = ReplaceAll(value, "$", "");
    priceInput->SetTextWithoutNotify("$" + input);
}

}  // namespace game::vending
