# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs: every file in the package gets the time of the last commit (or, outside git,
# of the newest changelog entry) instead of the time it was built, and the archives no time of their own, so
# two packages of one commit are the same bytes. A SOURCE_DATE_EPOCH given from outside is kept.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "${CPACK_GYRELL_CHANGELOG_EPOCH}")
  find_program(GIT git)
  if(GIT)
    # Only the game's own repository counts, not one the sources happen to lie in.
    execute_process(COMMAND ${GIT} -C "${CPACK_GYRELL_SOURCE_DIR}" rev-parse --show-toplevel
      OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    file(REAL_PATH "${CPACK_GYRELL_SOURCE_DIR}" source)
    if(NOT failed AND top STREQUAL source)
      execute_process(COMMAND ${GIT} -C "${CPACK_GYRELL_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(commit MATCHES "^[0-9]+$")
        set(epoch "${commit}")
      endif()
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
