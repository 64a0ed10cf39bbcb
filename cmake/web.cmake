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

# Built for size: the page is fetched over a school's network by every tablet.
# Qt links its programs at -Os; -Oz also lets the optimiser trade speed for
# size where the two differ, which a game that waits for a child's hand affords.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
list(TRANSFORM qt_web_link_options REPLACE "^-Os$" "-Oz")

# A box waits for the player inside the handler that opened it: the program's
# stack is put aside (asyncify) and taken up again when the player answers.
# Every function that may be on that stack is built to do so, which is most of
# Qt unless told otherwise: these never are, since nothing under them opens a
# box, and leaving them out makes the program's code over a quarter smaller.
# What is on the stack is the way from the browser's event to the box: Qt's
# event delivery, the widgets' handlers, signals, and the game's own code. A
# function listed here that was on it after all would end the program at that
# box: the browser tests open every box from each kind of event (a click, a
# key, a finger, a failure).
set(never_waits
    # memory, strings, containers, values and type information
    "operator new*" "operator delete*" "QString::*" "QByteArray::*"
    "std::__2::basic_string*" "std::__2::locale*" "std::terminate*"
    "QArrayDataPointer<*>::reallocateAndGrow*" "QVariant::*" "QMetaType::*"
    "QMetaObject::cast*" "QMetaObject::className*" "QLocale*" "QDateTime*" "QDate::*"
    "QTime::*" "QRegularExpression*" "pcre2_*"
    # objects, timers and connections made or undone
    "QObject::QObject*" "QObject::connect*" "QObject::disconnect*" "QObject::killTimer*"
    "QObject::startTimer*" "QBasicTimer::*"
    # messages, streams, files and settings
    "QMessageLogger::*" "QDebug::*" "QTextStream::*" "QDataStream::*"
    "QLoggingCategory::*" "QCoreApplication::translate*" "QFile*" "QDir*" "QResource*"
    "QSettings*" "QUrl*" "QJson*" "QCbor*"
    # pictures and painting
    "QPixmap::*" "QIcon::*" "QImage::*" "QImageData::*" "QPngHandler*" "QImageReader*"
    "QImageWriter*" "QImageIOHandler*" "png_*" "QPainter::*" "QPaintEngine*"
    "QRasterPaintEngine::*" "QStroker*" "QDashStroker*" "QRasterizer*" "QOutlineMapper*"
    "QRegion::*" "QPainterPath::*" "QTransform::*" "QBezier*" "QPolygon*" "QPen::*"
    "QBrush::*" "QGradient*" "QColor::*" "QPalette::*" "qt_memfill*" "qt_blend*"
    "qt_fetch*" "qt_scale*" "qt_transform*" "qt_convert*" "comp_func_*" "blend_*"
    "fetch*" "convert*" "QStyle*" "QCommonStyle*" "QFusionStyle*" "QOpenGL*" "QRhi*"
    "QShader*"
    # faces and text layout
    "QFont::*" "QFontEngine*" "QFontDatabase*" "QFontMetrics*" "QFontPrivate*"
    "QFontCache*" "QFreetypeFace*" "QRawFont*" "QTextEngine::*" "QTextFormat::*"
    "QTextLayout*" "QTextLine*" "QTextDocument*" "QTextCursor*" "QTextCharFormat*"
    "QTextBlock*" "QTextOption*" "hb_*" "ft_*" "FT_*"
    # accessibility, read by the page
    "QAccessible*" "non-virtual thunk to QAccessible*"
    # the type system's helpers, which compare, print, store and destroy values
    "QtPrivate::QMetaTypeForType*" "QtPrivate::QDebugStreamOperatorForType*"
    "QtPrivate::QDataStreamOperatorForType*" "QtPrivate::QEqualityOperatorForType*"
    "QtPrivate::QLessThanOperatorForType*" "QtMetaContainerPrivate::*" "OT::*"
    # widgets that Qt's styles know of and the game never shows
    "QAbstractItemView*" "QHeaderView*" "QTreeView*" "QListView*" "QTableView*"
    "QAbstractItemModel*" "QAbstractProxyModel*" "QStandardItem*" "QItemSelection*"
    "QAbstractItemDelegate*" "QComboBox*" "QLineEdit*" "QWidgetLineControl*"
    "QWidgetTextControl*" "QPlainTextEdit*" "QTextEdit*" "QTextBrowser*" "QCss*"
    "QTabBar*" "QTabWidget*" "QGraphics*" "QMdi*" "QDockAreaLayout*" "QDockWidget*"
    "QMainWindow*" "QToolBar*" "QMenu*" "QToolButton*" "QAction*" "QAbstractSpinBox*"
    "QSpinBox*" "QDoubleSpinBox*" "QCalendar*" "QCompleter*" "QSplitter*" "QProxyStyle*"
    "QFSFileEngine*" "qstdweb::File*"
)
list(JOIN never_waits "\",\"" never_waits)
file(WRITE ${CMAKE_BINARY_DIR}/asyncify-remove.json "[\"${never_waits}\"]\n")
list(APPEND qt_web_link_options "-sASYNCIFY_REMOVE=@${CMAKE_BINARY_DIR}/asyncify-remove.json")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${qt_web_link_options}")

# Qt for the web carries its own faces, in every script, as a megabyte of the
# program. The game brings them instead, cut to the letters French needs
# (assets/CMakeLists.txt).
set_target_properties(Qt6::QWasmIntegrationPlugin_resources_1 PROPERTIES IMPORTED_OBJECTS_RELEASE "")

# ombrelis_web_page(TARGET PROGRAM [ALL] [COMPRESS]): the page that loads PROGRAM
# (a program of this build, named ombrelis) from the folder it is built into,
# with its icons, its manifest, the service worker that keeps it for playing
# without a network, and the licences beside it; with COMPRESS, .gz and .br
# copies too. Nothing is fetched from anywhere else. Sets <TARGET>_FILES to the
# page's files, relative to its folder, and <TARGET>_COMPRESSED to those that
# have the copies.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
function(ombrelis_web_page target program)
    cmake_parse_arguments(PARSE_ARGV 2 page "ALL;COMPRESS" "" "")
    # The book picture and the icons are PNGs, which Qt reads without a plugin.
    qt_import_plugins(${program} EXCLUDE_BY_TYPE imageformats)
    get_target_property(dir ${program} RUNTIME_OUTPUT_DIRECTORY)
    set(source ${PROJECT_SOURCE_DIR}/packaging/web)
    set(icons ${PROJECT_SOURCE_DIR}/assets/icons)
    list(GET OMBRELIS_WEB_FACE_LICENCES 0 dejavu_licence)
    list(GET OMBRELIS_WEB_FACE_LICENCES 1 vera_licence)
    # The manifest names the game and the icons, 192 and 512 pixels, that tablets
    # put on their home screens.
    configure_file(${source}/ombrelis.webmanifest.in ${dir}/ombrelis.webmanifest @ONLY)
    set(files index.html ombrelis.js ombrelis.wasm qtloader.js ombrelis.webmanifest
              ombrelis-64.png ombrelis-192.png ombrelis-512.png
              COPYING.txt Comic-Neue-licence.txt DejaVu-licence.txt Bitstream-Vera-licence.txt)
    # What compresses: the text and the program, not the pictures.
    set(compressed)
    if(page_COMPRESS)
        set(compressed ${files} service-worker.js)
        list(FILTER compressed INCLUDE REGEX "\\.(html|js|wasm|webmanifest|txt)$")
    endif()
    string(REPLACE ";" "," files_argument "${files}")
    string(REPLACE ";" "," compressed_argument "${compressed}")
    add_custom_command(OUTPUT ${dir}/index.html ${dir}/service-worker.js
        COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${source}/index.html.in
                -DWASM=${dir}/ombrelis.wasm -DLAYOUT=${CMAKE_BINARY_DIR}/board-layout.json
                -DPAGE=${dir}/index.html -P ${source}/write-page.cmake
        COMMAND ${CMAKE_COMMAND} -E copy ${icons}/ombrelis-64.png ${dir}
        COMMAND ${RSVG_CONVERT} -w 192 -h 192 -o ${dir}/ombrelis-192.png ${icons}/ombrelis.svg
        COMMAND ${RSVG_CONVERT} -w 512 -h 512 -o ${dir}/ombrelis-512.png ${icons}/ombrelis.svg
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/COPYING ${dir}/COPYING.txt
        COMMAND ${CMAKE_COMMAND} -E copy ${OMBRELIS_FACE_LICENCE} ${dir}/Comic-Neue-licence.txt
        COMMAND ${CMAKE_COMMAND} -E copy ${dejavu_licence} ${dir}/DejaVu-licence.txt
        COMMAND ${CMAKE_COMMAND} -E copy ${vera_licence} ${dir}/Bitstream-Vera-licence.txt
        # Qt lays its own sample page beside the program; this one stands instead.
        COMMAND ${CMAKE_COMMAND} -E rm -f ${dir}/ombrelis.html ${dir}/qtlogo.svg
        COMMAND ${CMAKE_COMMAND} -DFILES=${files_argument} -DDIR=${dir} -DCOMPRESS=${compressed_argument}
                -DTEMPLATE=${source}/service-worker.js.in -P ${source}/finish-page.cmake
        DEPENDS ${program} ombrelis_board_layout_files ${icons}/ombrelis.svg
                ${source}/index.html.in ${source}/write-page.cmake
                ${source}/service-worker.js.in ${source}/finish-page.cmake
                ${dir}/ombrelis.webmanifest
        COMMENT "Writing the page in ${dir}")
    if(page_ALL)
        set(all ALL)
    endif()
    add_custom_target(${target} ${all} DEPENDS ${dir}/index.html)
    set(${target}_FILES ${files} service-worker.js PARENT_SCOPE)
    set(${target}_COMPRESSED ${compressed} PARENT_SCOPE)
endfunction()
