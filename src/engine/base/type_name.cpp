/*
 * Demangles a type's name and cuts it down to what follows the last colon.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const auto release = [](char* text) { std::free(text); };
    const std::unique_ptr<char, decltype(release)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
