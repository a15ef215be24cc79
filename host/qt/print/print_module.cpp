#include "host/qt/print/print_module.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <chrono>
#include <future>
#include <thread>
#include <type_traits>

namespace {

// The window waits this long at most for the print system to name its default printer. A
// print server that takes the connection and never answers holds each request for a minute,
// and the lookup asks it several.
constexpr std::chrono::seconds kLongestLookup{2};

// The name of the default printer, empty when there is none or the print system does not
// answer in time. The lookup runs beside the window and finishes alone when the window stops
// waiting; a print meanwhile waits for that same lookup rather than start another.
QString DefaultPrinterName() {
    static std::shared_future<QString> lookup;
    if (!lookup.valid() || lookup.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        std::promise<QString> found;
        lookup = found.get_future().share();
        std::thread([found = std::move(found)]() mutable {
            found.set_value(QPrinterInfo::defaultPrinterName());
        }).detach();
    }
    if (lookup.wait_for(kLongestLookup) != std::future_status::ready) return {};
    return lookup.get();
}

}  // namespace

// Screen resolution keeps the document's pixel lengths (indents, spacing) in proportion
// on paper; the text itself is laid out in points. The printer is set up only once the print
// system has named one: setting it up asks the print system too.
extern "C" const char* TolvarinPrintDocument(QTextDocument* document, const QString* title,
                                             const QString* pdf) {
    QString target;
    if (pdf->isEmpty()) {
        target = DefaultPrinterName();
        if (target.isEmpty()) return "There is no printer to print on.";
    }
    QPrinter printer(QPrinter::ScreenResolution);
    if (target.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*pdf);
    } else {
        printer.setPrinterName(target);
    }
    printer.setDocName(*title);
    document->print(&printer);
    if (printer.printerState() == QPrinter::Error) return "The printer could not print.";
    return "";
}

// The program calls it through this type.
static_assert(std::is_same_v<decltype(&TolvarinPrintDocument), qthost::PrintDocumentEntry>);
