# cmake -DASSETS=<folder> -P PictureLists.cmake
#
# Writes the downloader's two lists beside the baked pictures. A picture's version is the time of its baking.
file(GLOB_RECURSE pictures RELATIVE "${ASSETS}/images"
     "${ASSETS}/images/*.png" "${ASSETS}/images/*.jpg" "${ASSETS}/images/*.gif")

foreach(key IN LISTS pictures)
  cmake_path(GET key PARENT_PATH folder)
  cmake_path(GET key FILENAME name)
  if(NOT folder STREQUAL listed_folder)
    string(APPEND files "./${folder}:\n")
    set(listed_folder "${folder}")
  endif()
  string(APPEND files "${name}\n")
  file(TIMESTAMP "${ASSETS}/images/${key}" version "%s" UTC)
  string(APPEND hash_new "${key} ${version}\n")
endforeach()

# Unlike WRITE, this leaves a list alone that has not changed.
file(CONFIGURE OUTPUT "${ASSETS}/files" CONTENT "${files}" @ONLY)
file(CONFIGURE OUTPUT "${ASSETS}/hash_new" CONTENT "${hash_new}" @ONLY)
