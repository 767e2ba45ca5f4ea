#include "engine/ui/layout_queue.h"

#include "engine/ui/layout.h"

namespace engine {

void LayoutQueue::Add(RectTransform& root) {
    if (!std::exchange(root.awaitsLayout, true)) roots.emplace_back(root);
}

void LayoutQueue::Withdraw(RectTransform& root) {
    root.awaitsLayout = false;
}

void LayoutQueue::Flush() {
    // By index, since a layout that resizes the roots of others adds them to the queue.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i] && roots[i]->awaitsLayout) RebuildLayout(roots[i]->Object());
    }
    roots.clear();
}

}  // namespace engine
