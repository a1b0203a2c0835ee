# One interface target carries the language level, the warnings and the Qt
# defines for every target of the project.
add_library(tavlo_common INTERFACE)
target_compile_features(tavlo_common INTERFACE cxx_std_20)
target_compile_options(tavlo_common INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(tavlo_common INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_ASCII
  QT_USE_QSTRINGBUILDER
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_KEYWORDS
  TAVLO_VERSION="${PROJECT_VERSION}")

# The core must stay free of widgets and GUI: fail the configure step when a
# core target links one of them.
function(tavlo_forbid_gui target)
  get_target_property(_libs ${target} LINK_LIBRARIES)
  foreach(_lib IN LISTS _libs)
    if(_lib MATCHES "Qt6::(Gui|Widgets|WebEngine)")
      message(FATAL_ERROR "${target} is core code and must not link ${_lib}")
    endif()
  endforeach()
endfunction()
