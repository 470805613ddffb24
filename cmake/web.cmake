# The browser build (CHAINPOP_WEB, configured by scripts/web-build with emcmake): the libraries come from the
# prefix web-build fills, the header-only ones from its copy of the system's headers; what the browser has no
# use for (libcurl, fontconfig, threads) is an empty target, its part done by src/platform/web.
if(NOT CHAINPOP_WEB_PREFIX OR NOT EXISTS "${CHAINPOP_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "CHAINPOP_WEB needs CHAINPOP_WEB_PREFIX, the folder scripts/web-build builds the libraries "
                      "into (got '${CHAINPOP_WEB_PREFIX}'); run scripts/web-build")
endif()
set(CHAINPOP_WEB_HEADERS "${CHAINPOP_WEB_PREFIX}/../headers" CACHE PATH "Copies of the header-only libraries")

# CMake knows no whole-archive linking for emscripten; its linker (wasm-ld) takes the usual flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# Exceptions are off by default in emscripten; the game throws and catches (StartError, json, CLI11).
add_compile_options(-fexceptions)
# LLVM 14 warns at every coroutine taken from std::experimental (sequence.h maps it), and the desktop
# downloader's worker fields are unused by the browser's.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-unused-private-field)
add_link_options(-fexceptions)

find_package(SDL2 REQUIRED CONFIG)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  target_link_libraries(SDL2::SDL2 INTERFACE SDL2::SDL2-static)
endif()
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
foreach(sdl_lib SDL2_mixer SDL2_ttf SDL2_image)
  if(NOT TARGET ${sdl_lib}::${sdl_lib})
    add_library(${sdl_lib}::${sdl_lib} INTERFACE IMPORTED)
    target_link_libraries(${sdl_lib}::${sdl_lib} INTERFACE ${sdl_lib}::${sdl_lib}-static)
  endif()
endforeach()

function(chainpop_web_headers target)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE "${CHAINPOP_WEB_HEADERS}")
endfunction()
chainpop_web_headers(glm::glm)
chainpop_web_headers(nlohmann_json::nlohmann_json)
chainpop_web_headers(CLI11::CLI11)

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${CHAINPOP_WEB_PREFIX}/lib/libsqlite3.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${CHAINPOP_WEB_PREFIX}/include")
add_library(OpenSSL::Crypto STATIC IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES IMPORTED_LOCATION "${CHAINPOP_WEB_PREFIX}/lib/libcrypto.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${CHAINPOP_WEB_PREFIX}/include")
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(Fontconfig::Fontconfig INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

# The two programs of the browser build, from the sources of the executable: the page's (the browser drives
# its frames; content and fonts in its .data file; progress on IndexedDB) and the runner's for node (the
# host's files, so that --replay and --dump-state work as on the desktop).
function(chainpop_web_programs app_srcs)
  set(fonts /usr/share/fonts/truetype/dejavu)
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${fonts}/${font})
      message(FATAL_ERROR "the browser build ships ${fonts}/${font}: install fonts-dejavu-core")
    endif()
  endforeach()
  # SDL's audio needs these library functions; written to a file, as CMake would mangle the '$' inline.
  file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
  set(common -sALLOW_MEMORY_GROWTH=1 -sFETCH=1 -sMINIFY_HTML=0
      -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json)

  target_link_options(chainpop PRIVATE ${common} -lidbfs.js -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web
                      -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,addRunDependency,removeRunDependency
                      "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/content"
                      "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
                      "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
  set_target_properties(chainpop PROPERTIES SUFFIX ".js")
  configure_file(${CMAKE_SOURCE_DIR}/src/platform/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)

  add_executable(chainpop_node ${app_srcs})
  get_target_property(app_links chainpop LINK_LIBRARIES)
  target_link_libraries(chainpop_node PRIVATE ${app_links})
  target_compile_definitions(chainpop_node PRIVATE CHAINPOP_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  target_link_options(chainpop_node PRIVATE ${common} -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
  set_target_properties(chainpop_node PROPERTIES SUFFIX ".js")
endfunction()
