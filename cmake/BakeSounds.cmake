# Bakes sound recipes and scores into Ogg Vorbis, one rule a file. See assets/README.md.

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(OGGENC oggenc REQUIRED)
find_file(ORVANTA_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

# orvanta_bake_sounds(<pack>) makes the target <pack>-sounds.
function(orvanta_bake_sounds pack)
    set(source_dir "${PROJECT_SOURCE_DIR}/assets/${pack}/sound")
    set(work_dir "${PROJECT_BINARY_DIR}/sound-work/${pack}")
    set(baked_dir "${ORVANTA_ASSET_DIR}/${pack}/sounds")
    file(GLOB sources CONFIGURE_DEPENDS "${source_dir}/*.recipe" "${source_dir}/*.abc")

    set(sounds "")
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(work "${work_dir}/${name}")
        if(source MATCHES "\\.recipe$")
            set(quality 2)
            set(render COMMAND orvanta-synth render "${source}" "${work}.wav")
        else()
            set(quality 1)
            # Loading only the instruments that play saves unpacking the whole soundfont.
            set(render
                COMMAND "${ABC2MIDI}" "${source}" -silent -o "${work}.mid"
                COMMAND "${FLUIDSYNTH}" -niq -r 44100 -O float -F "${work}.wav"
                    -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.chorus.active=0
                    -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.8
                    "${ORVANTA_SOUNDFONT}" "${work}.mid"
                COMMAND orvanta-synth loop "${work}.mid" "${work}.wav" "${work}.wav")
        endif()

        # A fixed serial number gives the same bytes on every bake.
        add_custom_command(OUTPUT "${baked_dir}/${name}.ogg"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${work_dir}" "${baked_dir}"
            ${render}
            COMMAND "${OGGENC}" --quiet --serial 1 --quality ${quality}
                -o "${baked_dir}/${name}.ogg" "${work}.wav"
            COMMAND "${CMAKE_COMMAND}" -E rm "${work}.wav"
            DEPENDS "${source}" orvanta-synth
            COMMENT "Baking sound ${pack}/${name}"
            VERBATIM)
        list(APPEND sounds "${baked_dir}/${name}.ogg")
    endforeach()
    add_custom_target(${pack}-sounds ALL DEPENDS ${sounds})
endfunction()
