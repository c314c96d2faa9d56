# Installs into a fresh prefix, checks what the desktop needs (the databases the
# install builds too, and where it may not, that it says so), runs the two
# validators, and starts the installed copy to see where it keeps its files.
# Usage: cmake -DBUILD=<build folder> -DAPP_ID=<id> -P validate_install.cmake
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out
                  TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Outside the build tree, which would by itself send the notebook to the per-user folder.
set(tmp "$ENV{TMPDIR}")
if(NOT tmp)
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 12 suffix)
set(PREFIX "${tmp}/zel-install-check-${suffix}")
run("install" ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}/usr")
set(install_out "${out}")
set(root "${PREFIX}/usr")
set(desktop "${root}/share/applications/${APP_ID}.desktop")
foreach(file bin/zel share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
             share/man/man1/zel.1.gz)
  if(NOT EXISTS "${root}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(size 16 32 48 64 128 256)
  if(NOT EXISTS "${root}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    message(FATAL_ERROR "no ${size}x${size} icon")
  endif()
endforeach()

# An installed copy keeps nothing beside itself, even when it could write there.
set(ENV{HOME} "${PREFIX}/home")
unset(ENV{XDG_DATA_HOME})
set(ENV{QT_QPA_PLATFORM} offscreen)
# The notebook runs until it is closed: it is stopped once it has written its
# settings, wherever it wrote them; ending by itself before that is a failure.
# (No semicolons in the script: CMake would split the command there.)
set(home_settings "${PREFIX}/home/.local/share/zel/zel設定.ini")
set(beside_settings "${root}/bin/zel設定.ini")
run("the installed notebook" sh -c [[
"$1" & pid=$!
tries=0
while [ ! -e "$2" ] && [ ! -e "$3" ]
do
  if ! kill -0 "$pid" 2>/dev/null
  then
    wait "$pid"
    echo "ended before writing its settings (exit $?)"
    exit 1
  fi
  tries=$((tries + 1))
  if [ "$tries" -gt 500 ]
  then
    kill "$pid"
    echo "wrote no settings"
    exit 1
  fi
  sleep 0.1
done
kill "$pid"
wait "$pid" 2>/dev/null
exit 0
]] sh "${root}/bin/zel" "${home_settings}" "${beside_settings}")
if(NOT EXISTS "${home_settings}" OR EXISTS "${beside_settings}")
  message(FATAL_ERROR "the installed copy did not keep its settings in the per-user folder")
endif()

set(missing "")
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  run("desktop-file-validate" "${DESKTOP_FILE_VALIDATE}" "${desktop}")
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${out}")
  endif()
else()
  list(APPEND missing desktop-file-validate)
endif()
# .zel files are the notebook's: their type, and the menu entry that opens it.
file(STRINGS "${desktop}" mime_line REGEX "^MimeType=")
if(NOT mime_line MATCHES "[=;]application/x-zel[\\;]")
  message(FATAL_ERROR "the menu entry opens no .zel file: ${mime_line}")
endif()
if(NOT EXISTS "${root}/share/mime/packages/${APP_ID}.xml")
  message(FATAL_ERROR "not installed: share/mime/packages/${APP_ID}.xml")
endif()
find_program(UPDATE_MIME_DATABASE update-mime-database)
find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
if(UPDATE_MIME_DATABASE AND UPDATE_DESKTOP_DATABASE)
  # The install itself builds the databases a desktop reads, here in the prefix.
  foreach(folder mime applications)
    string(FIND "${install_out}" "Updated: ${root}/share/${folder} " at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the install did not say it updated share/${folder}:\n${install_out}")
    endif()
  endforeach()
  file(STRINGS "${root}/share/mime/globs2" globs REGEX "application/x-zel")
  if(NOT globs MATCHES ":application/x-zel:\\*\\.zel")
    message(FATAL_ERROR "*.zel is not application/x-zel: ${globs}")
  endif()
  file(STRINGS "${root}/share/mime/subclasses" parents REGEX "^application/x-zel ")
  if(NOT parents STREQUAL "application/x-zel text/plain")
    message(FATAL_ERROR "application/x-zel is no kind of text: ${parents}")
  endif()
  file(STRINGS "${root}/share/applications/mimeinfo.cache" handlers REGEX "^application/x-zel=")
  if(NOT handlers MATCHES "^application/x-zel=${APP_ID}\\.desktop")
    message(FATAL_ERROR "no menu entry opens application/x-zel: ${handlers}")
  endif()

  # Where the install may not update them, it leaves them and says why: a staged
  # install (DESTDIR, as CPack's), whose caches would be files of no package, and
  # one whose PATH has neither tool.
  foreach(case "DESTDIR=${PREFIX}/stage|/usr|${PREFIX}/stage/usr|Staged in DESTDIR"
               "PATH=${PREFIX}/no-tools|${PREFIX}/no-tools/usr|${PREFIX}/no-tools/usr|Not updated: \
${PREFIX}/no-tools/usr/share/mime (no update-mime-database")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 setting)
    list(GET case 1 case_prefix)
    list(GET case 2 case_root)
    list(GET case 3 said)
    run("install with ${setting}" ${CMAKE_COMMAND} -E env "${setting}"
        ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${case_prefix}")
    string(FIND "${out}" "${said}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the install with ${setting} did not say \"${said}\":\n${out}")
    endif()
    if(NOT EXISTS "${case_root}/share/mime/packages/${APP_ID}.xml")
      message(FATAL_ERROR "the install with ${setting} put no type in ${case_root}")
    endif()
    foreach(cache mime/mime.cache mime/globs2 applications/mimeinfo.cache)
      if(EXISTS "${case_root}/share/${cache}")
        message(FATAL_ERROR "the install with ${setting} built share/${cache}")
      endif()
    endforeach()
  endforeach()
else()
  list(APPEND missing shared-mime-info desktop-file-utils)
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  # The tree, not the file alone: the metainfo's launchable must find the menu entry.
  run("appstreamcli validate-tree" "${APPSTREAMCLI}" validate-tree --no-net "${root}")
  # And the strictest reading of the metainfo alone: every hint is a finding.
  run("appstreamcli validate --pedantic" "${APPSTREAMCLI}" validate --pedantic --no-net
      "${root}/share/metainfo/${APP_ID}.metainfo.xml")
  if(out MATCHES "(^|\n)[EWIP]: ")
    message(FATAL_ERROR "appstreamcli validate --pedantic:\n${out}")
  endif()
else()
  list(APPEND missing appstreamcli)
endif()
file(REMOVE_RECURSE "${PREFIX}")
if(missing)
  message("SKIPPED: not installed: ${missing} (scripts/setup.sh installs them)")
endif()
