// The browser build has no PDF writer: a page for a PDF destination gives no
// document, so such a print ends with the program's failure message. The
// browser prints through its own print dialog instead.
#include "platform/print_page.h"

namespace printer {

std::string pdf_document(const std::vector<Page>&) { return {}; }

}  // namespace printer
