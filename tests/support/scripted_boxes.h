// The scripted message box: it records what it is asked to show and answers OK, so that a test can
// check every message.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace tolvane::test_support {

// A message as the box was asked to show it (an input box's question is kept with flags 0).
struct Message {
    std::string prompt;
    int16_t flags;
    std::string title;
    bool operator==(const Message&) const = default;
};
// How a failing check shows a message.
void PrintTo(const Message& message, std::ostream* out);

// A message box that appends every message to messages and answers OK (1).
std::function<int16_t(const std::string&, int16_t, const std::string&)> RecordingMessageBox(
    std::vector<Message>& messages);

// Services with only the message box scripted, as RecordingMessageBox.
tk::App::Services MessagesTo(std::vector<Message>& messages);

}  // namespace tolvane::test_support
