# Every include of the project's own files names the folder it comes from
# ("model/Template.h", "support/Application.h") or is a file beside the
# includer ("Fixtures.h"); none climbs out with "../", which would walk
# round the layers' include roots.
#   cmake -DROOT=SOURCE_TREE -P tests/house/IncludeForm.cmake
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=SOURCE_TREE -P IncludeForm.cmake")
endif()
set(globs)
foreach(folder src tests bench fuzz)
  foreach(ext h hpp cpp cc in)
    list(APPEND globs ${ROOT}/${folder}/*.${ext})
  endforeach()
endforeach()
file(GLOB_RECURSE files ${globs})
set(found 0)
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\./")
  foreach(line ${lines})
    file(RELATIVE_PATH name ${ROOT} ${file})
    message("${name}: ${line}")
    math(EXPR found "${found} + 1")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "${found} include(s) climb out of their folder with \"../\": name the folder from an include root instead (\"model/...\", \"support/...\")")
endif()
list(LENGTH files count)
message("${count} files: every include names its folder")
