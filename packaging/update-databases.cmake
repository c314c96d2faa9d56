# Included at the end of `cmake --install`, with ZEL_DATADIR set. A desktop finds
# a prefix's file types and the menu entries that open them only in caches that
# these two tools rebuild, so a fresh install is otherwise invisible to it.
# A staged install (DESTDIR, as CPack's) is no one's desktop yet: the system it
# goes to rebuilds them, a Debian package's by the triggers of those tools' packages.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  message(STATUS "Staged in DESTDIR: the MIME and menu databases are left to the system it is for")
  return()
endif()
if(IS_ABSOLUTE "${ZEL_DATADIR}")
  set(zel_share "${ZEL_DATADIR}")
else()
  set(zel_share "${CMAKE_INSTALL_PREFIX}/${ZEL_DATADIR}")
endif()
foreach(zel_update "update-mime-database|mime|shared-mime-info"
                   "update-desktop-database|applications|desktop-file-utils")
  string(REPLACE "|" ";" zel_update "${zel_update}")
  list(GET zel_update 0 zel_tool_name)
  list(GET zel_update 1 zel_folder)
  list(GET zel_update 2 zel_package)
  set(zel_folder "${zel_share}/${zel_folder}")
  # Looked up at each install: the package may have come since configuring.
  unset(zel_tool)
  find_program(zel_tool ${zel_tool_name} NO_CACHE)
  if(NOT zel_tool)
    message(STATUS "Not updated: ${zel_folder} (no ${zel_tool_name}: install ${zel_package}, "
                   "then run: ${zel_tool_name} ${zel_folder})")
    continue()
  endif()
  # Tried, as the tool will meet it: permissions, a read-only file system.
  set(zel_probe "${zel_folder}/.zel-write-probe")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E touch "${zel_probe}" RESULT_VARIABLE zel_rc
                  OUTPUT_QUIET ERROR_QUIET)
  file(REMOVE "${zel_probe}")
  if(NOT zel_rc EQUAL 0)
    message(STATUS "Not updated: ${zel_folder} (not writable by this user: "
                   "run as its owner: ${zel_tool_name} ${zel_folder})")
    continue()
  endif()
  execute_process(COMMAND "${zel_tool}" "${zel_folder}" RESULT_VARIABLE zel_rc
                  OUTPUT_VARIABLE zel_out ERROR_VARIABLE zel_out)
  if(zel_rc EQUAL 0)
    message(STATUS "Updated: ${zel_folder} (${zel_tool_name})")
  else()
    string(STRIP "${zel_out}" zel_out)
    message(STATUS "Not updated: ${zel_folder} (${zel_tool_name} failed: ${zel_out})")
  endif()
endforeach()
