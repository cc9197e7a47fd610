include_guard(GLOBAL)
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

add_library(quelvar_qtest_support STATIC ${CMAKE_CURRENT_LIST_DIR}/TestSupport.cpp)
target_link_libraries(quelvar_qtest_support PUBLIC Qt6::Widgets Qt6::Test quelvar_app)

# quelvar_qt_test(NAME SOURCES... LIBS libs...): a Qt Test binary that drives
# real windows on the offscreen platform.
function(quelvar_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} quelvar_qtest_support)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 120 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
