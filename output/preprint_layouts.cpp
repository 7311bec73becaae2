// The document print layouts.
#include "output/preprint_layouts.h"

#include "core/basic_sessions.h"
#include "data/file_helpers.h"
#include "output/layout_items.h"

namespace qzv {

namespace {

bool Preprint_Layout_Exists(std::string_view session_id, std::string_view name) {
    return Is_PrePrn_Ini_Exist(Get_Session_Path(session_id), name) == Logic_True;
}

}  // namespace

std::string Preprint_Layout_File(std::string_view session_id, std::string_view name,
                                 T_Language language) {
    if (Preprint_Layout_Exists(session_id, name)) return std::string(name);
    // For "INV" in Arabic the order is INV, then INV_A. The plain file is tried first and so hides
    // a suffixed one.
    std::string suffixed = std::string(name) + (language == ARABIC ? "_A" : "_E");
    if (Preprint_Layout_Exists(session_id, suffixed)) return suffixed;
    return {};
}

T_Logic Print_Preprinted_Flds(std::string_view session_id, const O_Flds& flds,
                              std::string_view name, T_Printing_Device device) {
    // The name is taken as it stands, with neither suffix tried; a caller that wants the
    // language's own file resolves the name with Preprint_Layout_File first.
    if (!Preprint_Layout_Exists(session_id, name)) return Logic_False;
    const std::unique_ptr<Layout_Device> output = Make_Layout_Output(device);
    if (!output) return Logic_False;
    // The layout gets a plain pointer to the device, so the owner above is declared first and
    // outlives it.
    O_Ini_Form_Data layout(session_id, nullptr, output.get(), device);
    return layout.Print_From_Flds(flds, name);
}

}  // namespace qzv
