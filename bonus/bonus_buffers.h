// The distributor records the bonus engine hands out (C_Distr_Buffer): filled from the compact
// records of a calculation for a caller's list, and turned into report fields.
#pragma once

#include <string_view>

#include "bonus/bonus_plan_view.h"
#include "bonus/bonus_tree.h"
#include "directsales/kernel/distr_buffers.h"

namespace qzv {

class O_Flds;

// Appends one record per compact record to the list (which owns them), in the same order, with
// the sons lists and sponsor links of the tree.
void Fill_Distr_Buffers(const T_Bonus_Tree& tree, const T_Bonus_Plan& plan,
                        c_distr_buffer_owning_list& list);

// The standing columns then the month row's columns of the record, for the distributor bonus
// report (TAX_RET_AMOUNT only for a self-contractor company).
void Distr_Month_Report_Flds(std::string_view period_no, const C_Distr_Buffer& record,
                             O_Flds& flds);

}  // namespace qzv
