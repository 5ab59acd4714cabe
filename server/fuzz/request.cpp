// libFuzzer target of the server's request parsing: the bytes are a raw HTTP request read by the
// same Beast parser and limits the server uses; its query and body go through the form parser and
// every endpoint's field checks. Nothing may crash, and every accepted field must hold to its rules.
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/parser.hpp>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Form.h"

namespace {

using namespace trundelo::server;

void Check(bool condition) {
  if (!condition) std::abort();
}

void Validate(std::string_view form) {
  FormFields fields;
  if (ParseForm(form, fields)) return;
  Check(fields.size() <= kMaxFormFields);
  PlayerPost post;
  if (!ReadPost(fields, post)) {
    Check(!CheckIdUser(post.idUser) && !CheckName(post.name) && !CheckAvatar(post.avatar));
    Check(post.score >= 0 && post.wins >= 0 && post.wins <= kMaxRaceCountPerPost);
    Check(post.country == "Null" || (post.country.size() == 2 && post.country[0] >= 'A' && post.country[0] <= 'Z'));
    Check(post.name.find(';') == std::string::npos && post.name.find('\n') == std::string::npos);
  }
  for (bool needsCountry : {false, true}) {
    ListRequest list;
    if (!ReadList(fields, needsCountry, list)) Check(list.limit >= 1 && list.limit <= kMaxListLimit);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace http = boost::beast::http;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // A bare form as well as a whole request, so the form checks are reached directly too.
  Validate(bytes);
  http::request_parser<http::string_body> parser;
  parser.header_limit(8192);
  parser.body_limit(8192);
  parser.eager(true);
  boost::beast::error_code ec;
  parser.put(boost::asio::buffer(bytes.data(), bytes.size()), ec);
  if (ec || !parser.is_done()) return 0;
  const auto& message = parser.get();
  const std::string_view target(message.target().data(), message.target().size());
  const std::size_t question = target.find('?');
  if (question != std::string_view::npos) Validate(target.substr(question + 1));
  Validate(message.body());
  return 0;
}
