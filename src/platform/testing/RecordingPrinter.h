// Test double: a printer that records the report's drawing calls page by page on a recording
// surface, answers the print dialog as told and fails where a test injects a failure.
#pragma once

#include "platform/Printer.h"
#include "platform/testing/RecordingDrawingSurface.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zarvel {

// Test double of the printer. The surface is a page of 200 x 290 mm at 96 dpi; pageStarts holds,
// for every page, the index of its first operation in surface.ops.
class RecordingPrinter : public Printer {
public:
    RecordingPrinter() : surface(200.0 / 25.4 * 96.0, 290.0 / 25.4 * 96.0, 96.0) {}

    bool ShowPrintDialog() override
    {
        ++dialogsShown;
        return dialogAnswer;
    }
    bool BeginDocument() override
    {
        if (failBegin) return Fail("the printer is not ready");
        begun = true;
        pageStarts = {surface.ops.size()};
        return true;
    }
    DrawingSurface& Surface() override { return surface; }
    bool NewPage() override
    {
        if (failAtPage != 0 && static_cast<int>(pageStarts.size()) + 1 >= failAtPage) return Fail("out of paper");
        pageStarts.push_back(surface.ops.size());
        return true;
    }
    bool EndDocument() override
    {
        if (failEnd) return Fail("the job could not be sent");
        ended = true;
        return true;
    }
    void Abort() override { aborted = true; }
    std::string ErrorText() const override { return error; }

    int PageCount() const { return static_cast<int>(pageStarts.size()); }
    // The texts printed on page `page` (1-based), in order.
    std::vector<const RecordingDrawingSurface::Op*> PageTexts(int page) const
    {
        std::vector<const RecordingDrawingSurface::Op*> texts;
        if (page < 1 || page > PageCount()) return texts;
        const std::size_t first = pageStarts[static_cast<std::size_t>(page - 1)];
        const std::size_t last =
            page < PageCount() ? pageStarts[static_cast<std::size_t>(page)] : surface.ops.size();
        for (std::size_t i = first; i < last; ++i) {
            if (surface.ops[i].kind == RecordingDrawingSurface::Kind::Text) texts.push_back(&surface.ops[i]);
        }
        return texts;
    }

    RecordingDrawingSurface surface;
    std::vector<std::size_t> pageStarts;
    bool dialogAnswer = true;
    bool failBegin = false;
    bool failEnd = false;
    int failAtPage = 0;  // NewPage fails when it would start this page (0: never)
    int dialogsShown = 0;
    bool begun = false;
    bool ended = false;
    bool aborted = false;
    std::string error;

private:
    bool Fail(const std::string& why)
    {
        error = why;
        return false;
    }
};

} // namespace zarvel
