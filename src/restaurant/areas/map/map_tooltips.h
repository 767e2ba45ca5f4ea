#pragma once

#include "common/core/base/singletons.h"
#include "common/core/tooltips/tooltip_provider.h"

namespace game {

/// A panel that pops up beside the pointer and follows it, without ever taking it.
class PointerNote : public Component {
public:
    Ref<RectTransform> tooltipRect;  ///< The object's own unless set.

    void Hide() { Object().SetActive(false); }

protected:
    void OnCreate() override;
    void PopUp(float duration, Clock clock);
    /// Puts the pivot at the pointer, moved by `offset` in the canvas's units.
    void PlaceAtPointer(Vec2 offset);

private:
    void OnUpdate() override { FollowPointer(); }
    virtual void FollowPointer() = 0;
};

/// A title and a message, both translated. It changes sides at the right and top edges of the screen.
class MapUITooltip : public PointerNote, public StaticInstance<MapUITooltip> {
public:
    Ref<Text> titleText, messageText;
    Ref<RectTransform> backgroundRect;
    Vec2 padding{48, 32};
    float maxWidth = 700;
    float minWidth = 200;
    float spacingBetweenTexts = 12;
    Vec2 offset{30, 30};
    float showDuration = 0.15f;  ///< Seconds of real time.

    void Show(const std::string& title, const std::string& message);

private:
    void OnCreate() override;
    void FollowPointer() override;
    void LayOut();
};

/// One message, shown as given.
class MapTooltip : public PointerNote, public StaticInstance<MapTooltip> {
public:
    Ref<Text> tooltipText;
    Ref<Image> background;
    Vec2 padding{30, 20};
    float maxWidth = 400;
    float minWidth = 100;
    float minHeight = 50;
    Vec2 offset{0, 30};

    void Show(const std::string& message);

private:
    void OnCreate() override;
    void FollowPointer() override { PlaceAtPointer(offset); }
};

/// What the overlay tooltip says about a destination.
class MapAreaTooltipProvider : public Component, public ITooltipProvider {
public:
    std::string tooltipTitle, tooltipBody;  ///< In English.
    SpritePtr tooltipIcon;
    bool followMouse = true;

    void SetContent(std::string title, std::string body, SpritePtr icon = nullptr);
    std::optional<TooltipData> GetTooltipData() const override;
};

}  // namespace game
