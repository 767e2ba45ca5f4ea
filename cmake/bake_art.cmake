# Bakes assets/art to PNG. The script finds out for itself what is stale, so adding a picture needs no reconfiguring.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

add_custom_target(art
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/bake/bake_art.py
            --converter ${RSVG_CONVERT} ${ASSET_SOURCE_DIR}/art ${ASSET_OUTPUT_DIR}/art
    COMMENT "Baking art"
    VERBATIM)
add_dependencies(assets art)
