#pragma once

#include <optional>
#include <string>

#include "engine/graphics/tinted.h"
#include "engine/text/text_layout.h"

namespace engine {

/// A rich text in a box, in the world (`WorldText`) or in the interface (`Label`). It is laid out only when it has
/// changed and is drawn or measured. Sizes are in pixels of the frame.
class Text : public Tinted {
public:
    TextOutline outline;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    float FontSize() const { return style.size; }
    void SetFontSize(float size);
    void SetAlignment(TextAlign align, VerticalAlign verticalAlign = VerticalAlign::Middle);
    bool IsBold() const { return style.bold; }
    void SetBold(bool bold);
    void SetWrap(bool wrap);
    /// Lets a text too large for its box shrink, down to `minSize`.
    void ShrinkToFit(float minSize);

    /// The room it needs at its full size when wrapped at `maxWidth`; 0 sets no limit.
    Vec2 PreferredSize(float maxWidth = 0) const;
    /// Positions in it are from the bottom left corner of the box.
    const TextLayout& Layout() const;
    std::string PlainText() const { return Layout().PlainText(); }
    bool Overflows() const { return Layout().Overflows(); }
    bool HasMissingGlyph() const { return Layout().HasMissingGlyph(); }

    /// Where its lines are on the screen. None while it is empty, hidden, transparent or out of view.
    virtual std::optional<Rect> ScreenRect() const = 0;
    bool IsVisible() const { return ScreenRect().has_value(); }

protected:
    /// The box to fill, in pixels around the object's position. A side of length 0 sets no limit.
    virtual Rect Box() const = 0;
    /// The text or its style has changed, and with them perhaps the preferred size.
    virtual void OnTextChanged() {}

    /// The room its lines take, in the space of `Box()`.
    Rect LineBounds() const;
    /// Draws in the space of `Box()`.
    void DrawText(DrawList& list, float alpha = 1) const;

private:
    /// An answer that holds until the text, its style, the regional font or the size asked about changes.
    template <class T>
    struct Cached {
        std::optional<T> value;
        Vec2 box{0, 0};
        CjkRegion region{};

        template <class Compute>
        const T& Get(Vec2 forBox, Compute compute);
    };

    template <class T>
    void Change(T& field, T value);

    std::string text;
    TextStyle style;
    mutable Cached<TextLayout> layout;
    mutable Cached<Vec2> unwrappedSize;
    mutable Cached<Vec2> wrappedSize;
};

}  // namespace engine
