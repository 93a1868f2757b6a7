# Installing the game (`cmake --install`) and packaging it as a .deb (the `package` target).
include(GNUInstallDirs)

set(MOSAIC_APP_ID org.mosaiccubes.MosaicCubes)
set(MOSAIC_DATA_DIR ${CMAKE_INSTALL_DATADIR}/mosaic-cubes)
set(MOSAIC_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/mosaic-cubes)
# A game goes to games/, as Debian's policy has it.
set(MOSAIC_BIN_DIR games)

# LICENSE names the licence on its first line; the metainfo and the copyright file take it from there.
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE license_line LIMIT_COUNT 1 REGEX "^SPDX-License-Identifier: ")
string(REGEX REPLACE "^SPDX-License-Identifier: +" "" MOSAIC_LICENSE "${license_line}")
if(NOT MOSAIC_LICENSE)
  message(FATAL_ERROR "LICENSE must start with a line 'SPDX-License-Identifier: <id>'")
endif()
file(READ ${CMAKE_SOURCE_DIR}/LICENSE license_text)
string(REGEX REPLACE "^[^\n]*\n\n" "" license_text "${license_text}")  # the identifier line
string(REGEX REPLACE "\n$" "" license_text "${license_text}")
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")    # blank lines are " ." in copyright
string(REPLACE "\n" "\n " license_text "${license_text}")
set(MOSAIC_LICENSE_TEXT " ${license_text}")
configure_file(packaging/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)

# The installed binary finds its data assets relative to its own folder, wherever the prefix is.
file(RELATIVE_PATH installed_resources /${MOSAIC_BIN_DIR} /${MOSAIC_DATA_DIR}/resources)
target_compile_definitions(mosaic-cubes PRIVATE MOSAIC_INSTALLED_RESOURCES="${installed_resources}")

# The icon is painted by our own code in the colours of its cube preset, at the usual sizes.
add_executable(paint-icon packaging/icon/PaintIcon.cpp)
target_compile_options(paint-icon PRIVATE ${MOSAIC_WARNINGS})
target_link_libraries(paint-icon PRIVATE game_cubes nlohmann_json::nlohmann_json)
set(icon_sizes 16 24 32 48 64 128 256 512)
set(icons_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${icons_dir}/${size}x${size}/apps/mosaic-cubes.png)
endforeach()
set(presets ${CMAKE_SOURCE_DIR}/assets/resources/CubePresets.json)
add_custom_command(OUTPUT ${icon_files}
                   COMMAND paint-icon ${presets} ${icons_dir} ${icon_sizes}
                   DEPENDS paint-icon ${presets} VERBATIM)

# The man page is the game's own --help, with the sections help2man cannot know.
find_program(HELP2MAN help2man REQUIRED)
set(man_page ${CMAKE_BINARY_DIR}/mosaic-cubes.6)
set(man_include ${CMAKE_SOURCE_DIR}/packaging/mosaic-cubes.h2m)
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${changelog}
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_command(OUTPUT ${man_page}.gz
                   COMMAND ${HELP2MAN} --no-info --section 6 --name "a 3D puzzle of merging numbered cubes"
                           --include ${man_include} --output ${man_page} $<TARGET_FILE:mosaic-cubes>
                   COMMAND gzip -9nf ${man_page}
                   DEPENDS mosaic-cubes ${man_include} VERBATIM)

configure_file(packaging/${MOSAIC_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${MOSAIC_APP_ID}.metainfo.xml @ONLY)
add_custom_target(desktop-files ALL DEPENDS ${icon_files} ${man_page}.gz ${changelog})

install(TARGETS mosaic-cubes RUNTIME DESTINATION ${MOSAIC_BIN_DIR})
install(DIRECTORY assets/resources DESTINATION ${MOSAIC_DATA_DIR})
install(FILES packaging/${MOSAIC_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${MOSAIC_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icons_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/copyright ${changelog} DESTINATION ${MOSAIC_DOC_DIR})

# An install into a fresh prefix must run from anywhere and carry valid desktop metadata.
add_test(NAME install.IntoTemporaryPrefix
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DAPP_ID=${MOSAIC_APP_ID}
                 "-DICON_SIZES=${icon_sizes}" -P ${CMAKE_SOURCE_DIR}/tests/install/InstallTest.cmake)
set_tests_properties(install.IntoTemporaryPrefix PROPERTIES TIMEOUT 1200)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mosaic-cubes)
set(CPACK_PACKAGE_VENDOR "The Mosaic Cubes developers")
set(CPACK_PACKAGE_CONTACT "The Mosaic Cubes developers <developers@mosaiccubes.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D puzzle of merging numbered cubes")
set(CPACK_PACKAGE_DESCRIPTION "Drag numbered cubes over a physics board so that equal cubes merge into
the next number. Merges score, raise a coin multiplier and drop coins into a
chest; big record cubes open a reward window; earned pieces fill mosaic
pictures.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://mosaiccubes.org/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The linked libraries are found by dpkg-shlibdeps; the font is read from its Debian path at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
