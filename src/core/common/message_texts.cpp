/*
 * Builds Messages from keyed text rows in English and Italian, and renders them again in a chosen
 * language. makeMessage fills the row's "{}" holes in order and keeps the key and arguments on the
 * message. messageText then looks the key up in kMessageTexts to re-render the message. A message
 * with no key, or a key not in the table, keeps its stored text.
 */
#include "core/common/message_texts.h"

#include <algorithm>
#include <utility>

namespace rooftop {

namespace {

std::string filledIn(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    std::size_t next = 0;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t hole = pattern.find("{}", at);
        text += pattern.substr(at, hole - at);
        if (hole == std::string_view::npos) {
            break;
        }
        // Holes past the arguments stay empty and extra arguments go unused; "{} of {}" with {"3"}
        // gives "3 of ".
        if (next < arguments.size()) {
            text += arguments[next++];
        }
        at = hole + 2;
    }
    return text;
}

std::string_view textIn(const MessageText& row, MessageLanguage language) {
    // Any language other than English gets the Italian text.
    return language == MessageLanguage::English ? row.english : row.italian;
}

} // namespace

Message makeMessage(MessageKey key, std::vector<std::string> arguments, MessageLanguage language) {
    const MessageText& row = key.row();
    Message message{row.icon, filledIn(textIn(row, language), arguments), row.key, {}};
    message.arguments = std::move(arguments);
    return message;
}

std::string messageText(const Message& message, MessageLanguage language) {
    if (message.key.empty()) {
        return message.text;
    }
    const auto row = std::find_if(std::begin(kMessageTexts), std::end(kMessageTexts),
                                  [&](const MessageText& r) { return r.key == message.key; });
    if (row == std::end(kMessageTexts)) {
        return message.text;
    }
    return filledIn(textIn(*row, language), message.arguments);
}

} // namespace rooftop
