#pragma once
// The sheet a page asks its next print to go on, read from the page-setup command's arguments.
#include "bridge/args.h"
#include "platform/platform.h"

namespace vorna::services::print {

// {paper: "A4" | "A5" | "A5L" | "<width>mm", orientation?: "portrait" | "landscape",
//  heightMm?: number}. "A5L" is A5 lying on its side; a roll ("72mm") is as tall as heightMm
// (297 when absent). Throws bridge::CommandError for anything else.
platform::PrintPage read_print_page(const bridge::Args& args);

}  // namespace vorna::services::print
