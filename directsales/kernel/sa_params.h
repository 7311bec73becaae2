// The direct-selling parameters: one business object whose properties each stand for one
// parameter row of S_PARAM_TBL (the property's field name is the PARAM_ID). Until the sales and
// direct-selling parameter forms exist it carries the switches the application's start reads,
// each '0' unless a row says otherwise.
#pragma once

#include <string_view>

#include "core/enumerations.h"
#include "dictionary/master_objects.h"

namespace qzv {

class TC_SA_Params : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    // The switch properties with their designed value '0'.
    void Design() override;

public:
    // The machine's, the user's and the all-users' rows of the object's session, published to
    // the session: '1' when the read succeeded; a failed read keeps the values.
    T_Logic Load_Parameters();

    // Whether sales invoices generate tax invoices.
    T_Logic DS_GENERATE_TAX_INV() const;
    // Whether a user must change his password at his first log-in.
    T_Logic DS_CHANGE_PASSWORD() const;
    // Whether distributors may be their own contractors.
    T_Logic DS_USE_SELF_CONTRACTOR() const;

private:
    T_Logic Switch(std::string_view name) const;
};

// The program's shared parameters, made without owner (in the main session) and loaded on
// first call.
TC_SA_Params& Get_SA_Params();
// The shared parameters, made when missing, take the session and are loaded for it. The user's
// sales location (its name and branch) is taken once the sales locations table is declared.
void Load_SA_Params_Session(std::string_view session_id);
// Frees the shared parameters (program end, tests).
void Free_SA_Params();

}  // namespace qzv
