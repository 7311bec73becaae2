// The process forms that start the bulk jobs over the sponsor tree: "P_ICODE_UPDATE" rebuilds
// the codes of the whole tree or of one distributor's downline, "P_DS_BUILD_LEVEL_ICODE"
// renumbers the childless distributors of one level, "P_DS_REMOVE_TERMINATE_DISTR" removes the
// inactive distributors and rebuilds every code. Each job writes in one session transaction.
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Date_EDIT;
class O_EDIT;
class O_Num_EDIT;
class O_UserBtn;

// The question the two rebuild forms ask before their job.
inline constexpr const char* Build_ICode_Question_A =
    "سيقوم النظام ببناء الرقم الداخلى ... هل أنت متأكد ؟";
inline constexpr const char* Build_ICode_Question_L =
    "The System Will Build The Internal Code .. Are you Sure ?";

class TP_ICODE_UPDATE : public O_PForm {
protected:
    explicit TP_ICODE_UPDATE(plat::Component* owner);

public:
    void Design() override;
    // The process button hidden (the job runs from PROCEED), USE_MEMORY checked.
    void FormStart(plat::Component* sender);
    // ALL_DISTR checked empties and disables DISTR_ID; unchecked enables it again.
    void All_Distr_Changed(plat::Component* sender);
    // After the question: the whole tree with ALL_DISTR, else the downline of DISTR_ID at
    // DISTR_LEVEL (an empty id and level: the whole tree). The rebuild's result.
    int Proceed();

    O_EDIT* DISTR_ID = nullptr;  // owned as components
    O_EDIT* DISTR_NAME = nullptr;
    O_Num_EDIT* DISTR_LEVEL = nullptr;
    O_EDIT* ICODE = nullptr;
    O_CHECKBOX* ALL_DISTR = nullptr;
    O_CHECKBOX* USE_MEMORY = nullptr;
    O_UserBtn* PROCEED = nullptr;
};

class TP_DS_BUILD_LEVEL_ICODE : public O_PForm {
protected:
    explicit TP_DS_BUILD_LEVEL_ICODE(plat::Component* owner);

public:
    void Design() override;
    void FormStart(plat::Component* sender);
    // After the question: the level's renumbering, then message -2002 (done) or -2003 (not
    // done) and the progress panel reset. The renumbering's result.
    int Proceed();

    O_Num_EDIT* DISTR_LEVEL = nullptr;  // owned as components
    O_CHECKBOX* USE_MEMORY = nullptr;
    O_UserBtn* PROCEED = nullptr;
};

class TP_DS_REMOVE_TERMINATE_DISTR : public O_PForm {
protected:
    explicit TP_DS_REMOVE_TERMINATE_DISTR(plat::Component* owner);

public:
    void Design() override;
    // The process (inside the process transaction): the inactive distributors up to TO_DATE
    // with at most MAX_BP points removed, then the whole tree rebuilt.
    void DoIt(plat::Component* sender);

    O_Date_EDIT* TO_DATE = nullptr;  // owned as components
    O_Num_EDIT* MAX_BP = nullptr;
    O_CHECKBOX* Remove_Clac_Bonus = nullptr;
};

}  // namespace qzv
