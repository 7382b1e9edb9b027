// The printed report: the page plan of the two to four pages, and the print job around it with
// the print dialog, the end of the document and the failure paths.
#pragma once

#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "report/Report.h"

#include <string>

namespace zarvel {

// The print stations of the result tables: ten parts per span, the concentrated loads' stations
// added, merged.
void BuildPrintStations(Model& model);

// Draws the whole report on the printer's surface, page by page, from the first page header to the
// last block. Ends neither the document nor the job. Returns false, with the reason in `error`,
// when a page break failed or a block found results it cannot print.
bool PrintReport(Printer& printer, Model& model, const ReportClock& clock, std::string& error);

// While the results do not belong to the input (a recalculation stopped), printing is refused with
// a message; true when it was.
bool RefusedWithoutResults(const Model& model, MessageBox& messages);

enum class PrintOutcome { Printed, Refused, Cancelled, Failed };

// The print command: refused with a message while the results do not belong to the input; then
// the print dialog, the report and the end of the document that sends the job. Cancel shows "User
// pressed the Cancel button"; any failure aborts the job (nothing drawn so far is sent) and says
// why printing failed. The model keeps everything but the print stations.
PrintOutcome RunPrintJob(Printer& printer, Model& model, const ReportClock& clock, MessageBox& messages);

} // namespace zarvel
