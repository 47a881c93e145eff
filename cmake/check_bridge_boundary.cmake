# Fails the build when a file under ROOT (src/bridge) includes anything beyond the core, the
# bridge's own headers, the standard library and nlohmann/json: the method table turns JSON
# into core calls and must work without the platform adapters or the shell.
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.cpp")
set(bad "")
foreach(f ${files})
  file(STRINGS "${ROOT}/${f}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(line MATCHES "include[ \t]*(\"(core|bridge)/|<[a-z_]+>|<nlohmann/)")
      continue()
    endif()
    string(STRIP "${line}" line)
    list(APPEND bad "src/bridge/${f}: ${line}")
  endforeach()
endforeach()

if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "src/bridge may include only \"core/...\", \"bridge/...\", the standard library and "
                      "<nlohmann/...> (platform and shell headers stay out of it):\n${bad}")
endif()
