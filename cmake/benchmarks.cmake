find_package(benchmark REQUIRED)
file(GLOB MORROWLY_BENCHMARKS CONFIGURE_DEPENDS benchmarks/*.cpp)
foreach(src ${MORROWLY_BENCHMARKS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE morrowly_services benchmark::benchmark benchmark::benchmark_main)
endforeach()

# The calendar import is measured beside libical, which only this benchmark links; it runs
# the real stores over the in-memory fakes of the tests.
if(TARGET ics_import_bench)
  pkg_check_modules(LIBICAL REQUIRED IMPORTED_TARGET libical)
  target_link_libraries(ics_import_bench PRIVATE PkgConfig::LIBICAL)
  target_include_directories(ics_import_bench PRIVATE tests/core)
endif()
