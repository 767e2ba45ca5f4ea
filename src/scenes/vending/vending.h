#pragma once

namespace game::vending {

struct VendingOptions {
    bool developer = false;  ///< Adds the developer keys and panels.
};

/// Gives the running engine the vending business's scene and asks for it to be loaded.
void StartVending(const VendingOptions& options);

}  // namespace game::vending
