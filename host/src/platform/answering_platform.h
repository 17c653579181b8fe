#pragma once
// The test host's desktop window with prepared dialog answers: the file dialogs answer from
// the list (as in the headless mode) while everything else is the window's own.
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace vorna::platform {

// `window` must outlive the answer.
std::unique_ptr<Platform> answer_dialogs(Platform& window, std::vector<std::string> answers);

}  // namespace vorna::platform
