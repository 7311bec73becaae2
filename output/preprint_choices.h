// The alternative print layouts of a form: its list file "PrePrn/<form>.Prp" in the session's
// folder, one layout a line as "company;user;language;layout;Arabic description;Latin
// description", read into the entries the operator chooses from.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object.h"
#include "core/object_lists.h"

namespace qzv {

// One layout offered for a form.
class O_Form_Preprint : public Object {
public:
    O_Form_Preprint() = default;

    std::string User_Id;
    std::string File_Name;  // the layout name
    std::string ADescr;
    std::string LDescr;
};

using O_Form_Preprint_Entries = O_Owning_List<O_Form_Preprint>;

// Reads the form's list file into the entries (cleared first): its lines from the last to the
// first, empty lines skipped, a line taken when its layout file exists and its company, user
// ("NO" or empty: all) and language ("ARABIC", "ENGLISH", empty: both) fit the session and the
// form's language. Answers -1 when there is no list file or no line was taken, else 0.
int Read_Prp_List(std::string_view session_id, std::string_view form_name, T_Language language,
                  O_Form_Preprint_Entries& entries);

}  // namespace qzv
