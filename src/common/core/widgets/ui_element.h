#pragma once

#include "common/core/base/object_model.h"

namespace game {

/// A piece of interface that knows its rectangle.
class UIElement : public ObjectModel {
public:
    RectTransform& ElementTransform() const;
};

}  // namespace game
