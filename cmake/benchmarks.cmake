find_package(benchmark REQUIRED)
file(GLOB MORROWLY_BENCHMARKS CONFIGURE_DEPENDS benchmarks/*.cpp)
foreach(src ${MORROWLY_BENCHMARKS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE morrowly_platform benchmark::benchmark benchmark::benchmark_main)
  # Benchmarks seed their stores with the tests' in-memory fakes.
  target_include_directories(${name} PRIVATE tests/core)
endforeach()

# The calendar import is measured beside libical, which only this benchmark links.
if(TARGET ics_import_bench)
  pkg_check_modules(LIBICAL REQUIRED IMPORTED_TARGET libical)
  target_link_libraries(ics_import_bench PRIVATE PkgConfig::LIBICAL)
endif()

# The task list is measured as the face asks for it: through the method table.
if(TARGET task_list_bench)
  target_link_libraries(task_list_bench PRIVATE morrowly_bridge)
endif()
