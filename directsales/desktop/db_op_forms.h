// The process form "P_DS_DB_OP" ("DB Op. Process"): an administrator chooses a stored database
// operation of the session's company and executes its SQL text on the company's data connection.
// The form works in Latin; a user who is not an administrator is refused when it starts and again
// when the process runs.
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class O_EDIT;
class O_MEMO;

class TP_DS_DB_OP : public O_PForm {
protected:
    explicit TP_DS_DB_OP(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // Latin set; a user who is not an administrator is told so and the process is disabled.
    void FormStart(plat::Component* sender);
    // The operation of the code loaded into the form; an unknown one (or one of another
    // company) is refused.
    void DICT_VAL_IDValidate(O_Control* sender, T_Logic& ok);
    // The memo executed; -2002 when it ran well, else -2003.
    void DoIt(plat::Component* sender);

    O_EDIT* DICT_VAL_ID = nullptr;  // owned as components
    O_EDIT* ID_NAME = nullptr;
    O_EDIT* DICT_ID_CTRL = nullptr;
    O_MEMO* DB_OP_DATA = nullptr;
};

}  // namespace qzv
