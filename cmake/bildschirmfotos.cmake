# Takes the metainfo file's pictures with the program itself: a headless
# session in a fresh directory with the star catalogue and the default
# ZV4.INI, driven by SCRIPT; the snapshots hauptmenue and planetarium are
# copied to OUT_DIR as zenithovar-hauptmenue.png and zenithovar-planetarium.png.
#   cmake -DZV=... -DSETUP=... -DSTERNE=... -DSCRIPT=... -DOUT_DIR=... -P bildschirmfotos.cmake
set(work ${OUT_DIR}/sitzung)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(COPY ${STERNE} DESTINATION ${work})
execute_process(COMMAND ${SETUP} --vorgaben WORKING_DIRECTORY ${work} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "setup --vorgaben: ${status}")
endif()
execute_process(COMMAND ${ZV} --headless --no-mouse --script ${SCRIPT} --snapshot-dir ${work}/abzug
                        --clock 2000-01-01T21:00
                WORKING_DIRECTORY ${work} RESULT_VARIABLE status)
if(NOT status EQUAL 3)
  message(FATAL_ERROR "zv --headless: status ${status}")
endif()
foreach(bild hauptmenue planetarium)
  file(COPY_FILE ${work}/abzug/${bild}.png ${OUT_DIR}/zenithovar-${bild}.png)
endforeach()
file(REMOVE_RECURSE ${work})
