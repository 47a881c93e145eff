# Accounts and sync against the local backend double on a real PostgreSQL. A fixture
# starts the database and the double before these tests and stops them after; the
# tests share the double (and its fault switches), so they take it one at a time.
file(GLOB MORROWLY_BACKEND_TESTS CONFIGURE_DEPENDS tests/integration/sync/*.cpp)
add_executable(backend_tests ${MORROWLY_BACKEND_TESTS})
target_include_directories(backend_tests PRIVATE tests/integration/sync)
target_link_libraries(backend_tests PRIVATE morrowly_platform GTest::gtest GTest::gtest_main)

set(MORROWLY_DOUBLE_STATE ${CMAKE_BINARY_DIR}/backend-double)
add_test(NAME backend_double_start
         COMMAND ${CMAKE_SOURCE_DIR}/tools/backend-double/start.sh ${MORROWLY_DOUBLE_STATE})
set_tests_properties(backend_double_start PROPERTIES FIXTURES_SETUP backend_double TIMEOUT 300)
add_test(NAME backend_double_stop
         COMMAND ${CMAKE_SOURCE_DIR}/tools/backend-double/stop.sh ${MORROWLY_DOUBLE_STATE})
set_tests_properties(backend_double_stop PROPERTIES FIXTURES_CLEANUP backend_double)

gtest_discover_tests(backend_tests DISCOVERY_TIMEOUT 60 PROPERTIES
  FIXTURES_REQUIRED backend_double RESOURCE_LOCK backend_double TIMEOUT 600
  ENVIRONMENT "MORROWLY_DOUBLE_STATE=${MORROWLY_DOUBLE_STATE};TZ=America/New_York;LC_ALL=en_US.UTF-8")

# The same through the command line, where the executable is built.
if(TARGET morrowly)
  add_test(NAME backend_cli_two_folders
           COMMAND ${CMAKE_SOURCE_DIR}/tests/integration/sync/cli_sync_test.sh $<TARGET_FILE:morrowly> ${MORROWLY_DOUBLE_STATE})
  set_tests_properties(backend_cli_two_folders PROPERTIES FIXTURES_REQUIRED backend_double RESOURCE_LOCK backend_double
                       TIMEOUT 300 ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")
endif()

if(MORROWLY_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
  add_executable(sync_benchmark benchmarks/sync/sync_benchmark.cpp tests/integration/sync/machine.cpp
                 tests/integration/sync/backend_double.cpp)
  target_include_directories(sync_benchmark PRIVATE tests/integration/sync)
  target_link_libraries(sync_benchmark PRIVATE morrowly_platform GTest::gtest benchmark::benchmark benchmark::benchmark_main)
endif()
