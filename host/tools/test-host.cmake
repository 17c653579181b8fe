# The test flavour of the program: the same host, with loopback origins for the HTTP client's
# scope and the update feed, a test update key and a test CA, so that the HTTP client and the
# updater are tested against servers on this machine. It is never shipped. Included from
# host/CMakeLists.txt, which makes the flavour (configuration and permission table) from the
# origins and key set here and builds vorna-invoice-testhost with it.

# Loopback ports (the origins are compiled in), below the system's range of ephemeral ports (32768
# and up) so no free-port server or outgoing connection of a test run can take them; the tests say
# so clearly when one is taken all the same. Each build tree has its own three, taken from its path:
# two checkouts tested at once on one machine would otherwise meet on the same ports, and one's
# update feed would answer the other's pages.
string(SHA256 _vorna_tree_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_vorna_tree_hash}" 0 6 _vorna_tree_hash)
math(EXPR _vorna_port "20000 + 3 * (0x${_vorna_tree_hash} % 4000)")
set(VORNA_TEST_ORIGIN_MAKER "https://127.0.0.1:${_vorna_port}")
math(EXPR _vorna_port "${_vorna_port} + 1")
set(VORNA_TEST_ORIGIN_SMS "https://127.0.0.1:${_vorna_port}")
math(EXPR _vorna_port "${_vorna_port} + 1")
set(VORNA_TEST_ORIGIN_MESSENGER "https://127.0.0.1:${_vorna_port}")
set(VORNA_TEST_FLAVOUR_DIR "${CMAKE_CURRENT_BINARY_DIR}/test-flavour")
set(VORNA_TEST_CA_FILE "${VORNA_TEST_FLAVOUR_DIR}/tls/ca.pem")

# The update signing key, made by our own tool (libsodium). Its public half is compiled into the
# test configuration, so it is made when the build tree is configured, once per build tree.
set(_vorna_test_keys "${VORNA_TEST_FLAVOUR_DIR}/keys")
if(NOT EXISTS "${_vorna_test_keys}/updater.pub.b64" OR NOT EXISTS "${_vorna_test_keys}/updater-secret.json")
  try_run(_vorna_key_run _vorna_key_compiled
    SOURCES "${CMAKE_CURRENT_LIST_DIR}/test-minisign-key.cpp"
    NO_CACHE
    LINK_LIBRARIES PkgConfig::SODIUM
    CXX_STANDARD 20
    COMPILE_OUTPUT_VARIABLE _vorna_key_compile_log
    RUN_OUTPUT_VARIABLE _vorna_key_run_log
    ARGS "${_vorna_test_keys}")
  if(NOT _vorna_key_compiled OR NOT _vorna_key_run EQUAL 0)
    message(FATAL_ERROR "the test update key could not be made:\n${_vorna_key_compile_log}\n${_vorna_key_run_log}")
  endif()
endif()
file(READ "${_vorna_test_keys}/updater.pub.b64" VORNA_TEST_PUBKEY)
string(STRIP "${VORNA_TEST_PUBKEY}" VORNA_TEST_PUBKEY)

# The TLS certificates: a test CA (compiled in as the extra CA file), the loopback server's
# certificate signed by it, and an untrusted one.
find_program(VORNA_OPENSSL_EXECUTABLE openssl REQUIRED)
set(_vorna_tls "${VORNA_TEST_FLAVOUR_DIR}/tls")
set(_vorna_tls_files "${_vorna_tls}/ca.pem" "${_vorna_tls}/server.pem" "${_vorna_tls}/server.key"
  "${_vorna_tls}/untrusted.pem" "${_vorna_tls}/untrusted.key")
add_custom_command(
  OUTPUT ${_vorna_tls_files}
  COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/test-tls-cert.sh" "${VORNA_OPENSSL_EXECUTABLE}" "${_vorna_tls}"
  DEPENDS "${CMAKE_CURRENT_LIST_DIR}/test-tls-cert.sh"
  COMMENT "Making the test flavour's TLS certificates"
  VERBATIM)
add_custom_target(vorna_test_tls DEPENDS ${_vorna_tls_files})

# What the tests read to reach the test flavour.
file(CONFIGURE OUTPUT "${VORNA_TEST_FLAVOUR_DIR}/test-flavour.json" CONTENT [[{
  "makerOrigin": "@VORNA_TEST_ORIGIN_MAKER@",
  "smsOrigin": "@VORNA_TEST_ORIGIN_SMS@",
  "messengerOrigin": "@VORNA_TEST_ORIGIN_MESSENGER@",
  "caFile": "@_vorna_tls@/ca.pem",
  "serverCert": "@_vorna_tls@/server.pem",
  "serverKey": "@_vorna_tls@/server.key",
  "untrustedCert": "@_vorna_tls@/untrusted.pem",
  "untrustedKey": "@_vorna_tls@/untrusted.key",
  "updaterSecret": "@_vorna_test_keys@/updater-secret.json"
}
]] @ONLY)
