# libFuzzer targets, one per fuzz/*_fuzz.cpp (clang only):
#   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DMORROWLY_BUILD_FUZZERS=ON \
#         -DMORROWLY_BUILD_SHELL=OFF -DMORROWLY_BUILD_TESTS=OFF
#   ninja -C build-fuzz ics_reader_fuzz && build-fuzz/ics_reader_fuzz -dict=fuzz/ics_reader_fuzz.dict tests/data/ics
# fuzz/run.sh build-fuzz [SECONDS] runs every target from its seeds in fuzz/corpus.
# The shell is not needed: the scheme's path rule is compiled in alone, without GTK.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "MORROWLY_BUILD_FUZZERS needs clang (libFuzzer): set CMAKE_CXX_COMPILER=clang++")
endif()

# The core is instrumented for coverage and checked by the sanitizers; only the targets
# link libFuzzer's main.
set(MORROWLY_FUZZ_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
target_compile_options(morrowly_core PUBLIC -fsanitize=fuzzer-no-link ${MORROWLY_FUZZ_FLAGS})
target_link_options(morrowly_core INTERFACE ${MORROWLY_FUZZ_FLAGS})

file(GLOB MORROWLY_FUZZERS CONFIGURE_DEPENDS fuzz/*_fuzz.cpp)
foreach(src ${MORROWLY_FUZZERS})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  # The core's in-memory services (core/support/fakes.h) stand in for storage and the clock.
  target_include_directories(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE morrowly_bridge)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()

if(NOT TARGET PkgConfig::BROTLI)
  pkg_check_modules(BROTLI REQUIRED IMPORTED_TARGET libbrotlidec)
endif()
target_sources(scheme_path_fuzz PRIVATE src/shell/asset_paths.cpp)
target_link_libraries(scheme_path_fuzz PRIVATE PkgConfig::BROTLI)
