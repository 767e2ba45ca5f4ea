#pragma once

#include "common/core/widgets/ui_element.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

enum class MapAreaType {
    SushiBar,
    Grocery,
    ProteinShop,
    ToolShop,
    BlackMarket,
    Casino,
    Shop,
    House,
    FishMarket,
    RiceFactory,
    Fishing
};

/// One destination on the city map. Only the visible pixels of its picture take a click.
class MapAreaButton : public UIElement, public IClickHandler {
public:
    MapAreaType areaType = MapAreaType::SushiBar;
    std::string areaName = "Area";  ///< In English.
    Ref<Image> buttonImage;
    Ref<Text> nameText;
    SpritePtr normalSprite;  ///< The image's own unless set.
    float alphaThreshold = 0.1f;
    Clip enterSound = nullptr;
    Event<> OnButtonClicked;

    void SetInteractable(bool interactable);
    void Setup(std::string name, SpritePtr icon);

private:
    void OnEnable() override { ResetVisual(); }
    void OnStart() override;
    void OnDisable() override;
    void OnUiClick(const PointerEvent& event) override;

    void ResetVisual();

    std::optional<Vec3> originalScale;
};

}  // namespace game
