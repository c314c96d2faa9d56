# The notebook started with no display: one line and exit 1, not Qt's abort.
# Usage: cmake -DZEL=<path of zel> -P no_display.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND "${ZEL}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 60)
if(NOT rc EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "^zel: no display[^\n]*\n$")
  message(FATAL_ERROR "exit ${rc}, printed:\n${out}${err}")
endif()
