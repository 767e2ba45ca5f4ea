/*
 * Edits one line of text held as code points and trades it with callers as UTF-8. While the field
 * is being edited and can interact, each update after the frame of activation moves the caret,
 * then applies deletions and typed characters, then handles submit and the ways to leave. Typing
 * and erasing both replace the selection, and a selection of no length is a plain caret. Showing
 * the caret comes last in the update, since it measures the label that the edits have just
 * changed.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr float BLINK_PERIOD = 1;

bool IsShiftHeld() {
    return Input::Held(Key::LeftShift) || Input::Held(Key::RightShift);
}

bool IsControlHeld() {
    return Input::Held(Key::LeftControl) || Input::Held(Key::RightControl);
}

}  // namespace

std::string TextField::GetText() const {
    return EncodeUtf8(text);
}

void TextField::SetText(const std::string& newText) {
    if (DecodeUtf8(newText) == text) return;
    SetTextWithoutNotify(newText);
    OnValueChanged.Raise(GetText());
}

void TextField::SetTextWithoutNotify(const std::string& newText) {
    text = DecodeUtf8(newText);
    // Setting the old positions again clamps them to the new length: a caret at 5 ends at 3 in a
    // text of three characters.
    SetSelection(selectionAnchor, caret);
    if (label) label->SetText(GetText());
    SetActive(placeholder, text.empty());
}

void TextField::Activate() {
    Select();
    editing = true;
    activationFrame = Time::Frame();
    SetSelection(0, Length());
}

void TextField::Deactivate() {
    // The flag is cleared before the listeners run, so leaving again, from a listener or by being
    // disabled, raises no second event.
    if (std::exchange(editing, false)) OnEndEdit.Raise(GetText());
}

// The anchor may lie after the caret, as when selecting leftwards, so code that needs the start of
// the selection takes the smaller of the two. Each call also restarts the blink, which keeps a
// moving caret visible.
void TextField::SetSelection(int anchorPosition, int caretPosition) {
    selectionAnchor = std::clamp(anchorPosition, 0, Length());
    caret = std::clamp(caretPosition, 0, Length());
    caretMovedAt = Time::RealNow();
}

void TextField::OnUpdate() {
    if (editing && Time::Frame() != activationFrame && CanInteract()) {
        ReadCaretKeys();
        ReadEdits();
        // The edits of this frame are already in the text here, and this event comes before the
        // end of the editing.
        if (Input::SubmitPressed()) OnSubmitted.Raise(GetText());
        const bool isPressElsewhere = Input::Pressed() && !IsHovered();
        if (Input::SubmitPressed() || Input::Pressed(Key::Escape) || isPressElsewhere) Deactivate();
    }
    if (label) ShowCaret();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    Deactivate();
}

void TextField::OnUiPointerDown(const PointerEvent& event) {
    Selectable::OnUiPointerDown(event);
    if (!IsPressed()) return;
    Activate();
    // Activating selects the whole text, so the caret must be placed afterwards. It also becomes
    // the anchor from which a drag selects.
    SetCaretPosition(PositionAt(event.position));
}

void TextField::OnUiDrag(const PointerEvent& event) {
    if (IsPressed()) SetSelection(selectionAnchor, PositionAt(event.position));
}

void TextField::OnSubmit() {
    // Without this check, submitting during editing would select the whole text again.
    if (!editing) Activate();
}

int TextField::PositionAt(Vec2 screenPoint) const {
    if (!label) return Length();
    const RectTransform& box = RectTransform::Of(*label);
    return label->Layout().CaretIndexAt(box.ScreenToLocal(screenPoint) - box.LocalRect().min);
}

// Judges the whole text as it would be after typing. With a limit of 3 and one character of "abc"
// selected, typing still fits, because the result is 3 long.
bool TextField::Accepts(const std::u32string& candidate, char32_t typed) const {
    if (typed < U' ' || (characterLimit > 0 && std::ssize(candidate) > characterLimit)) return false;
    if (content == Content::Any || (typed >= U'0' && typed <= U'9')) return true;
    // The last minus must be at the start, which also rules out a second one: "-5" passes, "5-"
    // and "--5" do not.
    if (typed == U'-') return candidate.rfind(U'-') == 0;
    return typed == U'.' && content == Content::Decimal && std::ranges::count(candidate, U'.') == 1;
}

void TextField::ReadEdits() {
    if (Input::Typed(Key::Backspace)) Erase(-1);
    if (Input::Typed(Key::Delete)) Erase(1);
    for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
        const std::u32string_view replacement(&typed, 1);
        // Each character is tested against the text that the one before it left, so a limit can
        // cut a burst of input short.
        if (Accepts(WithSelectionReplaced(replacement), typed)) ReplaceSelection(replacement);
    }
}

void TextField::ReadCaretKeys() {
    const auto moveTo = [this](int position) { SetSelection(IsShiftHeld() ? selectionAnchor : position, position); };
    // Without Shift, an arrow key first closes a selection at its edge: from 2 to 5, left goes to
    // 2 and right to 5. Steps past either end of the text are clamped by SetSelection.
    const bool collapses = selectionAnchor != caret && !IsShiftHeld();
    if (Input::Typed(Key::LeftArrow)) moveTo(collapses ? std::min(selectionAnchor, caret) : caret - 1);
    if (Input::Typed(Key::RightArrow)) moveTo(collapses ? std::max(selectionAnchor, caret) : caret + 1);
    if (Input::Pressed(Key::Home)) moveTo(0);
    if (Input::Pressed(Key::End)) moveTo(Length());
    if (Input::Pressed(Key::A) && IsControlHeld()) SetSelection(0, Length());
}

std::u32string TextField::WithSelectionReplaced(std::u32string_view replacement) const {
    return std::u32string(text).replace(std::min(selectionAnchor, caret), std::abs(selectionAnchor - caret),
                                        replacement);
}

void TextField::ReplaceSelection(std::u32string_view replacement) {
    const std::u32string edited = WithSelectionReplaced(replacement);
    // Worked out before the text is set, because setting it can clamp the positions that this is
    // derived from.
    const int editEnd = std::min(selectionAnchor, caret) + static_cast<int>(replacement.size());
    const bool changes = edited != text;
    SetTextWithoutNotify(EncodeUtf8(edited));
    SetCaretPosition(editEnd);
    if (!changes) return;

    // A listener may dress the text up, as with a currency sign. The caret keeps its distance from the end.
    const int tail = Length() - editEnd;
    OnValueChanged.Raise(GetText());
    // Typing 5 into an empty field gives a tail of 0. If a listener makes it "$5", the caret goes
    // to 2, still after the digit.
    if (text != edited) SetCaretPosition(Length() - tail);
}

void TextField::Erase(int direction) {
    // An empty selection first grows by one character. At the ends of the text the clamp keeps it
    // empty, so nothing changes and no event is raised.
    if (selectionAnchor == caret) SetSelection(caret + direction, caret);
    ReplaceSelection({});
}

void TextField::ShowCaret() {
    const bool hasSelection = selectionAnchor != caret;
    // The caret shows for the first half of each period, counted from its last move.
    const bool blinksOn = Repeat(Time::RealNow() - caretMovedAt, BLINK_PERIOD) < BLINK_PERIOD / 2;
    SetActive(caretMark, editing && !hasSelection && blinksOn);
    SetActive(selectionMark, editing && hasSelection);
    if (!editing) return;

    // The label grows to the left, under its mask, as far as it takes to keep the caret in view.
    RectTransform& box = RectTransform::Of(*label);
    const float caretX = label->Layout().Caret(caret).min.x;
    const float anchorX = label->Layout().Caret(selectionAnchor).min.x;
    // In a parent 100 wide, a caret at 130 gives a slide of -30, and one at 60 gives 0.
    const float slide = std::min(RectTransform::Of(*box.Object().Parent()).Width() - caretX, 0.f);
    box.SetOffsets({slide, 0}, {0, 0});
    if (caretMark) caretMark->SetAnchoredPosition({caretX, 0});
    if (selectionMark) {
        selectionMark->SetAnchoredPosition({(caretX + anchorX) / 2, 0});
        selectionMark->SetWidth(std::abs(caretX - anchorX));
    }
}

}  // namespace engine
