#include "tests/support/scripted_boxes.h"

namespace tolvane::test_support {

std::function<int16_t(const std::string&, int16_t, const std::string&)> RecordingMessageBox(
    std::vector<Message>& messages) {
    // Captures messages by reference, so the vector must outlive every use of the returned box.
    return [&messages](const std::string& prompt, int16_t flags, const std::string& title) {
        messages.push_back({prompt, flags, title});
        return int16_t{1};
    };
}

void PrintTo(const Message& message, std::ostream* out) {
    *out << '"' << message.prompt << "\" " << message.flags << " \"" << message.title << '"';
}

tk::App::Services MessagesTo(std::vector<Message>& messages) {
    // Only messageBox is set; every other member keeps the value a default-constructed Services
    // gives it.
    tk::App::Services services;
    services.messageBox = RecordingMessageBox(messages);
    return services;
}

}  // namespace tolvane::test_support
