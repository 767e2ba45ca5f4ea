/*
 * Puts a graphic into its rectangle's single drawing slot or empties that slot.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/layout.h"

namespace engine {

void Graphic::SetDrawn(Component& self, bool drawn) {
    RectTransform::Of(self).parts.graphic = drawn ? this : nullptr;
    MarkLayoutDirty(self.Object());
}

}  // namespace engine
