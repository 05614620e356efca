# SPDX-License-Identifier: GPL-3.0-or-later
# The same program from any folder: paths of the source and build folders are written into the object files
# (debug information, and through it the build id, which survives stripping) as fixed names instead. Debug
# builds keep the real paths for the debugger.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()
# The last map that matches wins, so a build folder inside the source folder gets its own name.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=./build)
