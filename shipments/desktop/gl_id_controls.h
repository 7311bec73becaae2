// An analysis-id edit beside its account edit: its search offers only the analysis ids that fit
// the account, and a typed id is checked against the account (stock/gl_analysis_ids.h).
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Control;
class O_CustomControl;

// The search condition of the analysis ids for the account the control holds.
std::string GL_ID_Search_Filter(const O_CustomControl& account);
// Checks the control's analysis id against the account: '1' or '0', the check's message shown
// in the control's language.
T_Logic Valid_GL_ID_For_Account(O_Control& gl_id, std::string_view account);
// Makes the analysis-id edit search with the account edit's filter and validate against it.
void Bind_GL_ID_To_Account(O_Control& gl_id, const O_CustomControl& account);

}  // namespace qzv
