// The test printers and the log of what was printed on them.
#include <algorithm>

#include "draw/CDC.h"
#include "draw/DeviceState.h"

namespace draw {

namespace {

// A4 sheets: 210 x 297 mm. The colour printer prints at 600 dots per inch
// with a margin of 100 dots it cannot print on; the black-and-white one at
// 300 dots per inch with 50 dots, and knows two colours.
DeviceCaps Sheet(int dpi, int margin, int colours) {
    DeviceCaps c;
    c.technology = DT_RASPRINTER;
    c.physicalWidth = 210 * dpi * 10 / 254;
    c.physicalHeight = 297 * dpi * 10 / 254;
    c.physicalOffsetX = c.physicalOffsetY = margin;
    c.horzRes = c.physicalWidth - 2 * margin;
    c.vertRes = c.physicalHeight - 2 * margin;
    c.horzSize = c.horzRes * 254 / (dpi * 10);
    c.vertSize = c.vertRes * 254 / (dpi * 10);
    c.logPixelsX = c.logPixelsY = dpi;
    c.numColours = colours;
    c.bitsPixel = colours == 2 ? 1 : 24;
    return c;
}

struct Log {
    std::vector<PrintJob> jobs;
    std::vector<std::string> failing;
};

Log& TheLog() {
    static Log log;
    return log;
}

}  // namespace

const std::vector<Printer>& Printers() {
    static const std::vector<Printer> printers = {
        {"Test Printer (colour)", Sheet(600, 100, -1)},
        {"Test Printer (black and white)", Sheet(300, 50, 2)},
    };
    return printers;
}

const Printer* FindPrinter(std::string_view name) {
    for (const Printer& p : Printers())
        if (p.name == name) return &p;
    return nullptr;
}

const Printer& DefaultPrinter() { return Printers().front(); }

bool PrintCallFails(const char* call) {
    auto& failing = TheLog().failing;
    const auto it = std::find(failing.begin(), failing.end(), call);
    if (it == failing.end()) return false;
    failing.erase(it);
    return true;
}

void LogPrintJob(PrintJob job) { TheLog().jobs.push_back(std::move(job)); }

namespace test {
const std::vector<PrintJob>& PrintJobs() { return TheLog().jobs; }
void ResetPrintJobs() { TheLog() = Log{}; }
void FailNextPrintCall(std::string call) { TheLog().failing.push_back(std::move(call)); }
}  // namespace test

}  // namespace draw
