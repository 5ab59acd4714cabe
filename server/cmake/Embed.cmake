# Writes OUTPUT, a C++ file whose function NAME returns the bytes of INPUT as a std::string_view.
# usage: cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=trundelo::server::Function -P Embed.cmake
file(READ "${INPUT}" content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," content "${content}")
string(REGEX MATCH "^(.*)::([^:]+)$" _ "${NAME}")
set(namespace "${CMAKE_MATCH_1}")
set(function "${CMAKE_MATCH_2}")
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT}; do not edit.
#include <string_view>
namespace ${namespace} {
namespace { constexpr char kBytes[] = {${content} '\\0'}; }
std::string_view ${function}() { return std::string_view(kBytes, sizeof kBytes - 1); }
}
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
