# Precompiled headers: Qt's headers for the targets built on the form layer,
# GoogleTest's for the tests. Each target compiles its own header once.
option(KV_PRECOMPILED_HEADERS "Precompile the Qt and GoogleTest headers" ON)

set(KV_PCH_QT <QApplication> <QColor> <QFont> <QImage> <QObject> <QPainter> <QString> <QTimer> <QWidget>)
set(KV_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)
set(KV_PCH_STD <algorithm> <array> <cstdint> <filesystem> <memory> <string> <string_view> <vector>)

# kv_precompile(target [QT] [TEST]): the standard headers, and Qt's or
# GoogleTest's, precompiled for a compiled target; other targets are skipped.
function(kv_precompile target)
  cmake_parse_arguments(P "QT;TEST" "" "" ${ARGN})
  if(NOT KV_PRECOMPILED_HEADERS OR NOT TARGET ${target})
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  set(headers ${KV_PCH_STD})
  if(P_QT)
    list(APPEND headers ${KV_PCH_QT})
  endif()
  if(P_TEST)
    list(APPEND headers ${KV_PCH_TEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
