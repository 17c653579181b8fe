/*
 * Connects the two commands to the user's key and the text protection, and sends the result back
 * as a JSON string. Each command loads the key afresh, and the SecretKey wipes itself when the
 * command ends. Protecting makes the key file on first use, while unprotecting only reads it.
 */
#include "services/protect/protect_commands.h"

#include "app/host_env.h"
#include "services/protect/text_protection.h"
#include "services/protect/user_key.h"

namespace vorna::services::protect {

using bridge::CommandError;
using bridge::Json;
using bridge::Reply;

Reply protect_text_command(const bridge::Args& args, HostEnv& env) {
  const std::string text = args.str("text");
  const SecretKey key = user_key(env.paths.local_dir);
  return Reply::json_text(Json(protect(text, key)).dump());
}

Reply unprotect_text_command(const bridge::Args& args, HostEnv& env) {
  const std::string text = args.str("text");
  // Reading never makes a key: without one, nothing protected can be for this user.
  std::optional<SecretKey> key = read_user_key(env.paths.local_dir);
  // Starts as not_protected, so without a key only a text with the version prefix needs another
  // error.
  Unprotected result;
  if (key)
    result = unprotect(text, *key);
  else if (text.starts_with(kVersionPrefix))
    result.error = UnprotectError::wrong_key_or_damaged;
  if (!result.text) {
    // The texts never carry the protected value itself.
    if (result.error == UnprotectError::not_protected)
      throw CommandError("cannot unprotect the text: it is not a protected text");
    throw CommandError(
        "cannot unprotect the text: it was protected for another user, or it was altered");
  }
  // With the replace handler, bytes that aren't valid UTF-8 become U+FFFD; the default handler
  // would throw.
  return Reply::json_text(Json(*result.text).dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace vorna::services::protect
