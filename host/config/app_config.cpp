/*
 * Holds the host's configuration as one compile-time constant and hands out a reference to it. Its
 * views point at literals and constant tables, so they stay valid for the whole run. Values that
 * differ between builds arrive as macros: four of them stop the compilation when undefined, while
 * the CA file has a default.
 */
#include "app_config.h"

#include "default_icon.h"

#ifndef VORNA_UPDATE_ENDPOINT
#error "VORNA_UPDATE_ENDPOINT must be set by the build"
#endif
#ifndef VORNA_UPDATER_PUBKEY
#error "VORNA_UPDATER_PUBKEY must be set by the build"
#endif
#ifndef VORNA_MAKER_ORIGIN
#error "VORNA_MAKER_ORIGIN must be set by the build"
#endif
#ifndef VORNA_SMS_ORIGIN
#error "VORNA_SMS_ORIGIN must be set by the build"
#endif
#ifndef VORNA_UPDATER_CA_FILE
#define VORNA_UPDATER_CA_FILE ""
#endif

namespace vorna::config {
namespace {

// The compiler joins adjacent literals, so the origin macro must itself be a string literal; the
// space opening the next piece keeps it apart from "ipc:".
constexpr std::string_view kPolicy =
    "default-src 'self'; "
    "connect-src 'self' " VORNA_MAKER_ORIGIN
    " ipc: http://ipc.localhost; "
    "img-src 'self' asset: http://asset.localhost https://asset.localhost  data: blob:; "
    "style-src 'self' 'unsafe-inline';";

// asset_allowed() matches against its own list in path_scope.cpp, so a change here needs the same
// change there.
constexpr std::array<std::string_view, 3> kAssetScope = {"$APPDATA/**", "$APPLOCALDATA/**",
                                                         "$RESOURCE/**"};

constexpr AppConfig kConfig{
    .identity =
        {
            .product_name = "VornaInvoice",
            .version = "2.3.9",
            .identifier = "com.tomri.vorna-invoice-desktop",
            .package_name = "VornaInvoice",
            .authors = "Pellmora",
            .description = "A professional invoice management desktop app",
        },
    .window =
        {
            .label = "main",
            .page = "index.html",
            .title = "Vorna Invoice - ورنا فاکتور",
            .width = 1200,
            .height = 800,
            .min_width = 1200,
            .min_height = 800,
        },
    .security_policy = kPolicy,
    .asset_scope = kAssetScope,
    .updater =
        {
            .endpoint = VORNA_UPDATE_ENDPOINT,
            .pubkey = VORNA_UPDATER_PUBKEY,
            .install_mode = "passive",
            .extra_ca_file = VORNA_UPDATER_CA_FILE,
        },
    .sms_origin = VORNA_SMS_ORIGIN,
    .default_icon_rgba = kDefaultIconRgba,
    .icon_size = 32,
};

// 32 x 32 pixels of 4 bytes make 4096; icon_size repeats the 32 and must change with the picture.
static_assert(kDefaultIconRgba.size() == 32 * 32 * 4, "the default icon is 32 x 32 RGBA");

}  // namespace

const AppConfig& app_config() { return kConfig; }

}  // namespace vorna::config
