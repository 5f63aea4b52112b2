# Language level, warnings, sanitizers, and the tools that keep a rebuild short.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Records are filled with designated initialisers that name only what differs from the defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict) # GCC 12 sees an overlap in every "text" + std::string.
  add_compile_options($<$<CONFIG:Release>:-Wno-maybe-uninitialized>) # And, when it optimises, an unset pointer in an empty Handle.
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-deprecated-declarations) # Raised inside libstdc++ 12's own stable_sort.
endif()

# Linked by every floor. Build tools, such as the art baker, leave it out and stay fast.
add_library(instrumented INTERFACE)
if(QUORIN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(instrumented INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_compile_definitions(instrumented INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(instrumented INTERFACE ${sanitizers})
endif()
if(QUORIN_FUZZ)
  target_compile_options(instrumented INTERFACE -fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout on the machine share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
