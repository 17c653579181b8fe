# The desktop window's request handling, checked without a display. The window itself is checked
# on a virtual display by window.test.ts (vitest.e2e.config.ts).
add_executable(desktop_window_test ${CMAKE_CURRENT_LIST_DIR}/window_requests_test.cpp)
target_link_libraries(desktop_window_test PRIVATE vorna_platform_gtk vorna_core vorna_config
  vorna_embedded_pages GTest::gtest_main)
gtest_discover_tests(desktop_window_test DISCOVERY_TIMEOUT 30)

# A bare web-view window: the yardstick of the desktop start-up benchmark (bench/desktop.bench.ts).
add_executable(vorna-bare-window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(vorna-bare-window PRIVATE PkgConfig::GTK)
