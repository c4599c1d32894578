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
# Installed as a file, zv-setup is stripped here when the install strips
# (cmake --install --strip, and the Debian package).
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zv-setup\")
endif()")
install(FILES ${CMAKE_SOURCE_DIR}/data/STERNE.DAT DESTINATION ${CMAKE_INSTALL_DATADIR}/zenithovar)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/zenithovar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${icon_sizes})
  install(FILES ${icon_dir}/zenithovar-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zenithovar.png)
endforeach()
install(FILES ${icon_dir}/zenithovar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Who answers for the package (its Maintainer field and changelog): set it
# to the real name and address of whoever publishes the package.
set(ZV_PAKET_BETREUER "ZENITHOVAR-Entwickler <zenithovar@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package: Name <address>")
# Where the metainfo's pictures are published (they are made by the build).
set(ZV_BILDER_URL "https://zenithovar.invalid/bilder" CACHE STRING "Web address of the metainfo's pictures")

# The manual pages and the changelog, compressed as Debian wants them
# (gzip -n: no name or time stamp, so the same input gives the same file).
find_program(GZIP gzip REQUIRED)
set(doc_dir ${CMAKE_BINARY_DIR}/doc)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/changelog.in ${doc_dir}/changelog @ONLY)
set(compressed)
foreach(source ${CMAKE_SOURCE_DIR}/docs/man/zv.1 ${CMAKE_SOURCE_DIR}/docs/man/zv-setup.1 ${doc_dir}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${doc_dir}/${name}.gz
    COMMAND ${GZIP} -9nc ${source} > ${doc_dir}/${name}.gz
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  list(APPEND compressed ${doc_dir}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${doc_dir}/zv.1.gz ${doc_dir}/zv-setup.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc_dir}/changelog.gz ${CMAKE_SOURCE_DIR}/data/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The metainfo file and its pictures, taken by the program itself.
set(bild_dir ${CMAKE_BINARY_DIR}/metainfo)
set(bilder ${bild_dir}/zenithovar-hauptmenue.png ${bild_dir}/zenithovar-planetarium.png)
add_custom_command(
  OUTPUT ${bilder}
  COMMAND ${CMAKE_COMMAND} -DZV=$<TARGET_FILE:zv> -DSETUP=$<TARGET_FILE:setup>
          -DSTERNE=${CMAKE_SOURCE_DIR}/data/STERNE.DAT
          -DSCRIPT=${CMAKE_SOURCE_DIR}/data/metainfo/bildschirmfotos.txt -DOUT_DIR=${bild_dir}
          -P ${CMAKE_SOURCE_DIR}/cmake/bildschirmfotos.cmake
  DEPENDS zv setup ${CMAKE_SOURCE_DIR}/data/metainfo/bildschirmfotos.txt ${CMAKE_SOURCE_DIR}/cmake/bildschirmfotos.cmake
  COMMENT "Taking the metainfo's pictures")
add_custom_target(metainfo_pictures ALL DEPENDS ${bilder})
configure_file(${CMAKE_SOURCE_DIR}/data/metainfo/zenithovar.metainfo.xml.in
               ${bild_dir}/invalid.zenithovar.zv.metainfo.xml @ONLY)
install(FILES ${bild_dir}/invalid.zenithovar.zv.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${bilder} DESTINATION ${CMAKE_INSTALL_DATADIR}/zenithovar)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenithovar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Astronomieprogramm mit Planetarium, Datenblättern und Karten")
# One sentence, broken into lines of Debian's width.
set(CPACK_PACKAGE_DESCRIPTION
    "Datenblätter von Sonne, Mond, Planeten und Sternen, Astronomischer Kalender,\n\
Planetarium, Stellung der Planeten, Grafik der Ekliptik und die Bahn der\n\
Jupitermonde, mit Druck und PCX-Bildern.")
set(CPACK_PACKAGE_CONTACT "${ZV_PAKET_BETREUER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The run-time libraries the programs link, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
