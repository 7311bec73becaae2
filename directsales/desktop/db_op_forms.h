// The stored database operation forms. The data-entry form "TO_DB_OP" defines an operation of
// the session's company (its code, name and SQL text); the process form "P_DS_DB_OP" ("DB Op.
// Process") chooses one and executes its SQL text on the company's data connection. Both work in
// Latin; a user who is not an administrator is refused when either starts and again when it
// saves or runs.
#pragma once

#include "ui/forms/data_entry_form.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_DEFrmProp;
class O_EDIT;
class O_MEMO;

class TTO_DB_OP : public O_DEForm {
protected:
    explicit TTO_DB_OP(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // Latin set and DICT_ID_CTRL "S_DB_OP"; a user who is not an administrator is told so and
    // can enter nothing.
    void FormStart(plat::Component* sender);
    // The code validated among the session company's operations; a found one is loaded.
    void DICT_VAL_IDValidate(O_Control* sender, T_Logic& ok);
    // Entering the SQL text switches the keyboard to English, leaving it back to the form's
    // language.
    void DB_OP_DATAEnter(O_Control* sender, T_Logic& ok);
    void DB_OP_DATAValidate(O_Control* sender, T_Logic& ok);
    // DICT_ID_CTRL set to "S_DB_OP" again; a user who is not an administrator saves nothing.
    void Before_Save(T_Logic& result);

    O_DEFrmProp* Properties() const { return f_prop; }

    O_EDIT* DICT_VAL_ID = nullptr;  // owned as components
    O_EDIT* ID_NAME = nullptr;
    O_EDIT* DICT_ID_CTRL = nullptr;
    O_MEMO* DB_OP_DATA = nullptr;

private:
    O_DEFrmProp* f_prop = nullptr;
    // The session's company, a key of the record: the same code of another company is another
    // record.
    O_EDIT* f_comp_id = nullptr;
};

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
