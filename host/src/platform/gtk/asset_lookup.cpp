/*
 * Answers an asset request by reading the file through read_asset and turning its reply into a
 * scheme answer.
 */
#include "platform/gtk/asset_lookup.h"

namespace vorna::platform::gtk {

SchemeAnswer asset_answer(std::string_view path, const services::fs_ops::AssetDirs& dirs) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  services::fs_ops::AssetReply reply = services::fs_ops::read_asset(path, dirs);
  SchemeAnswer answer = plain_answer(reply.status, std::move(reply.body));
  // The reply's own type replaces the one from plain_answer, for refusals as well.
  answer.content_type = std::move(reply.content_type);
  for (auto& [name, value] : services::fs_ops::asset_headers()) answer.headers[name] = value;
  return answer;
}

}  // namespace vorna::platform::gtk
