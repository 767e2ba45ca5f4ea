find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)
find_library(UNIBREAK unibreak REQUIRED)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image libpng freetype2 harfbuzz fontconfig gl x11 openal sndfile)

set(ENGINE_LIBRARIES
    PkgConfig::MEDIA fmt::fmt spdlog::spdlog nlohmann_json::nlohmann_json box2d::box2d ${MBEDCRYPTO} ${UNIBREAK})
