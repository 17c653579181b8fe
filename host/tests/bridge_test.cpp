/*
 * Drives the bridge in process, with the services registered and no window or page involved. The
 * fixture builds the environment and the bridge, and its call helper turns a command, body, window
 * name and local flag into a Request for invoke. The tests then look at the Reply: ok tells
 * success from failure, and body is JSON text in both cases, so plain strings are compared with
 * their quotes.
 */
#include "bridge/bridge.h"

#include <gtest/gtest.h>

#include "app/host_env.h"
#include "app/own_commands.h"
#include "app/services.h"
#include "events/event_hub.h"
#include "runtime/async_runtime.h"

namespace vorna {
namespace {

// Members are built in the order they are declared and destroyed in reverse. The environment is
// made from the hub and the runtime, and the bridge from the environment, so this order must stay.
struct BridgeFixture : ::testing::Test {
  events::EventHub hub;
  runtime::AsyncRuntime runtime;
  HostEnv env{config::app_config(), HostPaths{}, hub, runtime};
  bridge::Bridge bridge{env};

  void SetUp() override {
    register_services(bridge, env, Options{});
    bridge.set_own_commands(own_commands());
  }

  // The defaults describe a call the bridge accepts, from the local page in the main window, so a
  // test spells out only what it changes.
  bridge::Reply call(std::string command, std::string body = "{}", std::string window = "main",
                     bool local = true) {
    bridge::Request r;
    r.command = std::move(command);
    r.body = std::move(body);
    r.window = std::move(window);
    r.local = local;
    return bridge.invoke(r);
  }
};

TEST_F(BridgeFixture, RegistersTheNineServicesInOrderThenTheBuiltIns) {
  auto names = bridge.service_names();
  // Compares the first nine names, in order; whatever is registered after them is left open.
  std::vector<std::string_view> first(names.begin(), names.begin() + 9);
  EXPECT_EQ(first, (std::vector<std::string_view>{"single-instance", "sql", "http", "updater",
                                                  "process", "dialog", "fs", "store", "opener"}));
}

TEST_F(BridgeFixture, AnswersTheVersion) {
  auto reply = call("plugin:app|version");
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.body, "\"2.3.9\"");
}

TEST_F(BridgeFixture, GreetPassesTheCheckAndNamesAMissingArgument) {
  auto ok = call("greet", R"({"name":"Sara"})");
  EXPECT_TRUE(ok.ok);
  EXPECT_NE(ok.body.find("Sara"), std::string::npos);
  auto missing = call("greet", "{}");
  EXPECT_FALSE(missing.ok);
  // The error has to name both the argument and the command, so that a page's author can find the
  // bad call.
  EXPECT_NE(missing.body.find("`name`"), std::string::npos);
  EXPECT_NE(missing.body.find("greet"), std::string::npos);
}

TEST_F(BridgeFixture, AnswersTheSmsOriginOfThisBuild) {
  auto reply = call("sms_origin");
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.body, bridge::Json(std::string(config::app_config().sms_origin)).dump());
  // rfind from position 0 can match only at the start, which makes this a prefix test; the opening
  // quote belongs to the JSON string.
  EXPECT_EQ(reply.body.rfind("\"https://", 0), 0u);
}

TEST_F(BridgeFixture, RefusesWithTheStatedTexts) {
  struct Case {
    std::string command, window;
    bool local;
    std::string text;
  };
  // plugin:app|version succeeds from the main local window in an earlier test, so the two rows for
  // it show that a different window or a non-local sender is enough for refusal. An unknown plugin
  // command gets the ACL text, while an unknown name without a plugin prefix gets "not found".
  const Case cases[] = {
      {"plugin:dialog|confirm", "main", true,
       "\"Command plugin:dialog|confirm not allowed by ACL\""},
      {"plugin:nosuch|thing", "main", true, "\"Command plugin:nosuch|thing not allowed by ACL\""},
      {"plugin:window|close", "main", true, "\"Command plugin:window|close not allowed by ACL\""},
      {"plugin:app|version", "other", true, "\"Command plugin:app|version not allowed by ACL\""},
      {"plugin:app|version", "main", false, "\"Command plugin:app|version not allowed by ACL\""},
      {"nosuch", "main", true, "\"Command nosuch not found\""},
  };
  for (const auto& c : cases) {
    auto reply = call(c.command, "{}", c.window, c.local);
    EXPECT_FALSE(reply.ok) << c.command;
    EXPECT_EQ(reply.body, c.text) << c.command;
  }
}

TEST_F(BridgeFixture, ABodyThatIsNotJsonIsAClearError) {
  auto reply = call("plugin:event|emit", "{not json");
  EXPECT_FALSE(reply.ok);
  EXPECT_NE(reply.body.find("invalid request body"), std::string::npos);
}

}  // namespace
}  // namespace vorna
