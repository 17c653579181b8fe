# Writes a text file into a C++ header as a raw string: cmake -DIN=... -DOUT=... -DNAME=... -P
file(READ "${IN}" content)
string(FIND "${content}" ")VORNA_TEXT\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} contains the raw-string delimiter")
endif()
file(WRITE "${OUT}.tmp" "#pragma once\n// Generated from ${IN}.\ninline constexpr char ${NAME}[] = R\"VORNA_TEXT(${content})VORNA_TEXT\";\n")
file(RENAME "${OUT}.tmp" "${OUT}")
