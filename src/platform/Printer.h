// Interface of the printer the report is drawn on: a drawing surface per document with page
// breaks, the end of the document that sends the job, an abort that drops it, and the system
// print dialog.
#pragma once

#include "platform/DrawingSurface.h"

#include <string>

namespace zarvel {

// A printer (or a file printer writing PDF). A document is drawn on Surface() between
// BeginDocument and EndDocument; NewPage starts the next page. Every call that can fail returns
// false and leaves its reason in ErrorText(); after a failure the caller aborts the document,
// which drops every page drawn so far (a file printer leaves no file behind).
class Printer {
public:
    virtual ~Printer() = default;

    // Shows the system print dialog for this printer; false when the user cancels.
    virtual bool ShowPrintDialog() = 0;

    virtual bool BeginDocument() = 0;
    // The page's drawing surface; valid between BeginDocument and EndDocument or Abort.
    virtual DrawingSurface& Surface() = 0;
    virtual bool NewPage() = 0;
    // Ends the document and sends the job (a file printer: writes the file).
    virtual bool EndDocument() = 0;
    // Drops the document begun; harmless without one.
    virtual void Abort() = 0;

    virtual std::string ErrorText() const = 0;
};

} // namespace zarvel
