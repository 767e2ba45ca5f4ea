# The programs read their assets from assets/ beside bin/. Pictures and sounds are baked there; data and text are used
# as they are written.
set(ASSET_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT_DIR ${CMAKE_BINARY_DIR}/assets)

add_custom_target(assets ALL)
file(MAKE_DIRECTORY ${ASSET_OUTPUT_DIR})
foreach(folder data text)
    file(CREATE_LINK ${ASSET_SOURCE_DIR}/${folder} ${ASSET_OUTPUT_DIR}/${folder} SYMBOLIC)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/bake_art.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/bake_audio.cmake OPTIONAL)
