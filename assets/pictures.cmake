# The two pictures of the program, drawn and JPEG-encoded at build time by a small generator, so
# the repository holds their drawing code rather than opaque image files.
# Included from ui/CMakeLists.txt; defines TORVEX_PICTURE_DIR and TORVEX_PICTURE_FILES.
find_package(Qt6 REQUIRED COMPONENTS Gui)
find_package(JPEG REQUIRED)

add_executable(torvex_make_pictures
  ${CMAKE_CURRENT_LIST_DIR}/make_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_schematic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_about_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jpeg_encoder.cpp
)
target_link_libraries(torvex_make_pictures PRIVATE Qt6::Gui JPEG::JPEG)
target_compile_options(torvex_make_pictures PRIVATE -Wall -Wextra)

set(TORVEX_PICTURE_DIR ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(TORVEX_PICTURE_FILES ${TORVEX_PICTURE_DIR}/schematic.jpg ${TORVEX_PICTURE_DIR}/about.jpg)
add_custom_command(
  OUTPUT ${TORVEX_PICTURE_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TORVEX_PICTURE_DIR}
  COMMAND torvex_make_pictures ${TORVEX_PICTURE_DIR}
  DEPENDS torvex_make_pictures
  COMMENT "Drawing the schematic and About pictures"
  VERBATIM
)
