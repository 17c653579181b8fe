# Tests of the permission table and the command scopes. Included from host/tests/CMakeLists.txt
# after find_package(GTest); needs the vorna_acl target (host/src/acl).

include(GoogleTest)

add_executable(acl_test "${CMAKE_CURRENT_LIST_DIR}/acl_test.cpp")
# The shipped table: the check and scopes as the shipped program has them.
target_link_libraries(acl_test PRIVATE vorna_acl vorna_config_permissions GTest::gtest_main)
# The HTTP scope is built from these build settings; the test checks against the same values.
target_compile_definitions(acl_test PRIVATE
  VORNA_TEST_ORIGIN_MESSENGER="${VORNA_MESSENGER_ORIGIN}"
  VORNA_TEST_ORIGIN_MAKER="${VORNA_MAKER_ORIGIN}"
  VORNA_TEST_ORIGIN_SMS="${VORNA_SMS_ORIGIN}")
gtest_discover_tests(acl_test)

# libFuzzer target for the URL and path matchers (clang only). Run it by hand for longer:
#   fuzz_scope -max_total_time=60 CORPUS_DIR
if(TARGET vorna_acl_fuzzing)
  add_executable(fuzz_scope "${CMAKE_CURRENT_LIST_DIR}/fuzz/fuzz_scope.cpp")
  target_link_libraries(fuzz_scope PRIVATE vorna_acl_fuzzing)
  target_compile_options(fuzz_scope PRIVATE -fsanitize=fuzzer,address -g)
  target_link_options(fuzz_scope PRIVATE -fsanitize=fuzzer,address)
  target_compile_definitions(fuzz_scope PRIVATE
    VORNA_TEST_ORIGIN_MESSENGER="${VORNA_MESSENGER_ORIGIN}"
    VORNA_TEST_ORIGIN_MAKER="${VORNA_MAKER_ORIGIN}"
    VORNA_TEST_ORIGIN_SMS="${VORNA_SMS_ORIGIN}")
  # A short, seeded run so that a crash or a broken property shows up in ctest.
  add_test(NAME acl_fuzz_scope_smoke COMMAND fuzz_scope -seed=1 -runs=50000 -max_len=256)
endif()
