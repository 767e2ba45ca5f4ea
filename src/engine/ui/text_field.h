#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace engine {

/// One line of text that the player types. Positions count code points. Caret and selection outlast the editing, so
/// that on-screen keys can work with them.
class TextField : public Selectable, public IDragHandler {
public:
    enum class Content { Any, Integer, Decimal };

    Content content = Content::Any;  ///< Limits what is typed, not what is set.
    int characterLimit = 0;          ///< 0 for none.
    Ref<Label> label;                ///< Left-aligned, and stretched over its parent.
    Ref<GameObject> placeholder;     ///< Active while there is no text.
    /// Children of the label, anchored to its left edge. The field places them.
    Ref<RectTransform> caretMark;
    Ref<RectTransform> selectionMark;
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnSubmitted;  ///< Enter.
    Event<const std::string&> OnEndEdit;    ///< Enter, Escape, or a press or the selection going elsewhere.

    std::string GetText() const;
    /// Raises nothing when the text stays.
    void SetText(const std::string& newText);
    void SetTextWithoutNotify(const std::string& newText);

    /// Selects the field and all of its text, and takes the keys.
    void Activate();
    void Deactivate();
    bool IsFocused() const { return editing; }

    int CaretPosition() const { return caret; }
    void SetCaretPosition(int position) { SetSelection(position, position); }
    /// The end of the selection where it began. The other end is the caret.
    int SelectionAnchor() const { return selectionAnchor; }
    void SetSelection(int anchorPosition, int caretPosition);

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnUiPointerDown(const PointerEvent& event) override;
    void OnUiDrag(const PointerEvent& event) override;
    void OnSubmit() override;
    bool OnMove(Vec2 /*direction*/) override { return editing; }
    void OnDeselect() override { Deactivate(); }

    int Length() const { return static_cast<int>(text.size()); }
    int PositionAt(Vec2 screenPoint) const;
    bool Accepts(const std::u32string& candidate, char32_t typed) const;
    void ReadEdits();
    void ReadCaretKeys();
    std::u32string WithSelectionReplaced(std::u32string_view replacement) const;
    /// Puts a character, or nothing, in place of the selection.
    void ReplaceSelection(std::u32string_view replacement);
    void Erase(int direction);
    void ShowCaret();

    std::u32string text;
    int caret = 0;
    int selectionAnchor = 0;
    bool editing = false;
    std::uint64_t activationFrame = 0;  ///< The key that opened the field is not typed into it.
    float caretMovedAt = 0;
};

}  // namespace engine
