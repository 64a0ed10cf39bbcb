# cmake -DTEMPLATE=index.html.in -DWASM=ombrelis.wasm -DLAYOUT=board-layout.json
#       -DPAGE=index.html -P write-page.cmake
# The page counts the program's download against its size, and makes room for
# the board's outer size.
file(SIZE ${WASM} WASM_BYTES)
file(READ ${LAYOUT} layout)
string(JSON BOARD_WIDTH GET "${layout}" outer_size 0)
string(JSON BOARD_HEIGHT GET "${layout}" outer_size 1)
configure_file(${TEMPLATE} ${PAGE} @ONLY)
