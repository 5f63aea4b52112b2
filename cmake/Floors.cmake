# floor(<folder> [ON <folder>...] [USES <library>...] [EXCEPT <subfolder>...])
#
# Makes a library of a folder of src/, named like the folder with "_" for "/". Its files may include only
# their own floor and those it stands on; any other include stops the build. A main.cpp is left to its program.
function(floor folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;USES;EXCEPT")
  string(REPLACE "/" "_" name "${folder}")
  string(REPLACE "/" "_" below "${arg_ON}")

  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  foreach(subfolder IN LISTS arg_EXCEPT)
    list(FILTER files EXCLUDE REGEX "/src/${folder}/${subfolder}/")
  endforeach()

  set(visible ${files})
  foreach(lower IN LISTS below)
    get_target_property(theirs ${lower} VISIBLE_FILES)
    list(APPEND visible ${theirs})
  endforeach()
  list(FILTER visible INCLUDE REGEX "\\.h$")
  list(REMOVE_DUPLICATES visible)

  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include \".*/.*\\.h\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
      if(NOT "${PROJECT_SOURCE_DIR}/src/${header}" IN_LIST visible)
        message(SEND_ERROR "${file} includes ${header}, which does not stand below ${folder}/")
      endif()
    endforeach()
  endforeach()

  add_library(${name} STATIC ${files})
  set_target_properties(${name} PROPERTIES VISIBLE_FILES "${visible}" LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${below} instrumented fmt::fmt PRIVATE ${arg_USES})
endfunction()
