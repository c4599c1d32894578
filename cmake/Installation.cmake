# Installation (cmake --install) and the Debian package (cpack -G DEB).
# zv and setup go to bin (setup as zv-setup), the star catalogue to
# share/zenithovar, with the desktop entry, the icons and the manual pages.

# The icon, drawn at build time by the program's own graphics code.
add_executable(icon_gen ${CMAKE_SOURCE_DIR}/tools/icon_gen.cpp)
target_link_libraries(icon_gen PRIVATE zv_platform)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_sizes 48 64 128 256)
set(icon_files ${icon_dir}/zenithovar.svg)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${icon_dir}/zenithovar-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
  COMMAND icon_gen ${icon_dir}
  DEPENDS icon_gen
  COMMENT "Drawing the icon")
add_custom_target(icons ALL DEPENDS ${icon_files})

install(TARGETS zv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS $<TARGET_FILE:setup> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME zv-setup)
install(FILES ${CMAKE_SOURCE_DIR}/data/STERNE.DAT DESTINATION ${CMAKE_INSTALL_DATADIR}/zenithovar)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/zenithovar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${icon_sizes})
  install(FILES ${icon_dir}/zenithovar-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zenithovar.png)
endforeach()
install(FILES ${icon_dir}/zenithovar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/docs/man/zv.1 ${CMAKE_SOURCE_DIR}/docs/man/zv-setup.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenithovar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Astronomieprogramm mit Planetarium, Datenblättern und Karten")
set(CPACK_PACKAGE_DESCRIPTION
    "Datenblätter von Sonne, Mond, Planeten und Sternen, Astronomischer Kalender, Planetarium, "
    "Stellung der Planeten, Grafik der Ekliptik und die Bahn der Jupitermonde, mit Druck und PCX-Bildern.")
set(CPACK_PACKAGE_CONTACT "ZENITHOVAR <zenithovar@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The run-time libraries the programs link, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
