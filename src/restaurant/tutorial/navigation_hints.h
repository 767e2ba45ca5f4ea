#pragma once

#include "restaurant/tutorial/tutorial_progress.h"

namespace game {

/// Makes the arrow pulse that leads to where the tutorial goes on.
class NavigationHints {
public:
    void Update(const TutorialProgress& progress);
    /// Spends the hints of finished steps that pointed here.
    void NoteArrival(const TutorialProgress& progress, SushiAreaType area);
    /// Those that are still wanted begin again with the next update.
    void StopAll();

private:
    bool IsWanted(const TutorialProgress& progress, SushiAreaType area) const;

    std::vector<SushiAreaType> activeNavHints;
    std::vector<int> consumedNavHints;  ///< Step ids.
};

}  // namespace game
