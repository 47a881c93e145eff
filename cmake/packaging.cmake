# Desktop integration and the Debian package: `cmake --build build --target package`.
# The icons are drawn from the face's logo at build time, so no image is kept twice.
set(MORROWLY_APP_ID dev.planner.morrowly)
set(MORROWLY_LINUX_DIR ${CMAKE_SOURCE_DIR}/packaging/linux)
set(MORROWLY_LOGO ${CMAKE_SOURCE_DIR}/web/public/logo.svg)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(MORROWLY_ICON_SIZES 16 24 32 48 64 128 256 512)
set(MORROWLY_ICONS)
foreach(size IN LISTS MORROWLY_ICON_SIZES)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}/morrowly.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio --output ${icon} ${MORROWLY_LOGO}
    DEPENDS ${MORROWLY_LOGO}
    COMMENT "Drawing the ${size} px icon")
  list(APPEND MORROWLY_ICONS ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(morrowly_icons ALL DEPENDS ${MORROWLY_ICONS})

install(FILES ${MORROWLY_LOGO} DESTINATION share/icons/hicolor/scalable/apps RENAME morrowly.svg)
install(FILES ${MORROWLY_LINUX_DIR}/${MORROWLY_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${MORROWLY_LINUX_DIR}/${MORROWLY_APP_ID}.metainfo.xml DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morrowly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Morrowly developers")
set(CPACK_PACKAGE_CONTACT "The Morrowly developers <maintainers@morrowly.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Day planner for a day in segments")
set(CPACK_PACKAGE_DESCRIPTION
    "Morrowly plans the day as segments such as Morning, Work and Late Night:\ntasks in one typed line, a calendar, a focus timer with sounds. It works offline.")
# The build keeps its debug information; the package does not need it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries the executable links; the web view plays the sounds
# through GStreamer, whose plugins it loads at run time, so those are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, gstreamer1.0-alsa")
include(CPack)
