# Fails the build when a file under ROOT (src/core) breaks the core's include rules:
# - it includes a GUI, web view, database or network header;
# - it includes a project header other than by its "core/<feature>/" path;
# - it includes a feature that is not below its own in the layers here, so features never
#   include each other in a circle and only the app includes core/app/.
# Layers, bottom to top; a feature includes its own files and those of lower layers.
set(layers
  "text time"
  "base"
  "state"
  "blocks sounds"
  "tasks"
  "calendar pomodoro sync"
  "classes composer home weather"
  "app"
  "backup")

set(level 0)
foreach(layer ${layers})
  string(REPLACE " " ";" features "${layer}")
  foreach(feature ${features})
    set(level_of_${feature} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()
string(REPLACE " " ", " layer_order "${layers}")
string(REPLACE ";" " -> " layer_order "${layer_order}")

set(platform_header "^(gtk/|gdk/|glib|gio/|webkit|jsc/|sqlite|curl/|libsecret/|libsoup)")
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.cpp")
set(bad "")
foreach(f ${files})
  string(REGEX MATCH "^[^/]+/" feature_dir "${f}")
  string(REPLACE "/" "" feature "${feature_dir}")
  if(NOT DEFINED level_of_${feature})
    list(APPEND bad "src/core/${f}: its folder has no layer, add it to the table in cmake/check_core_purity.cmake")
    continue()
  endif()
  file(STRINGS "${ROOT}/${f}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(NOT line MATCHES "include[ \t]*([<\"])([^>\"]*)")
      continue()
    endif()
    set(quote "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    if(header MATCHES "${platform_header}")
      list(APPEND bad "src/core/${f}: includes ${header}, a platform header")
    elseif(quote STREQUAL "\"")
      if(NOT header MATCHES "^core/([^/]+)/")
        list(APPEND bad "src/core/${f}: includes \"${header}\", but core headers are included as \"core/<feature>/<file>.h\"")
        continue()
      endif()
      set(target "${CMAKE_MATCH_1}")
      if(target STREQUAL feature)
        continue()
      elseif(NOT DEFINED level_of_${target})
        list(APPEND bad "src/core/${f}: includes ${header} from core/${target}, which has no layer")
      elseif(NOT level_of_${target} LESS level_of_${feature})
        list(APPEND bad "src/core/${f}: includes ${header}, but ${feature} may include only layers below it")
      endif()
    endif()
  endforeach()
endforeach()

if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "src/core breaks its include rules (layers, bottom to top: ${layer_order}):\n${bad}")
endif()
