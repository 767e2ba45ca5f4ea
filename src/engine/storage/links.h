#pragma once

#include <functional>
#include <string>

namespace engine {

/// Shows a web address in the player's browser. Anything but a plain http or https address, the empty text included,
/// is refused. Returns whether the link was handed on.
bool OpenLink(const std::string& address);

/// Sends links to `opener` instead of the browser, for runs without a desktop. An empty one restores the browser.
void SetLinkOpener(std::function<void(const std::string& address)> opener);

}  // namespace engine
