/*
 * Finds the machine's position through GeoClue on the system bus without blocking the main loop.
 * locate serves a position younger than ten minutes at once; otherwise it queues the caller and,
 * if no lookup is running, starts one Lookup that every queued caller shares. The Lookup moves
 * forward one D-Bus reply at a time: it gets the bus, asks the manager for a client, sets the
 * client's desktop id and accuracy, subscribes to its location signal, starts it, then reads the
 * first location's properties. Any failure, or the ten-second timeout, ends it with nothing. end
 * hands the client back and passes the result to finish, which answers every queued caller.
 */
#include "platform/geoclue_location.h"

#include <string>
#include <utility>

#include <gio/gio.h>

namespace morrowly::platform {
namespace {

constexpr const char* kService = "org.freedesktop.GeoClue2";
constexpr const char* kManagerPath = "/org/freedesktop/GeoClue2/Manager";
constexpr const char* kManager = "org.freedesktop.GeoClue2.Manager";
constexpr const char* kClient = "org.freedesktop.GeoClue2.Client";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr const char* kDesktopId = "morrowly";
// City level is all the weather needs, and what a cautious user is likelier to allow.
constexpr guint32 kCityAccuracy = 4;
constexpr guint kLookupTimeoutMs = 10'000;
// The cache limit is 10 × 60 × 1,000,000 = 600,000,000 microseconds.
constexpr std::int64_t kKeepMicroseconds = 10LL * 60 * G_USEC_PER_SEC;

}  // namespace

// One lookup, from the bus connection to the first position. Every answer it waits for
// holds it, so it lives until the last one has come back, even after it has ended.
struct GeoclueLocation::Lookup : std::enable_shared_from_this<Lookup> {
  using Next = std::function<void(GVariant* reply)>;

  // Cleared by end and by the owner's destructor; while it is null, no result is passed on.
  GeoclueLocation* owner = nullptr;
  // Cancelled when the lookup ends, so every outstanding call and the bus request fail. Their
  // callbacks then reach end again, which returns at once.
  GCancellable* cancel = g_cancellable_new();
  GDBusConnection* bus = nullptr;
  std::string client;
  guint signal = 0;
  guint timeout = 0;
  bool ended = false;

  ~Lookup() {
    g_object_unref(cancel);
    if (bus) g_object_unref(bus);
  }

  // Each hold is a heap shared_ptr given to GLib as user data and deleted by release, so the
  // Lookup lives until that source or callback is finished with it.
  std::shared_ptr<Lookup>* hold() { return new std::shared_ptr<Lookup>(shared_from_this()); }
  static void release(gpointer held) { delete static_cast<std::shared_ptr<Lookup>*>(held); }

  void start() {
    timeout = g_timeout_add_full(
        G_PRIORITY_DEFAULT, kLookupTimeoutMs,
        [](gpointer held) -> gboolean {
          auto& self = *static_cast<std::shared_ptr<Lookup>*>(held);
          // The id is cleared before ending, so end does not try to remove the source that is
          // running now.
          self->timeout = 0;
          self->end(std::nullopt);
          return G_SOURCE_REMOVE;
        },
        hold(), &Lookup::release);
    g_bus_get(
        G_BUS_TYPE_SYSTEM, cancel,
        [](GObject*, GAsyncResult* result, gpointer held) {
          // Owning the hold here releases it when the callback returns, on failure as well.
          std::unique_ptr<std::shared_ptr<Lookup>> self(static_cast<std::shared_ptr<Lookup>*>(held));
          GDBusConnection* bus = g_bus_get_finish(result, nullptr);
          if (!bus) return (*self)->end(std::nullopt);
          (*self)->bus = bus;
          (*self)->getClient();
        },
        hold());
  }

  // One method call on the service; a failed one ends the lookup with nothing.
  void call(const char* path, const char* interface, const char* method, GVariant* params, Next next) {
    struct Pending {
      std::shared_ptr<Lookup> lookup;
      Next next;
    };
    g_dbus_connection_call(
        bus, kService, path, interface, method, params, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, cancel,
        [](GObject* source, GAsyncResult* result, gpointer data) {
          // Pending keeps the Lookup alive, so the step callbacks below can capture this without a
          // hold of their own.
          std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
          GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
          if (!reply) return pending->lookup->end(std::nullopt);
          // A reply that arrives after the lookup has ended, for example after the timeout, is
          // dropped.
          if (!pending->lookup->ended) pending->next(reply);
          g_variant_unref(reply);
        },
        new Pending{shared_from_this(), std::move(next)});
  }

  void setProperty(const char* name, GVariant* value, Next next) {
    call(client.c_str(), kProperties, "Set", g_variant_new("(ssv)", kClient, name, value), std::move(next));
  }

  void getClient() {
    call(kManagerPath, kManager, "GetClient", nullptr, [this](GVariant* reply) {
      // The reply should be one object path: the client that every later call addresses.
      if (!g_variant_is_of_type(reply, G_VARIANT_TYPE("(o)"))) return end(std::nullopt);
      const gchar* path = nullptr;
      g_variant_get(reply, "(&o)", &path);
      client = path;
      // DesktopId and then accuracy are set in turn, and listening starts only after both have
      // been accepted.
      setProperty("DesktopId", g_variant_new_string(kDesktopId), [this](GVariant*) {
        setProperty("RequestedAccuracyLevel", g_variant_new_uint32(kCityAccuracy), [this](GVariant*) { listen(); });
      });
    });
  }

  void listen() {
    signal = g_dbus_connection_signal_subscribe(
        bus, kService, kClient, "LocationUpdated", client.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* params, gpointer held) {
          auto& self = *static_cast<std::shared_ptr<Lookup>*>(held);
          // The signal carries the old and the new location paths; only the second, the new one,
          // is read.
          if (self->ended || !g_variant_is_of_type(params, G_VARIANT_TYPE("(oo)"))) return;
          const gchar* location = nullptr;
          g_variant_get(params, "(&o&o)", nullptr, &location);
          self->readLocation(location);
        },
        hold(), &Lookup::release);
    // Start's reply holds nothing to use, but a failed Start still ends the lookup through call.
    call(client.c_str(), kClient, "Start", nullptr, [](GVariant*) {});
  }

  void readLocation(const std::string& path) {
    call(path.c_str(), kProperties, "GetAll", g_variant_new("(s)", "org.freedesktop.GeoClue2.Location"),
         [this](GVariant* reply) {
           if (!g_variant_is_of_type(reply, G_VARIANT_TYPE("(a{sv})"))) return end(std::nullopt);
           GVariant* properties = g_variant_get_child_value(reply, 0);
           double lat = 0;
           double lon = 0;
           // Both coordinates must be present; a reply that lacks either one ends the lookup with
           // nothing.
           const bool found = g_variant_lookup(properties, "Latitude", "d", &lat) &&
                              g_variant_lookup(properties, "Longitude", "d", &lon);
           g_variant_unref(properties);
           end(found ? std::optional(weather::Coords{lat, lon}) : std::nullopt);
         });
  }

  // Stops listening and hands the client back; the owner, if still there, hears the result.
  void end(std::optional<weather::Coords> position) {
    // Many paths reach end: the timeout, failed or cancelled calls, and the owner's destructor.
    if (ended) return;
    ended = true;
    g_cancellable_cancel(cancel);
    if (timeout) g_source_remove(std::exchange(timeout, 0));
    if (signal) g_dbus_connection_signal_unsubscribe(bus, std::exchange(signal, 0));
    if (!client.empty()) {
      // No cancellable is passed, because cancel was cancelled just above and would abort these
      // calls; nothing waits for their replies.
      g_dbus_connection_call(bus, kService, client.c_str(), kClient, "Stop", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE,
                             -1, nullptr, nullptr, nullptr);
      g_dbus_connection_call(bus, kService, kManagerPath, kManager, "DeleteClient",
                             g_variant_new("(o)", client.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                             nullptr, nullptr);
    }
    // Taking owner out first means finish runs at most once, and never after the owner has cleared
    // it.
    if (auto* o = std::exchange(owner, nullptr)) o->finish(position);
  }
};

GeoclueLocation::GeoclueLocation(PendingWork& pending) : pending_(pending) {}

GeoclueLocation::~GeoclueLocation() {
  if (!lookup_) return;
  // Clearing owner keeps end from calling finish on an object being destroyed. The count begun in
  // locate is therefore ended here, and queued callers are not answered.
  lookup_->owner = nullptr;
  lookup_->end(std::nullopt);
  pending_.end();
}

void GeoclueLocation::locate(std::function<void(std::optional<weather::Coords>)> done) {
  // Example: a position cached 300 seconds ago is 300,000,000 microseconds old, under the limit,
  // so it is returned without queuing.
  if (cached_ && g_get_monotonic_time() - cachedAt_ < kKeepMicroseconds) return done(cached_);
  waiting_.push_back(std::move(done));
  // A lookup already running will answer this caller along with the others.
  if (lookup_) return;
  lookup_ = std::make_shared<Lookup>();
  lookup_->owner = this;
  pending_.begin();
  lookup_->start();
}

void GeoclueLocation::finish(std::optional<weather::Coords> position) {
  // Only a found position is cached. After a failed lookup the earlier position stays, and locate
  // keeps serving it while it is under ten minutes old.
  if (position) {
    cached_ = position;
    cachedAt_ = g_get_monotonic_time();
  }
  // Cleared before the callers run, so a caller that calls locate again starts a fresh lookup
  // rather than joining the finished one.
  lookup_.reset();
  // Counted down after the callers, so a request they start keeps the count up.
  auto callers = std::exchange(waiting_, {});
  for (auto& done : callers) done(position);
  pending_.end();
}

}  // namespace morrowly::platform
