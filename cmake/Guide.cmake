# The user's guide, the README with its pictures, which Help shows when the
# web page cannot be reached: copied into bin/guide beside the programs in the
# build tree, and installed under share/tavlo-desktop/guide.
include(GNUInstallDirs)
file(GLOB TAVLO_GUIDE_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png)
set(TAVLO_GUIDE_OUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/guide)
set(TAVLO_GUIDE_COPIES)
foreach(source ${PROJECT_SOURCE_DIR}/README.md ${TAVLO_GUIDE_PICTURES})
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
  get_filename_component(folder ${name} DIRECTORY)
  add_custom_command(
    OUTPUT ${TAVLO_GUIDE_OUT}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVLO_GUIDE_OUT}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${TAVLO_GUIDE_OUT}/${name}
    DEPENDS ${source}
    COMMENT "Copying guide/${name}"
    VERBATIM)
  list(APPEND TAVLO_GUIDE_COPIES ${TAVLO_GUIDE_OUT}/${name})
  install(FILES ${source} DESTINATION ${CMAKE_INSTALL_DATADIR}/tavlo-desktop/guide/${folder})
endforeach()
add_custom_target(tavlo_guide ALL DEPENDS ${TAVLO_GUIDE_COPIES})
add_dependencies(tavlo_ui tavlo_guide)
