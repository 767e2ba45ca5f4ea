#pragma once

#include "common/core/prelude.h"
#include "engine/storage/links.h"

namespace game {

/// Opens the feedback form in the browser when the game quits.
class DemoForm : public Component {
public:
    std::string formAddress;  ///< An empty one opens nothing.

private:
    void OnQuit() override { OpenLink(formAddress); }
};

}  // namespace game
