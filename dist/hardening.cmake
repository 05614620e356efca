# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags for every optimised build, so the package made from any build folder carries them.
# dpkg-buildflags decides them (fortify, stack protector, format checks, relro, bindnow); the build type keeps
# deciding optimisation and debug information, and the sanitizer and fuzz builds are left alone.
# GYRELL_HARDENED tells the package test whether to hold the program to them.
option(GYRELL_HARDEN "Build with Debian's hardening flags (optimised builds only)" ON)
set(GYRELL_HARDENED OFF)
if(NOT GYRELL_HARDEN OR GYRELL_SANITIZE OR GYRELL_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags not found: the build is not hardened")
  return()
endif()

foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-g|^-O|^-ffile-prefix-map=")
  if(kind STREQUAL "LDFLAGS")
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
endforeach()
set(GYRELL_HARDENED ON)
