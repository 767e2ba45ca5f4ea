#pragma once

namespace engine {

/// The length of a long play. Under the sanitizers everything is many times slower, so it is cut short there.
template <class Length>
constexpr Length LongOrShort([[maybe_unused]] Length usual, [[maybe_unused]] Length underSanitizers) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return underSanitizers;
#else
    return usual;
#endif
}

}  // namespace engine
