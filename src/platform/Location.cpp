// The desktop's position through GeoClue2 over D-Bus (sd-bus), on a worker thread.
#include "platform/Location.h"

#include <systemd/sd-bus.h>

#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr const char* kService = "org.freedesktop.GeoClue2";
constexpr const char* kManagerPath = "/org/freedesktop/GeoClue2/Manager";
constexpr const char* kManagerInterface = "org.freedesktop.GeoClue2.Manager";
constexpr const char* kClientInterface = "org.freedesktop.GeoClue2.Client";
constexpr const char* kLocationInterface = "org.freedesktop.GeoClue2.Location";
constexpr std::uint64_t kWaitMicroseconds = 100'000;  // how often the worker looks at Stop

// Frees what sd-bus hands out, on every path.
struct BusError {
  sd_bus_error error{};  // SD_BUS_ERROR_NULL, without its C compound literal
  ~BusError() { sd_bus_error_free(&error); }
  // sd-bus calls return failures as negative errno values, hence the minus. Calls that fail
  // without filling the error structure are described by that number alone.
  std::string Describe(int result) const {
    if (sd_bus_error_is_set(&error)) return std::string(error.name) + ": " + (error.message ? error.message : "");
    return std::strerror(-result);
  }
};
struct Reply {
  sd_bus_message* message = nullptr;
  ~Reply() { sd_bus_message_unref(message); }
};

// Indexed by the value of LocationStatus, so the order must follow the enum's.
std::string_view kStatusNames[] = {"stopped", "initializing", "running", "failed"};

}  // namespace

std::string_view LocationStatusName(LocationStatus status) { return kStatusNames[static_cast<int>(status)]; }

// One start's connection and client; closing it stops the client and drops the connection.
struct GeoClueLocation::Session {
  sd_bus* bus = nullptr;
  sd_bus_slot* match = nullptr;
  std::string client;          // the client object's path, once GetClient answered
  bool started = false;        // Client.Start succeeded
  std::string updatedPath;     // the Location object of the newest LocationUpdated
  bool wrongSignal = false;    // a LocationUpdated whose arguments were not two object paths

  // The order matters: Stop and DeleteClient need the open connection, and the match slot is
  // released before the bus it belongs to. A session that failed before Start succeeded skips Stop
  // but still deletes its client; one that never got a client just closes the bus.
  ~Session() {
    if (bus != nullptr && started) {
      BusError error;
      sd_bus_call_method(bus, kService, client.c_str(), kClientInterface, "Stop", &error.error, nullptr, "");
    }
    if (bus != nullptr && !client.empty()) {
      BusError error;
      sd_bus_call_method(bus, kService, kManagerPath, kManagerInterface, "DeleteClient", &error.error, nullptr, "o",
                         client.c_str());
    }
    sd_bus_slot_unref(match);
    sd_bus_flush_close_unref(bus);
  }

  // Called from sd_bus_process on the worker thread, so the session needs no lock. It only notes
  // the result for the loop in RunSession, which makes the follow-up calls.
  static int OnLocationUpdated(sd_bus_message* message, void* data, sd_bus_error*) {
    auto* session = static_cast<Session*>(data);
    const char* previous = nullptr;
    const char* current = nullptr;
    if (sd_bus_message_read(message, "oo", &previous, &current) < 0) {
      session->wrongSignal = true;
      return 0;
    }
    // Copied because the string belongs to the message. A later signal overwrites an unread path,
    // so only the newest location is looked up.
    session->updatedPath = current;
    return 0;
  }
};

GeoClueLocation::GeoClueLocation(Options options) : options_(std::move(options)) {
  try {
    // Started in the constructor's body, when every member the loop uses already exists. If it
    // throws, worker_ stays unjoinable, which Start turns into the failed status.
    worker_ = std::thread([this] { WorkerLoop(); });
  } catch (const std::system_error& error) {
    Log().error("location: no worker thread ({}); no position", error.what());
  }
}

GeoClueLocation::~GeoClueLocation() {
  {
    // Set under the mutex so that the worker cannot miss the change between testing its condition
    // and going to sleep. The lock is released before the join, since the worker needs it to
    // finish.
    std::lock_guard lock(mutex_);
    quit_ = true;
    wanted_ = false;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool GeoClueLocation::IsEnabledByUser() const { return options_.switchedOn && options_.switchedOn(); }

void GeoClueLocation::Start() {
  {
    std::lock_guard lock(mutex_);
    // A new number makes a session still running for an earlier start end at its next Wanted
    // check, and its late reports are dropped. Calling Start twice therefore restarts the search.
    ++generation_;
    wanted_ = true;
    status_ = worker_.joinable() ? LocationStatus::initializing : LocationStatus::failed;
  }
  changed_.notify_all();
}

void GeoClueLocation::Stop() {
  {
    std::lock_guard lock(mutex_);
    // Counted here too, so the worker leaves its second wait and goes back to waiting for a start.
    // The last fix is kept; only the status tells whether it is current.
    ++generation_;
    wanted_ = false;
    status_ = LocationStatus::stopped;
  }
  changed_.notify_all();
}

LocationStatus GeoClueLocation::Status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

LocationFix GeoClueLocation::LastFix() const {
  std::lock_guard lock(mutex_);
  return fix_;
}

void GeoClueLocation::Report(std::uint64_t generation, LocationStatus status, const LocationFix* fix) {
  std::lock_guard lock(mutex_);
  // Start, Stop, Start gives generations 1, 2 and 3: a report from session 1 arriving now is
  // ignored, although a position is wanted again.
  if (generation != generation_ || !wanted_) return;
  status_ = status;
  // A report without a fix, such as a failure, leaves the previous one in place.
  if (fix != nullptr) fix_ = *fix;
}

bool GeoClueLocation::Quitting() const {
  std::lock_guard lock(mutex_);
  return quit_;
}

bool GeoClueLocation::Wanted(std::uint64_t generation) const {
  std::lock_guard lock(mutex_);
  return wanted_ && !quit_ && generation == generation_;
}

void GeoClueLocation::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return quit_ || wanted_; });
    if (quit_) return;
    // Read under the lock, so it names exactly the start that ended the wait.
    const std::uint64_t generation = generation_;
    // RunSession blocks on D-Bus calls and takes the mutex itself through Report and Wanted, so it
    // must run unlocked; holding it would deadlock and stall the game's thread.
    lock.unlock();
    RunSession(generation);
    lock.lock();
    // A failed session waits for the next Start (or Stop) before it tries again.
    changed_.wait(lock, [this, generation] { return quit_ || generation_ != generation; });
  }
}

namespace {

int OpenBus(const std::string& address, sd_bus** bus) {
  if (address.empty()) return sd_bus_open_system(bus);
  // From here on *bus may be set even when a later step fails; the session that owns the pointer
  // releases it.
  int result = sd_bus_new(bus);
  if (result < 0) return result;
  if ((result = sd_bus_set_address(*bus, address.c_str())) < 0) return result;
  // Makes sd-bus introduce itself to a message bus, which a connection set up by address does not
  // do by default.
  if ((result = sd_bus_set_bus_client(*bus, 1)) < 0) return result;
  return sd_bus_start(*bus);
}

// A coordinate of a Location object, in degrees within +-`limit`; nothing when the call fails, the
// value is not a double or it is out of range.
std::optional<double> ReadDegrees(sd_bus* bus, const std::string& path, const char* name, double limit) {
  BusError error;
  double value = 0.0;
  const int result = sd_bus_get_property_trivial(bus, kService, path.c_str(), kLocationInterface, name,
                                                 &error.error, 'd', &value);
  if (result < 0) {
    Log().warn("location: GeoClue2's {} of {} is not a number ({})", name, path, error.Describe(result));
    return std::nullopt;
  }
  // Written as a negated range so that NaN, which fails every comparison, is refused as well.
  if (!(value >= -limit && value <= limit)) {
    Log().warn("location: GeoClue2's {} {} is outside +-{} degrees", name, value, limit);
    return std::nullopt;
  }
  return value;
}

}  // namespace

void GeoClueLocation::RunSession(std::uint64_t generation) {
  // Its address is handed to the signal match below, so it must stay in place until the match is
  // released. Each return runs its destructor, which does the cleanup.
  Session session;
  int result = OpenBus(options_.busAddress, &session.bus);
  if (result < 0) {
    Log().info("location: no system bus ({}); no position", std::strerror(-result));
    return Report(generation, LocationStatus::failed);
  }
  // Milliseconds to the microseconds sd-bus expects: the default 5000 becomes 5000000.
  sd_bus_set_method_call_timeout(session.bus, static_cast<std::uint64_t>(options_.callTimeout.count()) * 1000u);

  {
    BusError error;
    Reply reply;
    result = sd_bus_call_method(session.bus, kService, kManagerPath, kManagerInterface, "GetClient", &error.error,
                                &reply.message, "");
    if (result < 0) {
      if (sd_bus_error_has_name(&error.error, SD_BUS_ERROR_SERVICE_UNKNOWN) ||
          sd_bus_error_has_name(&error.error, SD_BUS_ERROR_NAME_HAS_NO_OWNER))
        Log().info("location: GeoClue2 is not on the bus; no position");
      else Log().warn("location: GeoClue2 gave no client ({}); no position", error.Describe(result));
      return Report(generation, LocationStatus::failed);
    }
    const char* path = nullptr;
    if (sd_bus_message_read(reply.message, "o", &path) < 0) {
      const char* signature = sd_bus_message_get_signature(reply.message, 1);
      Log().warn("location: GeoClue2's GetClient answered with '{}', not an object path; no position",
                 signature != nullptr ? signature : "");
      return Report(generation, LocationStatus::failed);
    }
    // path points into the reply, which is freed at the end of this block, so it is copied here.
    session.client = path;
  }

  BusError error;
  // Each step runs only if the one before succeeded, so result and error describe the first
  // failure. The signal is matched before Start is called; the other way round, an early first
  // position could be missed.
  result = sd_bus_set_property(session.bus, kService, session.client.c_str(), kClientInterface, "DesktopId",
                               &error.error, "s", options_.desktopId.c_str());
  if (result >= 0)
    result = sd_bus_set_property(session.bus, kService, session.client.c_str(), kClientInterface,
                                 "RequestedAccuracyLevel", &error.error, "u", options_.accuracyLevel);
  if (result >= 0)
    result = sd_bus_match_signal(session.bus, &session.match, nullptr, session.client.c_str(), kClientInterface,
                                 "LocationUpdated", &Session::OnLocationUpdated, &session);
  if (result >= 0)
    result = sd_bus_call_method(session.bus, kService, session.client.c_str(), kClientInterface, "Start",
                                &error.error, nullptr, "");
  if (result < 0) {
    Log().warn("location: GeoClue2 did not start ({}); no position", error.Describe(result));
    return Report(generation, LocationStatus::failed);
  }
  // From now on the session's destructor also sends Stop.
  session.started = true;

  while (Wanted(generation)) {
    // Handles pending bus traffic and may call OnLocationUpdated. A positive result means there
    // was work, so the loop comes round again without waiting.
    result = sd_bus_process(session.bus, nullptr);
    if (result < 0) {
      Log().warn("location: the bus connection failed ({}); no position", std::strerror(-result));
      return Report(generation, LocationStatus::failed);
    }
    if (session.wrongSignal) {
      Log().warn("location: GeoClue2's LocationUpdated did not carry two object paths; no position");
      return Report(generation, LocationStatus::failed);
    }
    if (!session.updatedPath.empty()) {
      // Taken out and cleared, so one signal is read once.
      const std::string path = std::exchange(session.updatedPath, {});
      const std::optional<double> latitude = ReadDegrees(session.bus, path, "Latitude", 90.0);
      const std::optional<double> longitude = latitude ? ReadDegrees(session.bus, path, "Longitude", 180.0) : std::nullopt;
      // One unreadable coordinate ends the whole session; the worker then rests until the next
      // Start or Stop.
      if (!latitude || !longitude) return Report(generation, LocationStatus::failed);
      const LocationFix fix{*latitude, *longitude};
      Report(generation, LocationStatus::running, &fix);
      continue;
    }
    // The wait is capped at 100 ms because Stop signals only the condition variable, which does
    // not wake a thread waiting on the bus.
    if (result == 0) sd_bus_wait(session.bus, kWaitMicroseconds);
  }
  // After a plain Stop both fields are kept, so the destructor still stops and deletes the client.
  if (Quitting()) {
    // The game is ending: closing the connection is enough for GeoClue2 to drop the client, and
    // the game need not wait for two more calls.
    session.started = false;
    session.client.clear();
  }
}

}  // namespace platform
