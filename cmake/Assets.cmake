# Pictures and sounds are baked from source into <build>/assets, beside the programs; the rest is linked there as it is.

set(baked ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${baked}/fonts)
foreach(entry layouts map theme.xml)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${baked}/${entry} SYMBOLIC)
endforeach()
foreach(face Regular Bold)
    find_file(FONT_${face} LXGWWenKai-${face}.ttf PATHS /usr/share/fonts/truetype/lxgw-wenkai REQUIRED)
    file(CREATE_LINK ${FONT_${face}} ${baked}/fonts/LXGWWenKai-${face}.ttf SYMBOLIC)
endforeach()

add_custom_target(assets ALL)

# Runs tools/bake/<kind>.py whenever it, or a file in assets/<kind>, has changed.
function(add_baker kind index)
    set(script ${PROJECT_SOURCE_DIR}/tools/bake/${kind}.py)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${kind}/*)
    file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*.py)
    add_custom_command(OUTPUT ${baked}/${index}
        COMMAND ${PYTHON} -B ${script} ${PROJECT_SOURCE_DIR}/assets/${kind} ${baked}
        DEPENDS ${scripts} ${inputs}
        COMMENT "Baking ${kind}" VERBATIM)
    add_custom_target(bake-${kind} DEPENDS ${baked}/${index})
    add_dependencies(assets bake-${kind})
endfunction()

add_baker(art sprites.tsv)
add_baker(sound sounds.tsv)
