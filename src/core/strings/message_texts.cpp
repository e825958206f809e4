/*
 * Builds messages from the rows of the message table, and retells a stored message in another
 * language through its key and the arguments kept with it.
 */
#include "core/strings/message_texts.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rooftop {

Message makeMessage(MessageKey key, std::vector<std::string> arguments, MessageLanguage language) {
    const MessageText& row = key.row();
    // The text is made from the arguments before they are moved into the message, so it is filled
    // while they are still whole.
    Message message{row.icon, withArguments(inLanguage(row, language), arguments), row.key, {}};
    message.arguments = std::move(arguments);
    return message;
}

std::string messageText(const Message& message, MessageLanguage language) {
    if (message.key.empty()) {
        return message.text;
    }
    const auto row = std::find_if(std::begin(kMessageTexts), std::end(kMessageTexts),
                                  [&](const MessageText& r) { return r.key == message.key; });
    // A key the table does not hold falls back on the text made when the message was built.
    if (row == std::end(kMessageTexts)) {
        return message.text;
    }
    return withArguments(inLanguage(*row, language), message.arguments);
}

} // namespace rooftop
