// The converter's export targets.
#pragma once

namespace orlex::report {

enum class ExportFormat { Spreadsheet, WordProcessor, Pdf, Html, Text, Document, DocumentXml, Jpeg };

}  // namespace orlex::report
