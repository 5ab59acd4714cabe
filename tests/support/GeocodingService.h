// A stand-in for the reverse-geocoding web service on a free loopback port: it answers every
// request on the service's path with the body the test set (XML as the service writes it), or
// never answers, and keeps the query of each request.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A reply naming a street, a town and a province, then `country` with its types.
inline std::string GeocodeReply(const std::string& country, const std::string& status = "OK") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n <status>" + status +
         "</status>\n <result>\n  <type>street_address</type>\n  <formatted_address>12 Hang Bac</formatted_address>\n"
         "  <address_component><long_name>12</long_name><short_name>12</short_name>"
         "<type>street_number</type></address_component>\n"
         "  <address_component><long_name>Hoan Kiem</long_name><short_name>Hoan Kiem</short_name>"
         "<type>locality</type><type>political</type></address_component>\n"
         "  <address_component><long_name>Ha Noi</long_name><short_name>HN</short_name>"
         "<type>administrative_area_level_1</type><type>political</type></address_component>\n"
         "  <address_component><long_name>Vietnam</long_name><short_name>" + country +
         "</short_name><type>country</type><type>political</type></address_component>\n"
         " </result>\n <result><address_component><short_name>XX</short_name><type>country</type>"
         "</address_component></result>\n</GeocodeResponse>\n";
}

class GeocodingService {
 public:
  GeocodingService() {
    server_.Get("/maps/api/geocode/xml", [this](const httplib::Request& request, httplib::Response& response) {
      {
        std::lock_guard lock(mutex_);
        queries_.push_back(request.target.substr(request.target.find('?') + 1));
      }
      while (neverAnswer && !stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::lock_guard lock(mutex_);
      response.set_content(body_, "application/xml; charset=UTF-8");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~GeocodingService() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  GeocodingService(const GeocodingService&) = delete;
  GeocodingService& operator=(const GeocodingService&) = delete;

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void SetBody(std::string body) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
  }
  std::vector<std::string> Queries() const {
    std::lock_guard lock(mutex_);
    return queries_;
  }

  std::atomic<bool> neverAnswer{false};

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::string body_;
  std::vector<std::string> queries_;
  std::atomic<bool> stopping_{false};
};

}  // namespace testing_support
