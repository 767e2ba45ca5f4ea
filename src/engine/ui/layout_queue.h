#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/base/service.h"
#include "engine/fwd.h"

namespace engine {

/// The layouts that have to be redone. A frame in which nothing changed finds it empty.
class LayoutQueue : public Service<LayoutQueue> {
public:
    void Add(RectTransform& root);
    /// For an object that has just been laid out, by whomever.
    static void Withdraw(RectTransform& root);
    void Flush();

private:
    std::vector<Ref<RectTransform>> roots;
};

}  // namespace engine
