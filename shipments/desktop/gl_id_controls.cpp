// An analysis-id edit beside its account edit.
#include "shipments/desktop/gl_id_controls.h"

#include "data/message_boxes.h"
#include "stock/gl_analysis_ids.h"
#include "ui/controls/control_search.h"
#include "ui/controls/data_control.h"

namespace qzv {

// Ties an analysis-id edit to an account edit: searching and validating both go through the stock
// checks with the account as it stands at that moment.
std::string GL_ID_Search_Filter(const O_CustomControl& account) {
    return GL_ID_Account_Condition(account.session_id(), Control_Text(account));
}

T_Logic Valid_GL_ID_For_Account(O_Control& gl_id, std::string_view account) {
    const T_GL_ID_Check check =
        Check_GL_ID_For_Account(gl_id.session_id(), gl_id.Dict_ID(), account, Control_Text(gl_id));
    if (check.Message != 0) Show_Error_Msg(gl_id.Language(), check.Message);
    return check.Valid;
}

void Bind_GL_ID_To_Account(O_Control& gl_id, const O_CustomControl& account) {
    // Both handlers keep a reference to the account control, so it must live as long as they can
    // run; a later change of account needs no new binding.
    gl_id.set_Search_Query_Filter_Event([&account](O_CustomControl* sender, O_Flds&) {
        sender->set_SQL_Where(GL_ID_Search_Filter(account));
    });
    gl_id.set_OnValidate([&account](O_Control* sender, T_Logic& ok) {
        ok = Valid_GL_ID_For_Account(*sender, Control_Text(account));
    });
}

}  // namespace qzv
