# The emscripten build (tools/web.sh): zv and setup as pages for the browser,
# waiting through Asyncify, their files in the browser's IndexedDB; and zv
# and setup for node with the headless backend, on the real files of the
# current directory. The pages go to ZV_WEB_DIR, the node programs to
# ZV_WEB_DIR/node.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZV_WEB_DIR ${CMAKE_BINARY_DIR}/web CACHE PATH "Folder of the static files of the pages")

# Exceptions are on: the fault screens catch them.
add_compile_options(-fexceptions -msimd128 -mbulk-memory)
add_link_options(-fexceptions -mbulk-memory -sPRINTF_LONG_DOUBLE=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  "-sEXPORTED_FUNCTIONS=[_main,_raise]" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/fault.js")

add_subdirectory(src)

set(web ${CMAKE_SOURCE_DIR}/web)
set(page_options
  -sENVIRONMENT=web -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  "-sASYNCIFY_IMPORTS=[zv_browser_sleep]"
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[ccall,FS,UTF8ToString]"
  "SHELL:--js-library ${web}/library_browser.js"
  "SHELL:--pre-js ${web}/pre.js"
  "--preload-file=${CMAKE_SOURCE_DIR}/data/STERNE.DAT@/zv/share/zenithovar/STERNE.DAT")
set(node_options -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 "-sEXPORTED_RUNTIME_METHODS=[ccall]"
  "SHELL:--js-library ${web}/library_browser.js")

foreach(program zv setup)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZV_WEB_DIR} SUFFIX .js
    LINK_DEPENDS "${web}/library_browser.js;${web}/pre.js;${web}/fault.js")
  target_link_options(${program} PRIVATE ${page_options})
  get_target_property(main ${program} SOURCES)
  get_target_property(libraries ${program} LINK_LIBRARIES)
  add_executable(${program}_node ${CMAKE_SOURCE_DIR}/src/${main})
  target_link_libraries(${program}_node PRIVATE ${libraries})
  target_link_options(${program}_node PRIVATE ${node_options})
  set_target_properties(${program}_node PROPERTIES OUTPUT_NAME ${program} SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${ZV_WEB_DIR}/node LINK_DEPENDS "${web}/library_browser.js;${web}/fault.js")
endforeach()

# The pages and their script.
foreach(file index.html setup.html zv_page.js zv_page.css printer_raster.js)
  configure_file(${web}/${file} ${ZV_WEB_DIR}/${file} COPYONLY)
endforeach()
