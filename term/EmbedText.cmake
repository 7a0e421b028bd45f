# SPDX-License-Identifier: MIT
# Turns a text file into a C++ source with one function returning it, so the program carries the
# text and reads no file at run time. A byte array, not a string literal: any content is safe.
# Usage: cmake -DIN=file -DOUT=file.cpp -DHEADER=Name.h -DFUNCTION=Name -P EmbedText.cmake
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Break the one long line every 16 bytes to keep the generated file readable.
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 sixteen)
string(REGEX REPLACE "(${sixteen})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUT}.tmp" "// SPDX-License-Identifier: MIT
// Generated from ${IN} at build time; do not edit.
#include \"${HEADER}\"

namespace quorvel::term {
namespace {
constexpr unsigned char kBytes[${size} + 1] = {
    ${bytes}0x00};
}  // namespace

std::string_view ${FUNCTION}() {
  return {reinterpret_cast<const char*>(kBytes), ${size}};
}

}  // namespace quorvel::term
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
