cmake_minimum_required(VERSION 3.16)
# Each folder of src/ includes only the folders below it; run with
#   cmake -DSRC=<src dir> -P layers.cmake
# Each line names a folder and the folders it may include (its own is always allowed).
set(_allowed
  "images:"
  "rules:images"
  "store:images rules"
  "link:images rules store"
  "widgets:images rules store"
  "dialogs:images rules store link widgets"
  "editors:images rules store link widgets dialogs"
  "wizards:images rules store link widgets dialogs"
  "documents:images rules store link widgets dialogs"
  "app:images rules store link widgets dialogs editors wizards documents")
set(_bad "")
foreach(_line ${_allowed})
  string(REPLACE ":" ";" _parts "${_line}")
  list(GET _parts 0 _dir)
  list(LENGTH _parts _n)
  set(_ok ${_dir})
  if(_n GREATER 1)
    list(GET _parts 1 _below)
    string(REPLACE " " ";" _below "${_below}")
    list(APPEND _ok ${_below})
  endif()
  file(GLOB_RECURSE _files ${SRC}/${_dir}/*.h ${SRC}/${_dir}/*.cpp)
  foreach(_f ${_files})
    file(STRINGS ${_f} _incs REGEX "^#include \"[a-z]+/")
    foreach(_inc ${_incs})
      string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" _target "${_inc}")
      list(FIND _ok ${_target} _found)
      if(_found EQUAL -1)
        string(APPEND _bad "\n  ${_f}: ${_inc}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(_bad)
  message(FATAL_ERROR "includes from a layer above:${_bad}")
endif()
