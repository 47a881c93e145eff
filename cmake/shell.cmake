pkg_check_modules(GTK REQUIRED IMPORTED_TARGET gtk+-3.0)
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
pkg_check_modules(BROTLI REQUIRED IMPORTED_TARGET libbrotlidec libbrotlienc)

# The face is built by its own toolchain, then every output file is compressed into a
# generated table that is compiled into the executable.
find_program(NPM npm REQUIRED)
set(FACE_DIR ${CMAKE_SOURCE_DIR}/web)
set(FACE_OUT ${CMAKE_BINARY_DIR}/web-dist)
file(GLOB_RECURSE FACE_SOURCES CONFIGURE_DEPENDS ${FACE_DIR}/src/* ${FACE_DIR}/public/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/web-dist.stamp
  COMMAND ${NPM} run --silent build -- --outDir ${FACE_OUT} --emptyOutDir
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/web-dist.stamp
  WORKING_DIRECTORY ${FACE_DIR}
  DEPENDS ${FACE_SOURCES} ${FACE_DIR}/index.html ${FACE_DIR}/package.json ${FACE_DIR}/vite.config.ts
  COMMENT "Building the web face")

add_executable(embed_assets tools/embed_assets/embed_assets.cpp)
target_link_libraries(embed_assets PRIVATE PkgConfig::BROTLI)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/generated/embedded_files.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND embed_assets ${FACE_OUT} ${CMAKE_BINARY_DIR}/generated/embedded_files.cpp
  DEPENDS embed_assets ${CMAKE_BINARY_DIR}/web-dist.stamp
  COMMENT "Embedding the face")

file(GLOB_RECURSE MORROWLY_SHELL_SOURCES CONFIGURE_DEPENDS src/shell/*.cpp)
add_executable(morrowly src/main.cpp ${MORROWLY_SHELL_SOURCES} ${CMAKE_BINARY_DIR}/generated/embedded_files.cpp)
target_link_libraries(morrowly PRIVATE morrowly_platform morrowly_bridge PkgConfig::GTK PkgConfig::WEBKIT PkgConfig::BROTLI pthread)
install(TARGETS morrowly)
