# Installs BUILD_DIR into PREFIX and checks that every file is there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(expected
  bin/zv bin/zv-setup share/zenithovar/STERNE.DAT share/applications/zenithovar.desktop
  share/icons/hicolor/48x48/apps/zenithovar.png share/icons/hicolor/64x64/apps/zenithovar.png
  share/icons/hicolor/128x128/apps/zenithovar.png share/icons/hicolor/256x256/apps/zenithovar.png
  share/icons/hicolor/scalable/apps/zenithovar.svg share/man/man1/zv.1.gz share/man/man1/zv-setup.1.gz
  share/doc/zenithovar/changelog.gz share/doc/zenithovar/copyright
  share/metainfo/invalid.zenithovar.zv.metainfo.xml
  share/zenithovar/zenithovar-hauptmenue.png share/zenithovar/zenithovar-planetarium.png)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed:\n${installed}\nexpected:\n${expected}")
endif()
# The installed zv finds its data and answers with its version.
execute_process(COMMAND ${PREFIX}/bin/zv --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version MATCHES "^zv [0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "zv --version: ${status} ${version}")
endif()
