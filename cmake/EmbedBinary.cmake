# Writes a C++ header holding a binary file as an array of bytes.
#   cmake -DIN=<file.bin> -DOUT=<header.h> -DNAME=<identifier> -DSIZE=<bytes expected> -P EmbedBinary.cmake
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR bytes "${digits} / 2")
if(DEFINED SIZE AND NOT bytes EQUAL SIZE)
  message(FATAL_ERROR "${IN}: ${bytes} bytes, ${SIZE} expected")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " body "${body}")
file(WRITE ${OUT}.tmp "// Generated from ${IN} at build time: do not edit.\n#pragma once\n#include <array>\n#include <cstdint>\n\nnamespace talvero::generated {\ninline constexpr std::array<std::uint8_t, ${bytes}> ${NAME}{{\n    ${body}\n}};\n} // namespace talvero::generated\n")
# Only a changed image touches the header, so that nothing rebuilds for nothing.
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
