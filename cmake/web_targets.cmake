# The browser build's programs, included where the desktop's front end would be:
#   ironhall_web            the page (build-web/site/), the real front end in a WebGL 2 canvas
#   ironhall_headless_web   the headless game under Node.js (build-web/ironhall-headless)

ih_web_library(ih_web_sdl2 ${IH_WEB_DEPS}/sdl2/install/lib/libSDL2.a ${IH_WEB_DEPS}/sdl2/install/include/SDL2)
ih_web_library(ih_web_imgui ${IH_WEB_DEPS}/imgui/install/lib/libimgui.a ${IH_WEB_DEPS}/imgui/install/include/imgui)
target_include_directories(ih_web_imgui SYSTEM INTERFACE ${IH_WEB_DEPS}/imgui/install/include/imgui/backends)

# The front end, the same sources as the desktop's.
file(GLOB_RECURSE IH_DESKTOP_SOURCES CONFIGURE_DEPENDS src/desktop/*.cpp)
add_library(ih_desktop STATIC ${IH_DESKTOP_SOURCES})
ih_layer_root(ih_desktop desktop)
target_include_directories(ih_desktop SYSTEM PUBLIC ${IH_WEB_DEPS}/headers/include/stb)
target_link_libraries(ih_desktop PUBLIC ih_platform ih_web_sdl2 ih_web_imgui)
ih_painter_stamp(ih_desktop)

add_library(ih_app STATIC ${IH_WINDOW_SOURCES} src/app/web_browser_loop.cpp)
target_link_libraries(ih_app PUBLIC ih_headless PRIVATE ih_desktop)

set(IH_WEB_SITE ${CMAKE_CURRENT_BINARY_DIR}/site)
set(IH_FONT_DIR /usr/share/fonts/truetype/dejavu)
# Assets and fonts are packed where the game looks for them on the desktop.
add_executable(ironhall_web src/app/main.cpp)
target_link_libraries(ironhall_web PRIVATE ih_app)
set_target_properties(ironhall_web PROPERTIES OUTPUT_NAME ironhall SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${IH_WEB_SITE})
target_link_options(ironhall_web PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sINVOKE_RUN=0 -lidbfs.js
  # SDL's audio for the browser calls these helpers of the toolchain's own library.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_library_funcs.json
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain','ccall']"
  "-sEXPORTED_FUNCTIONS=['_main']"
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/assets@${CMAKE_CURRENT_SOURCE_DIR}/assets"
  "SHELL:--preload-file ${IH_FONT_DIR}/DejaVuSans.ttf@${IH_FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${IH_FONT_DIR}/DejaVuSans-Bold.ttf@${IH_FONT_DIR}/DejaVuSans-Bold.ttf")
# The page around the game: the HTML, its script, the web app's manifest, icons and worker.
file(GLOB IH_WEB_PAGE CONFIGURE_DEPENDS web/*)
add_custom_target(ironhall_web_page
  COMMAND ${CMAKE_COMMAND} -E make_directory ${IH_WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${IH_WEB_PAGE} ${IH_WEB_SITE}/)
add_dependencies(ironhall_web ironhall_web_page)

# The headless game: the real file system of the machine it runs on, exits with the game's code.
add_executable(ironhall_headless_web src/app/main.cpp src/app/app_main.cpp src/app/web_no_window.cpp)
target_link_libraries(ironhall_headless_web PRIVATE ih_headless)
set_target_properties(ironhall_headless_web PROPERTIES OUTPUT_NAME ironhall-headless SUFFIX .js)
target_link_options(ironhall_headless_web PRIVATE
  -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)
add_custom_command(TARGET ironhall_headless_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-headless-launcher.sh
          ${CMAKE_CURRENT_BINARY_DIR}/ironhall-headless
  COMMAND chmod +x ${CMAKE_CURRENT_BINARY_DIR}/ironhall-headless)
