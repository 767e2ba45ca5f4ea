/*
 * Hands web addresses to SDL, or to a replacement opener held in one variable for the whole
 * process. Both ways pass the same address test first.
 */
#include "engine/storage/links.h"

#include <algorithm>
#include <utility>

#include <SDL_misc.h>

namespace engine {
namespace {

std::function<void(const std::string&)> standInOpener;

bool IsWebAddress(const std::string& address) {
    const bool hasWebScheme = address.starts_with("https://") || address.starts_with("http://");
    // Spaces and control bytes fail; as unsigned values, UTF-8 bytes from 0x80 up pass.
    return hasWebScheme && std::ranges::all_of(address, [](unsigned char byte) { return byte > ' '; });
}

}  // namespace

bool OpenLink(const std::string& address) {
    if (!IsWebAddress(address)) return false;
    if (!standInOpener) return SDL_OpenURL(address.c_str()) == 0;
    standInOpener(address);
    return true;
}

void SetLinkOpener(std::function<void(const std::string& address)> opener) {
    standInOpener = std::move(opener);
}

}  // namespace engine
