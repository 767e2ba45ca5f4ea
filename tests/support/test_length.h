#pragma once

namespace engine {

/// The length of a long play. Under the sanitizers everything is many times slower, so it is cut short there.
template <class Length>
constexpr Length LongOrShort([[maybe_unused]] Length usual, [[maybe_unused]] Length underSanitizers) {
#ifdef __SANITIZE_ADDRESS__
    return underSanitizers;
#else
    return usual;
#endif
}

}  // namespace engine
