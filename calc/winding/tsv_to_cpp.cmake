# Turns a tab-separated data table into a C++ source holding it as an array of rows, so the
# program carries its data compiled in and reads no file when it runs.
#   cmake -DINPUT=table.tsv -DOUTPUT=table.cpp -DHEADER=x.h -DROW=Row -DFUNCTION=Rows
#         -DCOLUMNS=text,number,optional,zeroIfEmpty,numbers,enum:Kind -P tsv_to_cpp.cmake
# Lines starting with # are comments; the first other line names the columns and is skipped.
# An optional column is a number or empty; empty becomes std::nullopt. A zeroIfEmpty column is a
# number or empty, which becomes 0. A numbers column is a comma-separated list of numbers that
# fills two members of the row: an array {{a, b, ...}} and the count of its numbers.
# A blank cell is still a cell: without the policy, list() drops it and the row loses a column.
cmake_policy(SET CMP0007 NEW)
# A quoted word in if() is that word, never a variable of the same name (the loops set some).
cmake_policy(SET CMP0054 NEW)
file(STRINGS "${INPUT}" lines ENCODING UTF-8)
# The column kinds come comma-separated: a semicolon would split the command line that passes them.
string(REPLACE "," ";" COLUMNS "${COLUMNS}")
list(LENGTH COLUMNS columnCount)
set(rows "")
set(headerSeen FALSE)
set(lineNumber 0)
foreach(line IN LISTS lines)
  math(EXPR lineNumber "${lineNumber} + 1")
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  if(NOT headerSeen)
    set(headerSeen TRUE)
    continue()
  endif()
  string(REPLACE "\t" ";" cells "${line}")
  list(LENGTH cells cellCount)
  if(NOT cellCount EQUAL columnCount)
    message(FATAL_ERROR "${INPUT}:${lineNumber}: ${cellCount} cells, the table has ${columnCount} columns")
  endif()
  set(values "")
  foreach(index RANGE 1 ${columnCount})
    math(EXPR at "${index} - 1")
    list(GET COLUMNS ${at} kind)
    list(GET cells ${at} cell)
    if(kind STREQUAL "text")
      string(REPLACE "\\" "\\\\" cell "${cell}")
      string(REPLACE "\"" "\\\"" cell "${cell}")
      list(APPEND values "\"${cell}\"")
    elseif(kind STREQUAL "optional" AND cell STREQUAL "")
      list(APPEND values "std::nullopt")
    elseif(kind STREQUAL "zeroIfEmpty" AND cell STREQUAL "")
      list(APPEND values "0")
    elseif(kind STREQUAL "numbers")
      string(REPLACE "," ";" listed "${cell}")
      foreach(item IN LISTS listed)
        if(NOT item MATCHES "^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$")
          message(FATAL_ERROR "${INPUT}:${lineNumber}: '${item}' is no number")
        endif()
      endforeach()
      list(LENGTH listed count)
      list(APPEND values "{{${cell}}}" "${count}")
    elseif(kind STREQUAL "number" OR kind STREQUAL "optional" OR kind STREQUAL "zeroIfEmpty")
      if(NOT cell MATCHES "^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$")
        message(FATAL_ERROR "${INPUT}:${lineNumber}: '${cell}' is no number")
      endif()
      list(APPEND values "${cell}")
    elseif(kind MATCHES "^enum:(.+)$")
      set(enumName "${CMAKE_MATCH_1}")
      if(NOT cell MATCHES "^[A-Za-z][A-Za-z0-9]*$")
        message(FATAL_ERROR "${INPUT}:${lineNumber}: '${cell}' is no ${enumName}")
      endif()
      list(APPEND values "${enumName}::${cell}")
    else()
      message(FATAL_ERROR "unknown column kind '${kind}'")
    endif()
  endforeach()
  list(JOIN values ", " joined)
  string(APPEND rows "      {${joined}},\n")
endforeach()
get_filename_component(inputName "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${inputName} at build time; edit the table, not this file.
#include \"${HEADER}\"

namespace torvex::winding {

std::span<const ${ROW}> ${FUNCTION}() {
  static constexpr ${ROW} kRows[] = {
${rows}  };
  return kRows;
}

}  // namespace torvex::winding
")
# Only a changed table touches the source, so an unchanged one recompiles nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
