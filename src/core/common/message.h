#pragma once

#include <string>
#include <vector>

namespace rooftop {

enum class MessageIcon { None, Information, Warning, Error };

// What a routine would put in a modal box; the window layer shows these in order.
struct Message {
    MessageIcon icon = MessageIcon::None;
    std::string text;

    friend bool operator==(const Message&, const Message&) = default;
};

using Messages = std::vector<Message>;

} // namespace rooftop
