# Tests of the page table and page serving. Included from host/tests/CMakeLists.txt; needs
# GTest::gtest_main, the vorna_pages library and vorna_add_page_table().

include(GoogleTest)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VORNA_PAGES_TEST_SODIUM REQUIRED IMPORTED_TARGET libsodium)

set(_pages_fixtures "${CMAKE_CURRENT_LIST_DIR}/fixtures/pages")
file(GLOB_RECURSE _pages_site_files CONFIGURE_DEPENDS "${_pages_fixtures}/site/*")
file(GLOB_RECURSE _pages_damaged_files CONFIGURE_DEPENDS "${_pages_fixtures}/damaged/*")

# Tables generated from the fixture folders, the same way as the real one.
add_library(vorna_pages_fixture_tables STATIC)
vorna_add_page_table(vorna_pages_fixture_tables vorna::pages::testing::fixture_site
  "${_pages_fixtures}/site" ${_pages_site_files})
vorna_add_page_table(vorna_pages_fixture_tables vorna::pages::testing::fixture_without_index
  "${_pages_fixtures}/damaged" ${_pages_damaged_files})

add_executable(pages_test "${CMAKE_CURRENT_LIST_DIR}/pages_test.cpp")
target_compile_definitions(pages_test PRIVATE
  VORNA_PAGES_FIXTURE_DIR="${_pages_fixtures}/site")
target_link_libraries(pages_test PRIVATE
  vorna_pages_fixture_tables vorna_pages PkgConfig::VORNA_PAGES_TEST_SODIUM GTest::gtest_main)
gtest_discover_tests(pages_test)

# The generator's HTML scanner and perfect hash, in Node's own test runner.
add_test(NAME pagetable_tools
  COMMAND "${VORNA_NODE_EXECUTABLE}" --test
    "${CMAKE_CURRENT_LIST_DIR}/../tools/pagetable-html.test.mjs"
    "${CMAKE_CURRENT_LIST_DIR}/../tools/phf.test.mjs")

# Fuzzing needs libFuzzer, which only clang provides. The library's sources are compiled into the
# fuzzer itself so that they get its coverage instrumentation.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  get_target_property(_pages_sources vorna_pages SOURCES)
  get_target_property(_pages_source_dir vorna_pages SOURCE_DIR)
  list(TRANSFORM _pages_sources PREPEND "${_pages_source_dir}/")
  add_executable(fuzz_page_resolve "${CMAKE_CURRENT_LIST_DIR}/fuzz/fuzz_page_resolve.cpp"
    ${_pages_sources} "${_pages_source_dir}/../util/percent.cpp")
  target_include_directories(fuzz_page_resolve PRIVATE "${_pages_source_dir}/..")
  target_compile_options(fuzz_page_resolve PRIVATE -fsanitize=fuzzer,address)
  target_link_options(fuzz_page_resolve PRIVATE -fsanitize=fuzzer,address)
  target_link_libraries(fuzz_page_resolve PRIVATE vorna_pages_fixture_tables
    PkgConfig::VORNA_BROTLIDEC)
  # A short, fixed number of runs: catches a crash on every test run; longer fuzzing is by hand.
  add_test(NAME fuzz_page_resolve_smoke COMMAND fuzz_page_resolve -runs=20000 -seed=1)
endif()
