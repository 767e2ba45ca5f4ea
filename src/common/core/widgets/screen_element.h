#pragma once

#include "common/core/widgets/ui_element.h"

namespace game {

/// A panel that fades in and out. Hidden, it stays active: invisible and deaf to the pointer.
class ScreenElement : public UIElement {
public:
    Ref<CanvasGroup> canvasGroup;

    virtual void Show(Action onComplete = {}, bool isInstant = false);
    virtual void Hide(Action onComplete = {}, bool isInstant = false);
};

}  // namespace game
