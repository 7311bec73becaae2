// The cheque title definitions as a member of the master-data form family (ds_master_forms.h):
// a title's group count and group BP a month must reach, the group BP that qualifies a month
// alone, the months needed in a year and the cheque amount.
#pragma once

#include "directsales/desktop/ds_master_forms.h"

namespace qzv {

T_Master_Member Chique_Title_Member();

}  // namespace qzv
