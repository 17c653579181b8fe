/*
 * Answers the updater's commands. check fetches the feed, compares its version with the running
 * one and files the package's address and signature under a new rid; download_and_install takes
 * that rid, checks the signer, streams the package into a staged file and a verifier together, and
 * installs it once the verifier accepts. mutex_ guards the offers and the rid counter, while
 * install_mutex_ lets one installation run at a time. Progress goes out as events on the caller's
 * channel.
 */
#include "services/updater/updater_service.h"

#include "app/host_env.h"
#include "events/event_hub.h"
#include "services/updater/feed.h"
#include "services/updater/https_get.h"
#include "services/updater/minisign.h"
#include "services/updater/semver.h"
#include "services/updater/staged_program.h"

namespace vorna::services {

using bridge::Args;
using bridge::CommandError;
using bridge::Json;
using bridge::Reply;
using namespace updater;

namespace {

constexpr std::size_t kMaxFeedBytes = 4 * 1024 * 1024;

bool success(long status) { return status >= 200 && status < 300; }

std::string user_agent(const config::AppConfig& config) {
  return std::string(config.identity.product_name) + "/" + std::string(config.identity.version);
}

// An absent text becomes a JSON null, so the key still appears in the answer.
Json optional_json(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

}  // namespace

UpdaterService::UpdaterService(HostEnv& env) : env_(env) {}

Reply UpdaterService::call(std::string_view command, const bridge::Call& call) {
  if (command == "check") return check();
  if (command == "download_and_install") return download_and_install(call.args);
  // Named apart from unknown commands so that the caller learns which command to use instead.
  if (command == "download" || command == "install")
    return Reply::error("plugin:updater|" + std::string(command) +
                        " is not supported: use plugin:updater|download_and_install");
  return Reply::error("Command plugin:updater|" + std::string(command) + " not found");
}

Reply UpdaterService::check() {
  const config::AppConfig& config = env_.config;
  std::string body;
  // on_start refuses 204 as well as failures, so no body is collected for either. https_get does
  // not treat that as an error and still answers the status, which the tests below have to sort
  // out.
  const long status = https_get(
      GetRequest{std::string(config.updater.endpoint), "application/json", user_agent(config),
                 std::string(config.updater.extra_ca_file)},
      GetHandlers{
          .on_start = [](long s, std::optional<std::uint64_t>) { return success(s) && s != 204; },
          .on_piece =
              [&body](std::string_view piece) {
                // Tested before appending, so the body does not grow past the limit; exactly 4 MiB
                // still passes. The exception ends the transfer and comes back out of https_get.
                if (body.size() + piece.size() > kMaxFeedBytes)
                  throw CommandError("the update feed is larger than 4 MiB");
                body.append(piece);
              },
      });
  // No content: there is no update, which is not an error.
  if (status == 204) return Reply::null();
  if (!success(status))
    throw CommandError("the update feed answered with status " + std::to_string(status));

  Release release = parse_feed(body);
  auto current = parse_version(config.identity.version);
  if (!current) throw CommandError("the program's own version is not a semantic version");
  // An equal version is no update: a running 1.2.0 is offered neither 1.2.0 nor 1.1.9, nor 1.2.0
  // with other build metadata, but a running 1.2.0-rc.1 is offered 1.2.0.
  if (compare(release.version, *current) <= 0) return Reply::null();

  // Looked up after the comparison, so a feed without this platform is an error only when its
  // version is newer.
  Package package = package_for(release, this_platform());
  const std::string version = to_string(release.version);
  std::uint32_t rid;
  {
    // Held for the counter and the table alone, not during the request, so a slow feed does not
    // block the lookup of an offer.
    std::lock_guard lock(mutex_);
    rid = next_rid_++;
    offers_[rid] = Offer{std::move(package.url), std::move(package.signature)};
  }
  Json answer = {{"rid", rid},
                 {"currentVersion", std::string(config.identity.version)},
                 {"version", version},
                 {"date", optional_json(release.pub_date)},
                 {"body", optional_json(release.notes)},
                 {"rawJson", release.raw}};
  // The replace handler writes a substitute character for bytes that are not valid UTF-8, where
  // dump would by default throw.
  return Reply::json_text(answer.dump(-1, ' ', false, Json::error_handler_t::replace));
}

UpdaterService::Offer UpdaterService::offer(const Args& args) const {
  const std::int64_t rid = args.integer("rid");
  std::lock_guard lock(mutex_);
  // The range is tested before the cast, which would otherwise cut 4294967297 down to 1 and find
  // another offer.
  auto it =
      rid > 0 && rid <= UINT32_MAX ? offers_.find(static_cast<std::uint32_t>(rid)) : offers_.end();
  if (it == offers_.end())
    throw CommandError("no update with rid " + std::to_string(rid) + ": check for updates first");
  // Handed out as a copy, so the caller can go on using it after the lock is released.
  return it->second;
}

Reply UpdaterService::download_and_install(const Args& args) {
  const Offer update = offer(args);
  const std::uint32_t channel = events::parse_channel(args.value("onEvent"));
  if (channel == 0) args.fail("onEvent", "is not a channel");

  minisign::PublicKey key;
  // Two layers of base64 are undone here: the configured text holds the whole key file, whose
  // second line is base64 again. The feed's signature below is built the same way.
  try {
    key = minisign::parse_public_key(minisign::decode_base64(env_.config.updater.pubkey));
  } catch (const minisign::Error& e) {
    throw CommandError(std::string("the compiled update key is not a minisign public key: ") +
                       e.what());
  }
  minisign::Signature signature;
  try {
    signature = minisign::parse_signature(minisign::decode_base64(update.signature));
  } catch (const minisign::Error& e) {
    throw CommandError(std::string("the update's signature is malformed: ") + e.what() +
                       "; the update was not installed");
  }
  // Checked before anything is downloaded: a package from another signer is never wanted.
  try {
    minisign::check_signer(signature, key);
  } catch (const minisign::Error& e) {
    throw CommandError(std::string("the update is not signed with the compiled key: ") + e.what() +
                       "; the update was not installed");
  }
  if (!update.url.starts_with("https://"))
    throw CommandError("the update package's address is not an https:// address: " + update.url);

  // Taken after the checks above, so a refused update does not wait for another one's download. It
  // is held until the function returns.
  std::lock_guard serial(install_mutex_);
  // Lives outside the transfer, so that an exception from any later step destroys it and removes
  // the temporary file.
  StagedProgram staged(env_.paths.executable);
  minisign::FileVerifier verifier(signature);
  const config::AppConfig& config = env_.config;
  const long status = https_get(
      GetRequest{update.url, "application/octet-stream", user_agent(config),
                 std::string(config.updater.extra_ca_file)},
      GetHandlers{
          .on_start =
              [&](long s, std::optional<std::uint64_t> length) {
                // A refusal comes before the first event and the first piece, so an error page is
                // neither written nor hashed; the status test after the transfer reports it.
                if (!success(s)) return false;
                env_.events.send(channel,
                                 {{"event", "Started"},
                                  {"data", {{"contentLength", length ? Json(*length) : Json()}}}});
                return true;
              },
          .on_piece =
              [&](std::string_view piece) {
                // Both take the same bytes in the same order, so what verify judges is what the
                // staged file holds.
                staged.write(piece);
                verifier.update(piece);
                // chunkLength is the size of this piece and not a running total: pieces of 16384
                // and 1000 bytes add up to 17384 at the receiver.
                env_.events.send(
                    channel, {{"event", "Progress"}, {"data", {{"chunkLength", piece.size()}}}});
              },
      });
  if (!success(status))
    throw CommandError("the update package could not be downloaded: the server answered status " +
                       std::to_string(status));
  // Tells that the download is complete, not that the update is installed; the command can still
  // fail below.
  env_.events.send(channel, {{"event", "Finished"}});

  // Has to come before install: throwing here leaves the program untouched, and the staged file is
  // removed on the way out.
  if (!verifier.verify(key))
    throw CommandError(
        "the update package's signature does not verify with the compiled key; the update was "
        "not installed");
  staged.install();
  // The running process goes on with its old program; the new file takes effect at the next start.
  return Reply::null();
}

}  // namespace vorna::services
