// The device's position behind a narrow interface, as a phone's location service gives it: the
// player's switch, start, a status that moves from initializing to running or failed, the last
// fix, stop. GeoClueLocation serves Linux desktops through GeoClue2 on D-Bus; NullLocation
// (headless runs, machines without it) has no position.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

enum class LocationStatus { stopped, initializing, running, failed };

std::string_view LocationStatusName(LocationStatus status);

struct LocationFix {
  double latitude = 0.0;   // degrees
  double longitude = 0.0;  // degrees
};

// The settings-store entry of the player's location switch: 1 on, anything else off (the default).
inline constexpr std::string_view kLocationSwitchKey = "LocationServices";

class Location {
 public:
  virtual ~Location() = default;

  // Whether the player has switched location services on.
  virtual bool IsEnabledByUser() const = 0;
  // Starts finding the position; the status is initializing until a fix or a failure. Never waits.
  virtual void Start() = 0;
  // Stops it; the status is stopped at once. Never waits.
  virtual void Stop() = 0;
  virtual LocationStatus Status() const = 0;
  // The newest fix; meaningful while the status is running.
  virtual LocationFix LastFix() const = 0;
};

class NullLocation : public Location {
 public:
  bool IsEnabledByUser() const override { return false; }
  void Start() override { status_ = LocationStatus::failed; }
  void Stop() override { status_ = LocationStatus::stopped; }
  LocationStatus Status() const override { return status_; }
  LocationFix LastFix() const override { return {}; }

 private:
  LocationStatus status_ = LocationStatus::stopped;
};

// GeoClue2 on the system bus: Manager.GetClient, the client's DesktopId and
// RequestedAccuracyLevel, Start, then the Latitude and Longitude of the Location object each
// LocationUpdated names. The D-Bus calls run on a worker thread; the status and the fix are handed
// over under a lock, so the game's thread only reads them. Without GeoClue (or without a system
// bus) the status turns failed with one log line saying so.
class GeoClueLocation : public Location {
 public:
  struct Options {
    std::string busAddress;  // empty: the system bus
    std::string desktopId = "trundelo";
    // GeoClue's accuracy levels: 1 country, 4 city, 5 neighbourhood, 6 street, 8 exact. A city
    // is all a country lookup needs.
    std::uint32_t accuracyLevel = 4;
    std::chrono::milliseconds callTimeout{5000};  // each D-Bus call
    std::function<bool()> switchedOn;             // the player's choice; off when empty
  };

  explicit GeoClueLocation(Options options);
  // Ends the worker (after its current D-Bus call at most).
  ~GeoClueLocation() override;
  GeoClueLocation(const GeoClueLocation&) = delete;
  GeoClueLocation& operator=(const GeoClueLocation&) = delete;

  bool IsEnabledByUser() const override;
  void Start() override;
  void Stop() override;
  LocationStatus Status() const override;
  LocationFix LastFix() const override;

 private:
  struct Session;
  void WorkerLoop();
  void RunSession(std::uint64_t generation);
  // Sets the status when `generation` is still the current start (a stopped session says nothing).
  void Report(std::uint64_t generation, LocationStatus status, const LocationFix* fix = nullptr);
  bool Wanted(std::uint64_t generation) const;
  bool Quitting() const;

  Options options_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  LocationStatus status_ = LocationStatus::stopped;
  LocationFix fix_;
  std::uint64_t generation_ = 0;  // one per Start
  bool wanted_ = false;
  bool quit_ = false;
  std::thread worker_;
};

}  // namespace platform
