/*
 * Keeps a text with its style and lays it out on demand. The setters go through Change, which
 * drops the cached layout and sizes; Layout and PreferredSize compute them again when next asked.
 * Drawing and LineBounds both read the cached layout.
 */
#include "engine/text/text.h"

namespace engine {

template <class T>
template <class Compute>
const T& Text::Cached<T>::Get(Vec2 forBox, Compute compute) {
    // The region is compared here because changing it does not pass through Change. Recomputing
    // replaces the value that earlier references point to.
    if (!value || box != forBox || region != GetCjkRegion()) *this = {compute(), forBox, GetCjkRegion()};
    return *value;
}

template <class T>
void Text::Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    layout = {};
    unwrappedSize = wrappedSize = {};
    OnTextChanged();
}

void Text::SetText(std::string value) {
    Change(text, std::move(value));
}

void Text::SetStyle(const TextStyle& value) {
    Change(style, value);
}

void Text::SetFontSize(float size) {
    Change(style.size, size);
}

void Text::SetAlignment(TextAlign align, VerticalAlign verticalAlign) {
    Change(style.align, align);
    // Each Change that alters something notifies separately, so OnTextChanged may run twice here.
    Change(style.verticalAlign, verticalAlign);
}

void Text::SetBold(bool bold) {
    Change(style.bold, bold);
}

void Text::SetWrap(bool wrap) {
    Change(style.wrap, wrap);
}

void Text::ShrinkToFit(float minSize) {
    Change(style.minSize, minSize);
}

Vec2 Text::PreferredSize(float maxWidth) const {
    const Vec2 box(maxWidth, 0);
    // Separate caches let callers alternate between the unlimited and a wrapped size without
    // recomputing either.
    return (maxWidth > 0 ? wrappedSize : unwrappedSize).Get(box, [&] {
        TextStyle fullSize = style;
        fullSize.minSize = 0;
        return TextLayout(text, fullSize, box).Size();
    });
}

const TextLayout& Text::Layout() const {
    const Vec2 box = Box().Size();
    return layout.Get(box, [&] { return TextLayout(text, style, box); });
}

Rect Text::LineBounds() const {
    const Vec2 origin = Box().min;
    const Rect& bounds = Layout().Bounds();
    return {origin + bounds.min, origin + bounds.max};
}

void Text::DrawText(DrawList& list, float alpha) const {
    const Color ink = GetColor().WithAlpha(Alpha() * alpha);
    if (ink.a > 0) Layout().Draw(list, Box().min, ink, outline);
}

}  // namespace engine
