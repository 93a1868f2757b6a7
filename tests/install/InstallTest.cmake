# Installs the build into a temporary prefix and checks that the installed game runs from another
# folder on its installed assets, and that its desktop entry and metainfo validate.
#   cmake -DBUILD_DIR=... -DAPP_ID=... -DICON_SIZES=... -P InstallTest.cmake
set(temp_root "$ENV{TMPDIR}")
if(NOT temp_root)
  set(temp_root /tmp)
endif()
string(RANDOM LENGTH 10 suffix)
set(root ${temp_root}/mosaic-install-${suffix})
set(prefix ${root}/prefix)

function(fail message)
  file(REMOVE_RECURSE ${root})
  message(FATAL_ERROR "${message}")
endfunction()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY ${root}/elsewhere)
  if(NOT code EQUAL 0)
    list(JOIN ARGN " " command)
    fail("${command} failed (${code}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${root}/elsewhere ${root}/data)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(expected games/mosaic-cubes share/mosaic-cubes/resources/GameSettings.json
    share/mosaic-cubes/resources/CubeSets/QueueEmissionCubes.json share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml share/man/man6/mosaic-cubes.6.gz
    share/doc/mosaic-cubes/copyright share/doc/mosaic-cubes/changelog.gz)
foreach(size ${ICON_SIZES})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/mosaic-cubes.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${prefix}/${file})
    fail("not installed: ${file}")
  endif()
endforeach()

run(${prefix}/games/mosaic-cubes --headless --seconds 1 --data-dir ${root}/data --report -)
string(JSON frames ERROR_VARIABLE json_error GET "${out}" frames)
if(json_error)
  fail("the report is not the JSON expected: ${json_error}\n${out}")
endif()
string(JSON resources GET "${out}" resources)
if(NOT frames EQUAL 60 OR NOT resources STREQUAL "${prefix}/share/mosaic-cubes/resources")
  fail("the installed game ran ${frames} frames on the assets in ${resources}")
endif()
if(NOT EXISTS ${root}/data/prefs.json)
  fail("the installed game kept no preferences in its data folder")
endif()

run(desktop-file-validate ${prefix}/share/applications/${APP_ID}.desktop)
run(appstreamcli validate --no-net ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)

# The .deb itself, when lintian is here to judge it: no error and no warning.
find_program(LINTIAN lintian)
if(LINTIAN)
  run(cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${root}/deb)
  file(GLOB debs ${root}/deb/*.deb)
  run(${LINTIAN} --fail-on error,warning ${debs})
endif()
file(REMOVE_RECURSE ${root})
