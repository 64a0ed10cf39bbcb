# The program for the browser (WebAssembly), built with Debian's emscripten
# against a static Qt for the web (scripts/build-qt web).

# A failure escaping an event handler is shown in the error box, which needs
# the exception to be caught: Qt for the web is built without exceptions and
# tells the linker to leave their catching out, so the game's own code is
# built with them and the linker is told otherwise. A throw then passes
# through Qt's frames to the game's catch.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
get_target_property(qt_web_link_options Qt6::Platform INTERFACE_LINK_OPTIONS)
list(TRANSFORM qt_web_link_options REPLACE "DISABLE_EXCEPTION_CATCHING=1" "DISABLE_EXCEPTION_CATCHING=0")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${qt_web_link_options}")

# ombrelis_web_page(TARGET PROGRAM [ALL]): the page that loads PROGRAM (a program of
# this build, named ombrelis) from the folder it is built into, with the icons
# and the licences beside it. Nothing is fetched from anywhere else.
function(ombrelis_web_page target program)
    get_target_property(dir ${program} RUNTIME_OUTPUT_DIRECTORY)
    set(source ${PROJECT_SOURCE_DIR}/packaging/web)
    set(icons ${PROJECT_SOURCE_DIR}/assets/icons)
    add_custom_command(OUTPUT ${dir}/index.html
        COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${source}/index.html.in
                -DWASM=${dir}/ombrelis.wasm -DLAYOUT=${CMAKE_BINARY_DIR}/board-layout.json
                -DPAGE=${dir}/index.html -P ${source}/write-page.cmake
        COMMAND ${CMAKE_COMMAND} -E copy ${icons}/ombrelis-64.png ${icons}/ombrelis-256.png ${dir}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/COPYING ${dir}/COPYING.txt
        COMMAND ${CMAKE_COMMAND} -E copy ${OMBRELIS_FACE_LICENCE} ${dir}/Comic-Neue-licence.txt
        # Qt lays its own sample page beside the program; this one stands instead.
        COMMAND ${CMAKE_COMMAND} -E rm -f ${dir}/ombrelis.html ${dir}/qtlogo.svg
        DEPENDS ${program} ombrelis_board_layout_files ${source}/index.html.in ${source}/write-page.cmake
        COMMENT "Writing the page in ${dir}")
    add_custom_target(${target} ${ARGN} DEPENDS ${dir}/index.html)
endfunction()
