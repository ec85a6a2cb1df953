find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(PkgConfig REQUIRED)

# Only the engine compiles against these: each stays behind the module that wraps it.
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 bullet
  sqlite3 libcurl libcrypto yaml-cpp pugixml
  libavcodec libavformat libavutil libswscale
  imgui stb)

# Their own macros repeat what the compiler defines anyway, and would keep the precompiled header from being used.
set_target_properties(PkgConfig::WRAPPED PROPERTIES INTERFACE_COMPILE_OPTIONS "")

add_library(ostrel_wrapped_libraries INTERFACE)
target_link_libraries(ostrel_wrapped_libraries INTERFACE PkgConfig::WRAPPED)

# The fonts stay where their packages put them.
find_file(OSTREL_LATIN_FONT Lato-Black.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/lato lato TTF REQUIRED)
find_file(OSTREL_CHINESE_FONT wqy-microhei.ttc
  PATHS /usr/share/fonts PATH_SUFFIXES truetype/wqy wqy-microhei wenquanyi/wqy-microhei REQUIRED)
configure_file(cmake/font_files.h.in generated/font_files.h)
configure_file(cmake/install_layout.h.in generated/install_layout.h)
set_source_files_properties(src/engine/ui/text/font.cpp src/engine/console/console_painter.cpp
  src/engine/runtime/machine.cpp PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/generated)
