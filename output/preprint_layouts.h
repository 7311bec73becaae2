// The print layouts of the documents: files "PrePrn/<name>.ini" in the session's folder, printed
// filled from a form or from a record (output/layout_items.h). A missing layout is no error: the
// entry points answer '0' and the callers go on.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_basics.h"

namespace qzv {

class O_Flds;

// The layout file to print for the name: the name, else the name with "_A" (Arabic) or "_E"
// (any other language); empty when neither exists in the session's folder.
std::string Preprint_Layout_File(std::string_view session_id, std::string_view name,
                                 T_Language language);

// Prints the named layout filled from the record's fields on the device (made by the device
// maker the desktop installs): '1' when printed, '0' (nothing printed) when the layout does not
// exist, no device maker is installed or the device could not start a document.
T_Logic Print_Preprinted_Flds(std::string_view session_id, const O_Flds& flds,
                              std::string_view name, T_Printing_Device device);

}  // namespace qzv
