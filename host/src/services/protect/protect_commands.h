#pragma once
// The host's own commands `protect_text` and `unprotect_text` ({text} in, text out), bound to
// the per-user key in the user's local data folder.
#include "bridge/args.h"
#include "bridge/message.h"

namespace vorna {
struct HostEnv;
}

namespace vorna::services::protect {

bridge::Reply protect_text_command(const bridge::Args& args, HostEnv& env);
bridge::Reply unprotect_text_command(const bridge::Args& args, HostEnv& env);

}  // namespace vorna::services::protect
