// A stand-in GeoClue2 on a private D-Bus bus of its own (dbus-daemon with a permissive policy):
// the manager, one client and its location object, answering as the test asks, including
// answers GeoClue2 never gives.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "support/TempFolder.h"

namespace testing_support {

// Starts a private message bus and puts a service on it that answers in GeoClue2's place. A test
// makes a PrivateBus, checks Up, and gives its Address to FakeGeoClue together with the Answer
// wanted. FakeGeoClue claims the GeoClue2 name and serves the manager, the client and the location
// from one thread; a caller gets the client's path, calls Start, and receives a LocationUpdated
// signal with the path of the location to read. Each Answer other than good changes one point on
// that way. Counters and the properties last set are public, for the test to read.
inline constexpr const char* kDaemon = "/usr/bin/dbus-daemon";
// One fixed client path is handed to every caller, so callers share the same client and its
// properties.
inline constexpr const char* kClientPath = "/org/freedesktop/GeoClue2/Client/1";
inline constexpr const char* kLocationPath = "/org/freedesktop/GeoClue2/Client/1/Location/1";

// A bus of our own: dbus-daemon with a permissive policy on a socket in a temporary folder.
class PrivateBus {
 public:
  PrivateBus() {
    const std::filesystem::path config = folder_ / "bus.conf";
    std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << (folder_ / "bus").string()
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                             "<allow own=\"*\"/></policy></busconfig>\n";
    // The child turns into the daemon by exec, and --nofork keeps it in that process, so pid_ is
    // the daemon's own and the destructor can stop it.
    pid_ = fork();
    if (pid_ == 0) {
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDERR_FILENO);  // it says it cannot raise its file limit, which does not matter here
      const std::string option = "--config-file=" + config.string();
      execl(kDaemon, kDaemon, option.c_str(), "--nofork", "--nopidfile", static_cast<char*>(nullptr));
      // Reached only if execl fails. _exit skips the exit handlers and the buffered output that
      // the child copied from the test process.
      _exit(127);
    }
    // The socket file appears once the daemon has set up its address. After 10 s without it the
    // constructor returns all the same, and Up() is then false.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(folder_ / "bus") && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~PrivateBus() {
    // After a failed fork pid_ is -1, and kill(-1) would signal every process this user may
    // signal.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      // Waiting reaps the child and makes sure the daemon has ended before folder_, destroyed
      // after this body, goes.
      waitpid(pid_, &status, 0);
    }
  }
  bool Up() const { return std::filesystem::exists(folder_ / "bus"); }
  std::string Address() const { return "unix:path=" + (folder_ / "bus").string(); }

 private:
  testing_support::TempFolder folder_;
  pid_t pid_ = -1;
};

// good is the regular course. The others each spoil one thing: the type of the client's path, the
// types in the signal, the latitude's type, its value, or the Start call.
enum class Answer { good, clientIsAString, signalOfStrings, latitudeIsAString, latitudeOutOfRange, startRefused };

// GeoClue2's manager, one client and its location object, answering as `answer` says.
class FakeGeoClue {
 public:
  FakeGeoClue(const std::string& address, Answer answer) : answer_(answer) {
    sd_bus_new(&bus_);
    sd_bus_set_address(bus_, address.c_str());
    // Marks the connection as one to a bus daemon, so that starting it also says Hello and obtains
    // the unique name needed before requesting another.
    sd_bus_set_bus_client(bus_, 1);
    // On failure no thread starts and ready_ stays false; the destructor joins only a thread that
    // exists.
    if (sd_bus_start(bus_) < 0) return;
    sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/GeoClue2/Manager", "org.freedesktop.GeoClue2.Manager",
                             kManager, this);
    sd_bus_add_object_vtable(bus_, nullptr, kClientPath, "org.freedesktop.GeoClue2.Client", kClient, this);
    // A property's value must fit the type in its table, so a latitude sent as a string needs a
    // table of its own.
    sd_bus_add_object_vtable(bus_, nullptr, kLocationPath, "org.freedesktop.GeoClue2.Location",
                             answer == Answer::latitudeIsAString ? kLocationOfStrings : kLocation, this);
    // The name is claimed after the objects are registered, so whoever sees it finds them in
    // place.
    ready_ = sd_bus_request_name(bus_, "org.freedesktop.GeoClue2", 0) >= 0;
    // An sd-bus connection may not be used by two threads at once. From here only this thread
    // touches bus_, and the handlers run on it, until the destructor has joined it.
    thread_ = std::thread([this] {
      while (!stop_) {
        // Works through what has arrived, then sleeps at most 20,000 microseconds, so stop_ is
        // noticed within about 20 ms.
        if (sd_bus_process(bus_, nullptr) <= 0) sd_bus_wait(bus_, 20'000);
      }
    });
  }
  ~FakeGeoClue() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    sd_bus_flush_close_unref(bus_);
  }
  bool Ready() const { return ready_; }

  // Guards desktopId and accuracy, which the bus thread writes while the test may read them. The
  // counters below are atomic and need no lock.
  std::mutex mutex;
  std::string desktopId;
  std::uint32_t accuracy = 0;
  std::atomic<int> starts{0}, stops{0}, deletes{0};

 private:
  // data is the `this` pointer given when the tables were registered.
  static FakeGeoClue& Self(void* data) { return *static_cast<FakeGeoClue*>(data); }

  static int GetClient(sd_bus_message* m, void* data, sd_bus_error*) {
    // sd-bus sends the reply with the type written here, not the "o" declared in kManager, so the
    // caller receives a string.
    if (Self(data).answer_ == Answer::clientIsAString) return sd_bus_reply_method_return(m, "s", kClientPath);
    return sd_bus_reply_method_return(m, "o", kClientPath);
  }
  static int DeleteClient(sd_bus_message* m, void* data, sd_bus_error*) {
    ++Self(data).deletes;
    return sd_bus_reply_method_return(m, "");
  }
  static int Start(sd_bus_message* m, void* data, sd_bus_error* error) {
    FakeGeoClue& self = Self(data);
    // A refused start is not counted and sends no signal; the error set here becomes the reply.
    if (self.answer_ == Answer::startRefused)
      return sd_bus_error_set(error, "org.freedesktop.DBus.Error.AccessDenied", "no agent");
    ++self.starts;
    // Replying before the signal lets the caller see Start succeed first and the location after
    // it, as messages on one connection keep their order.
    const int result = sd_bus_reply_method_return(m, "");
    // The signal's arguments are the old and the new location; "/" stands for no old one. Here
    // both go out as strings although the table declares object paths.
    if (self.answer_ == Answer::signalOfStrings)
      sd_bus_emit_signal(self.bus_, kClientPath, "org.freedesktop.GeoClue2.Client", "LocationUpdated", "ss", "/", "x");
    else
      sd_bus_emit_signal(self.bus_, kClientPath, "org.freedesktop.GeoClue2.Client", "LocationUpdated", "oo", "/",
                         kLocationPath);
    return result;
  }
  static int Stop(sd_bus_message* m, void* data, sd_bus_error*) {
    ++Self(data).stops;
    return sd_bus_reply_method_return(m, "");
  }
  static int GetDesktopId(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
                          sd_bus_error*) {
    std::lock_guard lock(Self(data).mutex);
    return sd_bus_message_append(reply, "s", Self(data).desktopId.c_str());
  }
  static int SetDesktopId(sd_bus*, const char*, const char*, const char*, sd_bus_message* value, void* data,
                          sd_bus_error*) {
    const char* id = nullptr;
    const int result = sd_bus_message_read(value, "s", &id);
    std::lock_guard lock(Self(data).mutex);
    // id points into the message, so it is copied here. A value of another type leaves desktopId
    // unchanged, and the negative result is returned as the error.
    if (result >= 0) Self(data).desktopId = id;
    return result;
  }
  static int GetAccuracy(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
                         sd_bus_error*) {
    return sd_bus_message_append(reply, "u", Self(data).accuracy);
  }
  static int SetAccuracy(sd_bus*, const char*, const char*, const char*, sd_bus_message* value, void* data,
                         sd_bus_error*) {
    std::lock_guard lock(Self(data).mutex);
    return sd_bus_message_read(value, "u", &Self(data).accuracy);
  }
  static int GetLatitude(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
                         sd_bus_error*) {
    // 1e300 is a valid double and passes every type check; only a check against the 90 degrees of
    // a latitude catches it.
    return sd_bus_message_append(reply, "d", Self(data).answer_ == Answer::latitudeOutOfRange ? 1e300 : 48.8584);
  }
  static int GetLongitude(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                          sd_bus_error*) {
    return sd_bus_message_append(reply, "d", 2.2945);
  }
  static int GetText(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return sd_bus_message_append(reply, "s", "48.8584");
  }

  static constexpr sd_bus_vtable kManager[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("GetClient", "", "o", GetClient, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("DeleteClient", "o", "", DeleteClient, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END,
  };
  // The type strings are D-Bus signatures: "s" a string, "u" an unsigned 32-bit number, "o" an
  // object path.
  static constexpr sd_bus_vtable kClient[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Start", "", "", Start, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("Stop", "", "", Stop, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_WRITABLE_PROPERTY("DesktopId", "s", GetDesktopId, SetDesktopId, 0, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_WRITABLE_PROPERTY("RequestedAccuracyLevel", "u", GetAccuracy, SetAccuracy, 0,
                               SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_SIGNAL("LocationUpdated", "oo", 0),
      SD_BUS_VTABLE_END,
  };
  static constexpr sd_bus_vtable kLocation[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_PROPERTY("Latitude", "d", GetLatitude, 0, 0),
      SD_BUS_PROPERTY("Longitude", "d", GetLongitude, 0, 0),
      SD_BUS_VTABLE_END,
  };
  // Differs from kLocation in the latitude's type alone, so a refusal can be traced to that one
  // value.
  static constexpr sd_bus_vtable kLocationOfStrings[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_PROPERTY("Latitude", "s", GetText, 0, 0),
      SD_BUS_PROPERTY("Longitude", "d", GetLongitude, 0, 0),
      SD_BUS_VTABLE_END,
  };

  Answer answer_;
  sd_bus* bus_ = nullptr;
  bool ready_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace testing_support
