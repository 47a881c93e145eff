find_package(GTest REQUIRED)
include(GoogleTest)

# One binary for the pure core, one for the platform adapters and the bridge. The test run
# builds the core's binary only once, with the sanitizers, in a folder of its own.
if(MORROWLY_BUILD_CORE_TESTS)
  file(GLOB_RECURSE MORROWLY_CORE_TESTS CONFIGURE_DEPENDS tests/core/*.cpp)
  add_executable(core_tests ${MORROWLY_CORE_TESTS})
  target_include_directories(core_tests PRIVATE tests/core)
  target_link_libraries(core_tests PRIVATE morrowly_core GTest::gtest GTest::gtest_main)
  target_compile_definitions(core_tests PRIVATE MORROWLY_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    MORROWLY_SHARED_DATA="${CMAKE_SOURCE_DIR}/../shared/data")

  # The core's rules depend on the local zone: run the whole suite under two zones with DST.
  foreach(zone America/New_York Europe/London)
    string(REPLACE "/" "_" tag ${zone})
    gtest_discover_tests(core_tests TEST_PREFIX "${tag}." DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "TZ=${zone};LANG=en_US.UTF-8;LC_ALL=en_US.UTF-8")
  endforeach()
endif()

file(GLOB_RECURSE MORROWLY_SERVICE_TESTS CONFIGURE_DEPENDS tests/platform/*.cpp tests/bridge/*.cpp)
if(MORROWLY_SERVICE_TESTS)
  add_executable(service_tests ${MORROWLY_SERVICE_TESTS})
  target_include_directories(service_tests PRIVATE tests)
  target_link_libraries(service_tests PRIVATE morrowly_platform morrowly_bridge GTest::gtest GTest::gtest_main)
  target_compile_definitions(service_tests PRIVATE MORROWLY_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  gtest_discover_tests(service_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "TZ=America/New_York;LC_ALL=en_US.UTF-8")
endif()
include(cmake/backend_tests.cmake)
