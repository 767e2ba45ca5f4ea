#pragma once

#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"

namespace game {

class SFXHelper;

/// Something for sale on a shop's shelf: it swells under the pointer, explains itself in a tooltip and is bought with a
/// press. It keeps nothing that a save would need, and reads its state afresh whenever the balance changes.
class ShelfItem : public Component, public ITooltipInteractable {
public:
    SpritePtr outlineSprite;  ///< Shown while hovered, when there is one.
    float hoverScale = 1.1f;
    float scaleSpeed = 10;  ///< Rate of approach, per second.
    Ref<SpriteRenderer> lockIconRenderer;
    Color lockedTint{0.6f, 0.6f, 0.6f};
    Color unlockedTint;
    Color canPurchaseTint{1, 1, 0.8f};
    /// The tooltip hangs from the top right corner of the goods rather than above their middle, so that a card taller
    /// than the room above them comes down beside them and not over the pointer.
    bool tooltipBeside = false;

    Ref<SFXHelper> sfxHelper;
    Clip hoverSound = nullptr;
    Clip purchaseSound = nullptr;
    Clip errorSound = nullptr;

    bool IsUnlocked() const { return isUnlocked; }
    /// It is locked, its day has come and the balance covers it.
    bool CanPurchase() const { return canPurchase; }
    virtual void RefreshState() = 0;

    Vec3 GetTooltipPosition() const final;
    void OnPointerEnter() final;
    void OnPointerExit() final;
    void OnPointerDown() final;

protected:
    /// What the first purchase takes.
    struct Terms {
        int unlockCost = 0;
        int requiredDay = 1;
    };

    void OnStart() override;
    /// Otherwise it ignores the pointer, but for its tooltip.
    virtual bool IsOffered() const { return true; }
    virtual void OnPressed() = 0;

    /// Settles the two flags, the tint and the lock icon.
    void ShowOwnership(bool owned, Terms terms);
    void Play(Clip clip) const;

    /// The name in bold, with `body` in the hint colour.
    static std::string TooltipCard(const std::string& name, const std::string& body);
    static std::string PriceLine(Terms terms);
    /// Empty for what is on sale from day 1.
    static std::string DayLine(Terms terms);
    /// Why something locked cannot be bought now.
    static std::string Refusal(Terms terms);
    /// The tooltip's paragraph on being locked, with the price and the day.
    static std::string LockedParagraph(Terms terms);

    Ref<SpriteRenderer> spriteRenderer;

private:
    void OnCreate() final;
    void OnUpdate() final;

    SpritePtr normalSprite;
    Vec3 originalScale{1};
    Vec3 targetScale{1};
    bool isUnlocked = false;
    bool canPurchase = false;
};

}  // namespace game
