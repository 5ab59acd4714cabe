// printf-style formatting into a fixed buffer without allocation, the result as a view of what
// was written: a text longer than the buffer is cut at its end (never read past it), a format
// error gives an empty view. snprintf's return value is the length the text would have had, so
// using it as the written length reads past the buffer; this helper is the one way we format
// into fixed buffers.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace platform {

template <class... Args>
std::string_view FormatInto(std::span<char> buffer, const char* format, Args... args) {
  if (buffer.empty()) return {};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int wanted = std::snprintf(buffer.data(), buffer.size(), format, args...);
#pragma GCC diagnostic pop
  if (wanted < 0) return {};
  const std::size_t written = static_cast<std::size_t>(wanted) < buffer.size() ? static_cast<std::size_t>(wanted)
                                                                                : buffer.size() - 1;
  return {buffer.data(), written};
}

}  // namespace platform
