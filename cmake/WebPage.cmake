# The page: our own index.html beside the game's .js and .wasm and the preloaded files (the data
# assets and the UI font) in build-web/page/.
set(MOSAIC_WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/../page)
set(web_root /mosaic-cubes)  # where the data assets sit in the page's file system
set(font_dir /usr/share/fonts/truetype/dejavu)
target_compile_definitions(mosaic-cubes PRIVATE MOSAIC_SOURCE_DIR="${web_root}" MOSAIC_INSTALLED_RESOURCES="resources")
set_target_properties(mosaic-cubes PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${MOSAIC_WEB_PAGE_DIR})
target_link_options(mosaic-cubes PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString] -sEXPORTED_FUNCTIONS=[_main,_mosaic_report_json,_mosaic_screen_point]
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/engine/platform/web/storage.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/resources@${web_root}/assets/resources"
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
file(GLOB_RECURSE web_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/resources/*
     ${CMAKE_SOURCE_DIR}/engine/platform/web/*.js)
set_property(TARGET mosaic-cubes APPEND PROPERTY LINK_DEPENDS ${web_inputs})

# The page itself and its script are copied as they are.
foreach(file index.html page.js)
  configure_file(${CMAKE_SOURCE_DIR}/web/page/${file} ${MOSAIC_WEB_PAGE_DIR}/${file} COPYONLY)
endforeach()
