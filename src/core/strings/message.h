#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rooftop {

enum class MessageIcon { None, Information, Warning, Error };

// What a routine would put in a modal box; the window layer shows these in order.
struct Message {
    MessageIcon icon = MessageIcon::None;
    std::string text;
    // For a message of the program's table (message_texts.h): its key and the
    // arguments of its text, so that it can be told in another language.
    std::string_view key = {};
    std::vector<std::string> arguments = {};

    // The same box for the user: icon and text.
    friend bool operator==(const Message& a, const Message& b) {
        return a.icon == b.icon && a.text == b.text;
    }
};

using Messages = std::vector<Message>;

} // namespace rooftop
