// The process form "P_DS_REMOVE_ICODE_DUPLICATE": the repair of wrong and duplicate internal
// codes. "Fill" analyses the whole tree and shows the counts; the process analyses again and
// writes the changed rows back in the process transaction.
#pragma once

#include <memory>

#include "ui/forms/process_form.h"

namespace qzv {

class C_ICode_Correction;
class O_EDIT;
class O_UserBtn;

class TP_DS_Remove_Icode_Duplicate : public O_PForm {
protected:
    explicit TP_DS_Remove_Icode_Duplicate(plat::Component* owner);

public:
    ~TP_DS_Remove_Icode_Duplicate() override;
    void Design() override;

    // The form cleared, every distributor loaded and corrected in memory, the counts and the
    // load times shown: 0 or the load's code.
    int Fill();
    // The process: Fill, then the changed rows saved; a failure is the session's error, and
    // the saved count shown goes back to what it was.
    void DoIt(plat::Component* sender);
    // "Operation Done Successfully" after the commit.
    void After_Commit_Done(plat::Component* sender);

    O_EDIT* LOADED_COUNT = nullptr;  // owned as components
    O_EDIT* WRONG_FATHER_ICODE = nullptr;
    O_EDIT* WRONG_DUPLICATE_ICODE = nullptr;
    O_EDIT* WRONG_LEVEL = nullptr;
    O_EDIT* WRONG_ORDER = nullptr;
    O_EDIT* WRONG_COUNT = nullptr;
    O_EDIT* SAVED_COUNT = nullptr;
    O_EDIT* LOAD_START_TIME = nullptr;
    O_EDIT* LOAD_END_TIME = nullptr;
    O_EDIT* SAVE_START_TIME = nullptr;
    O_EDIT* SAVE_END_TIME = nullptr;
    O_UserBtn* FILL = nullptr;

private:
    void Show_Counts();
    std::unique_ptr<C_ICode_Correction> f_run;  // the nodes of the last fill
};

}  // namespace qzv
