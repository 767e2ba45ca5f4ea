# Bakes assets/audio: each .sound recipe to a WAV clip, each .abc score to an Ogg loop.
find_program(BAKE_PYTHON python3 HINTS /usr/bin REQUIRED)
find_file(SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(audio_source_dir ${PROJECT_SOURCE_DIR}/assets/audio)
set(audio_tool_dir ${PROJECT_SOURCE_DIR}/tools/bake/audio)
file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS RELATIVE ${audio_source_dir}
     ${audio_source_dir}/*.sound ${audio_source_dir}/*.abc)

set(baked_audio)
foreach(source IN LISTS audio_sources)
    cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE name)
    if(source MATCHES "\\.abc$")
        set(output ${ASSET_OUTPUT_DIR}/audio/${name}.ogg)
        set(scripts ${audio_tool_dir}/bake_score.py)
        set(baker ${scripts} ${SOUND_FONT})
    else()
        set(output ${ASSET_OUTPUT_DIR}/audio/${name}.wav)
        set(baker ${audio_tool_dir}/bake_sound.py)
        set(scripts ${baker} ${audio_tool_dir}/recipe.py ${audio_tool_dir}/synth.py)
    endif()
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${BAKE_PYTHON} -B ${baker} ${audio_source_dir}/${source} ${output}
        DEPENDS ${audio_source_dir}/${source} ${scripts}
        COMMENT "Baking audio/${name}"
        VERBATIM)
    list(APPEND baked_audio ${output})
endforeach()

add_custom_target(audio_assets DEPENDS ${baked_audio})
add_dependencies(assets audio_assets)
