# Installation and the Debian package (included at the end of the top-level
# CMakeLists.txt, after the targets).
#
#   bin/zonewright, bin/zonewright-cli
#   share/zonewright/header.txt, share/zonewright/Readme&help.txt (Russian),
#   share/zonewright/Readme&help.en.txt (English)
#       (the programs look beside themselves first, then in ../share/zonewright)
#   share/applications/org.zonewright.Zonewright.desktop
#   share/mime/packages/org.zonewright.Zonewright.xml
#   share/icons/hicolor/{16x16..256x256,scalable}/{apps,mimetypes}/...
#   share/man/man1/zonewright.1.gz, share/man/man1/zonewright-cli.1.gz
#   share/doc/zonewright/copyright, share/doc/zonewright/changelog.gz
#   share/metainfo/org.zonewright.Zonewright.metainfo.xml
# and registers the test that runs the installed programs.
include(GNUInstallDirs)

set(ZW_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/zonewright)
set(ZW_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS zonewright zonewright-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/header.txt "resources/Readme&help.txt" "resources/Readme&help.en.txt" DESTINATION ${ZW_DATA_INSTALL_DIR})
install(FILES packaging/org.zonewright.Zonewright.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.zonewright.Zonewright.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES packaging/org.zonewright.Zonewright.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog gzipped, as Debian ships documentation.
configure_file(packaging/debian/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(ZW_GZIPPED)
foreach(file packaging/zonewright.1 packaging/zonewright-cli.1 ${CMAKE_BINARY_DIR}/packaging/changelog)
  get_filename_component(source ${file} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
  get_filename_component(name ${file} NAME)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${gz} -P ${CMAKE_SOURCE_DIR}/packaging/Gzip.cmake
    DEPENDS ${source} ${CMAKE_SOURCE_DIR}/packaging/Gzip.cmake VERBATIM)
  list(APPEND ZW_GZIPPED ${gz})
endforeach()
add_custom_target(zw_gzipped_docs ALL DEPENDS ${ZW_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/zonewright.1.gz ${CMAKE_BINARY_DIR}/packaging/zonewright-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/debian/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zonewright)

# A stripped installation (the package's) keeps no compiler notes.
find_program(ZW_OBJCOPY NAMES objcopy ${CMAKE_OBJCOPY})
if(ZW_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program zonewright zonewright-cli)
        execute_process(COMMAND \"${ZW_OBJCOPY}\" --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\" RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
          message(FATAL_ERROR \"objcopy \${program}: \${result}\")
        endif()
      endforeach()
    endif()")
endif()

# The program's icon (apps) and the project file's icon (mimetypes).
foreach(icon apps/zonewright mimetypes/application-x-zonewright-project)
  get_filename_component(context ${icon} DIRECTORY)
  get_filename_component(name ${icon} NAME)
  foreach(size ${ZW_ICON_SIZES})
    install(FILES resources/icons/${name}-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/${context}
      RENAME ${name}.png)
  endforeach()
  install(FILES resources/icons/${name}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${context})
endforeach()

# cpack -G DEB in the build folder. The package's prefix is /usr.
set(CPACK_PACKAGE_NAME zonewright)
set(CPACK_PACKAGE_VENDOR "Zonewright")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of templates for HMM3 random maps")
set(CPACK_PACKAGE_DESCRIPTION "Zonewright draws a template of the HMM3 random map generator as a graph of
zones and connections on a grid, edits every property in dialogs, keeps the
work in .tpz project files, compiles templates into the game's table rmg.txt
and imports any template of such a table back. The command-line tool
zonewright-cli checks, lists, compiles, imports, lints and renders templates.")
set(CPACK_PACKAGE_CONTACT "Zonewright developers <zonewright@example.org>" CACHE STRING
  "Maintainer of the Debian package")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the programs themselves. The help file's opener
# and Qt's own dialog texts in Russian are not linked and the program works
# without them, so they are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The installed programs, run from a staging folder (DESTDIR).
add_test(NAME installed_programs
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/installed.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
