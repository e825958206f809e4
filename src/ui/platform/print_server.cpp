#include "ui/platform/print_server.h"

#include <cups/cups.h>

#include <string_view>

namespace rooftop {

namespace {

std::string lastErrorText() {
    const char* text = cupsLastErrorString();
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace

std::optional<PrintRefusal> printerRefusal(const QString& printer) {
    // Qt names an instance of a queue "queue/instance".
    const qsizetype slash = printer.indexOf('/');
    const QByteArray queue = printer.left(slash).toLocal8Bit();
    const QByteArray instance = slash < 0 ? QByteArray() : printer.mid(slash + 1).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (dest == nullptr) {
        return PrintRefusal{PrintFailure::PrinterMissing, lastErrorText()};
    }
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refusing = accepting != nullptr && std::string_view(accepting) == "false";
    cupsFreeDests(1, dest);
    if (refusing) {
        return PrintRefusal{PrintFailure::PrinterRefusing, {}};
    }
    return std::nullopt;
}

std::optional<std::string> lastPrintServerRefusal() {
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        return std::nullopt;
    }
    return lastErrorText();
}

} // namespace rooftop
