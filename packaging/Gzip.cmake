# cmake -DIN=file -DOUT=file.gz -P Gzip.cmake: compresses IN as Debian wants
# its documentation (best compression, no name or time stamp inside).
execute_process(COMMAND gzip -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "gzip ${IN}: ${result}")
endif()
