# The Chinese glyphs of the program's texts, cut at build time from WenQuanYi Micro Hei.
# Included from ui/CMakeLists.txt; defines TORVEX_FONT_DIR and TORVEX_FONT_FILE.
find_program(TORVEX_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
find_file(TORVEX_WENQUANYI_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)

# Every file that holds Chinese texts of the windows. A character missing from the cut still
# shows, from the whole system font, at the cost of mapping it.
set(TORVEX_FONT_TEXT_SOURCES
  ${PROJECT_SOURCE_DIR}/calc/design_inputs.cpp
  ${PROJECT_SOURCE_DIR}/calc/result_panel.cpp
  ${PROJECT_SOURCE_DIR}/ui/Unit1.cpp
  ${PROJECT_SOURCE_DIR}/ui/main_window_description.cpp
)

set(TORVEX_FONT_DIR ${CMAKE_CURRENT_BINARY_DIR}/font)
set(TORVEX_FONT_FILE ${TORVEX_FONT_DIR}/wenquanyi-program-texts.ttf)
add_custom_command(
  OUTPUT ${TORVEX_FONT_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TORVEX_FONT_DIR}
  COMMAND ${TORVEX_DEBIAN_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/subset_font.py
          ${TORVEX_WENQUANYI_FONT} 0 "WenQuanYi Micro Hei Program Texts" ${TORVEX_FONT_FILE} ${TORVEX_FONT_TEXT_SOURCES}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/subset_font.py ${TORVEX_FONT_TEXT_SOURCES}
  COMMENT "Cutting the program's Chinese glyphs from WenQuanYi Micro Hei"
  VERBATIM
)
