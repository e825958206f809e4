#include "core/texts/output_messages.h"

namespace rooftop {

Message fileNotWrittenMessage(const std::string& path) {
    return {MessageIcon::Error, "Impossibile scrivere il file " + path};
}

Message printFailedMessage() {
    return {MessageIcon::Error, "Stampa non riuscita: stampante non disponibile"};
}

} // namespace rooftop
