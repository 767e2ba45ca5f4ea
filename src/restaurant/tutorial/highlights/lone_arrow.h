#pragma once

#include "common/core/prelude.h"

namespace game {

/// Put on a marker, over its arrow: where that arrow would lie on the arrow of a marker made before it, as over stains
/// side by side, the place is pointed at already and the arrow is put away. It comes back once the other has gone.
/// The arrow is shown first at the start, once the marker hangs where it points.
class LoneArrow : public Component {
public:
    Ref<GameObject> arrow;

private:
    void OnStart() override { ShowUnlessCrowded(); }
    void OnLateUpdate() override { ShowUnlessCrowded(); }
    void ShowUnlessCrowded();
    bool Crowds(const LoneArrow& earlier) const;
};

}  // namespace game
