/*
 * Tests GeoclueLocation against a fake location service on a private test bus, which the suite
 * sets up as the system bus. Each FakeGeoclue opens its own connection to that bus, registers
 * manager, client and location objects, and takes the service's bus name; once it is destroyed, no
 * service is left on the bus. The fixture's locate() starts a lookup and spins the default main
 * context until the callback runs or fifteen seconds pass. The tests check the position read, the
 * desktop id set on the client, reuse of a kept position, refusal and absence of the service, and
 * that a locator destroyed mid-lookup calls nobody back.
 */
#include <gio/gio.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/geoclue_location.h"

namespace morrowly::platform {
namespace {

constexpr const char* kClientPath = "/org/freedesktop/GeoClue2/Client/1";
constexpr const char* kLocationPath = "/org/freedesktop/GeoClue2/Location/1";

constexpr const char* kInterfaces = R"(<node>
  <interface name="org.freedesktop.GeoClue2.Manager">
    <method name="GetClient"><arg type="o" direction="out"/></method>
    <method name="DeleteClient"><arg type="o" direction="in"/></method>
  </interface>
  <interface name="org.freedesktop.GeoClue2.Client">
    <method name="Start"/>
    <method name="Stop"/>
    <property name="DesktopId" type="s" access="readwrite"/>
    <property name="RequestedAccuracyLevel" type="u" access="readwrite"/>
    <signal name="LocationUpdated"><arg type="o"/><arg type="o"/></signal>
  </interface>
  <interface name="org.freedesktop.GeoClue2.Location">
    <property name="Latitude" type="d" access="read"/>
    <property name="Longitude" type="d" access="read"/>
  </interface>
</node>)";

// A location service on its own connection to the test's system bus: it hands out one
// client, which reports a position once started, or refuses every client.
class FakeGeoclue {
 public:
  // This is a connection of its own, flagged as a message bus connection so that it registers with
  // the bus and can own a name. Closing it in the destructor takes the name off the bus.
  FakeGeoclue(bool refuse) : refuse_(refuse) {
    GError* error = nullptr;
    connection_ = g_dbus_connection_new_for_address_sync(
        std::getenv("DBUS_SYSTEM_BUS_ADDRESS"),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    g_assert_no_error(error);
    info_ = g_dbus_node_info_new_for_xml(kInterfaces, &error);
    g_assert_no_error(error);
    // The indices pick interfaces in the order the XML declares them: manager, client, location.
    add("/org/freedesktop/GeoClue2/Manager", 0);
    add(kClientPath, 1);
    add(kLocationPath, 2);
    GVariant* owned = g_dbus_connection_call_sync(
        connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", "org.freedesktop.GeoClue2", 0u), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    g_assert_no_error(error);
    g_variant_unref(owned);
  }
  ~FakeGeoclue() {
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
    g_dbus_node_info_unref(info_);
  }

  int clients = 0;
  std::string desktopId;

 private:
  void add(const char* path, int interface) {
    // One static table serves every object and every instance. The instance's `this` arrives as
    // user data, and the empty braces leave the remaining slots zeroed.
    static const GDBusInterfaceVTable vtable{
        &FakeGeoclue::method, &FakeGeoclue::property, &FakeGeoclue::setProperty, {}};
    GError* error = nullptr;
    g_dbus_connection_register_object(connection_, path, info_->interfaces[interface], &vtable, this, nullptr, &error);
    g_assert_no_error(error);
  }

  static void method(GDBusConnection* connection, const gchar*, const gchar*, const gchar*, const gchar* name,
                     GVariant*, GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<FakeGeoclue*>(data);
    const std::string method = name;
    // GetClient either fails with AccessDenied or counts a client and returns the single client
    // path. Start, Stop and DeleteClient all succeed with no value.
    if (method == "GetClient" && self->refuse_) {
      g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.AccessDenied", "no");
    } else if (method == "GetClient") {
      ++self->clients;
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", kClientPath));
    } else {
      g_dbus_method_invocation_return_value(invocation, nullptr);
    }
    // Start then emits LocationUpdated from the client, with "/" as the old location and the fake
    // location path as the new one, so the reader fetches Latitude and Longitude from that object.
    // The method reply was queued first on this connection, so it reaches the caller before the
    // signal.
    if (method == "Start") {
      g_dbus_connection_emit_signal(connection, nullptr, kClientPath, "org.freedesktop.GeoClue2.Client",
                                    "LocationUpdated", g_variant_new("(oo)", "/", kLocationPath), nullptr);
    }
  }

  // Answers by property name alone, whatever the object: fixed coordinates, accuracy level 0, and
  // an empty string for any other name.
  static GVariant* property(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name, GError**,
                            gpointer) {
    const std::string property = name;
    if (property == "Latitude") return g_variant_new_double(52.52);
    if (property == "Longitude") return g_variant_new_double(13.405);
    if (property == "RequestedAccuracyLevel") return g_variant_new_uint32(0);
    return g_variant_new_string("");
  }

  // Keeps only DesktopId, for the tests to check, and reports every write as accepted.
  static gboolean setProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                              GVariant* value, GError**, gpointer data) {
    if (std::string(name) == "DesktopId")
      static_cast<FakeGeoclue*>(data)->desktopId = g_variant_get_string(value, nullptr);
    return TRUE;
  }

  bool refuse_;
  GDBusConnection* connection_ = nullptr;
  GDBusNodeInfo* info_ = nullptr;
};

// One private bus for the whole suite, standing in for the system bus: the process keeps
// one system bus connection for its life.
class GeoclueLocationTest : public ::testing::Test {
 protected:
  // g_test_dbus_up also sets the session bus variable, which is why both variables are saved
  // before the bus starts.
  static void SetUpTestSuite() {
    for (const char* name : kBusVariables) {
      if (const char* value = g_getenv(name)) saved_.emplace_back(name, value);
    }
    bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(bus_);
    g_setenv("DBUS_SYSTEM_BUS_ADDRESS", g_test_dbus_get_bus_address(bus_), TRUE);
  }
  static void TearDownTestSuite() {
    g_test_dbus_stop(bus_);
    g_object_unref(bus_);
    // The suites after this one see the buses they were started with.
    for (const char* name : kBusVariables) g_unsetenv(name);
    // Unsetting first means a variable that was not set before the suite ends up unset again,
    // rather than left pointing at the stopped bus.
    for (const auto& [name, value] : saved_) g_setenv(name.c_str(), value.c_str(), TRUE);
  }

  // Asks for the position and runs the main loop until it is answered.
  std::optional<weather::Coords> locate(GeoclueLocation& location) {
    bool answered = false;
    std::optional<weather::Coords> position;
    location.locate([&](std::optional<weather::Coords> found) {
      answered = true;
      position = found;
    });
    // Blocking iterations let the bus replies dispatch. The limit stops a lookup that never
    // answers from hanging the test; the expectation below reports that case, and no position is
    // returned.
    const gint64 limit = g_get_monotonic_time() + 15 * G_USEC_PER_SEC;
    while (!answered && g_get_monotonic_time() < limit) g_main_context_iteration(nullptr, TRUE);
    EXPECT_TRUE(answered);
    return position;
  }

  static constexpr const char* kBusVariables[] = {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"};
  static GTestDBus* bus_;
  static std::vector<std::pair<std::string, std::string>> saved_;
  // This is shared with each GeoclueLocation. The tests expect its count to be back at zero once a
  // lookup has finished or been abandoned.
  PendingWork pending;
};

GTestDBus* GeoclueLocationTest::bus_ = nullptr;
std::vector<std::pair<std::string, std::string>> GeoclueLocationTest::saved_;

TEST_F(GeoclueLocationTest, ReadsThePositionTheServiceReportsAndKeepsIt) {
  FakeGeoclue service(/*refuse=*/false);
  GeoclueLocation location(pending);
  EXPECT_EQ(locate(location), (weather::Coords{52.52, 13.405}));
  EXPECT_EQ(service.desktopId, "morrowly");
  EXPECT_EQ(pending.count(), 0u);
  // A second question within ten minutes is answered from the kept position.
  EXPECT_EQ(locate(location), (weather::Coords{52.52, 13.405}));
  // A single GetClient call across both lookups shows that the second lookup never reached the
  // service.
  EXPECT_EQ(service.clients, 1);
}

TEST_F(GeoclueLocationTest, ARefusalOrAMissingServiceGivesNoPosition) {
  {
    FakeGeoclue service(/*refuse=*/true);
    GeoclueLocation location(pending);
    EXPECT_EQ(locate(location), std::nullopt);
  }
  // The refusing service's connection is closed by now, so nothing owns the name and this lookup
  // finds no service at all.
  GeoclueLocation location(pending);
  EXPECT_EQ(locate(location), std::nullopt);
  EXPECT_EQ(pending.count(), 0u);
}

TEST_F(GeoclueLocationTest, GoingAwayDuringALookupAnswersNobody) {
  FakeGeoclue service(/*refuse=*/false);
  bool answered = false;
  {
    GeoclueLocation location(pending);
    location.locate([&](std::optional<weather::Coords>) { answered = true; });
  }
  // Non-blocking iterations run for as long as something is dispatched, at most 200 times, so the
  // loop stops once the context is idle.
  for (int i = 0; i < 200 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
  EXPECT_FALSE(answered);
  EXPECT_EQ(pending.count(), 0u);
}

}  // namespace
}  // namespace morrowly::platform
