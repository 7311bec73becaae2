// The other-branch vouchers' heading.
#include "reports/catalogue/other_branch.h"

#include "core/text_search.h"

namespace qzv {

std::string Other_Branch_Heading(T_Language side, const T_Other_Branch_Voucher& v) {
    const bool arabic = side == ARABIC;
    // The invoice's branch is the first two characters of its number (fewer when shorter).
    const std::string branch = Copy_Text(v.Org_Vou, 1, 2);
    return (arabic ? "مستند رقم : " : "Doc Id : ") + v.Vou_Id +
           (arabic ? " -   تاريخ : " : " -   Date : ") + v.Vou_Date +
           (arabic ? "-  الموزع : " : "-  Distr Id : ") + v.Distr_Id + "-" + v.Distr_Name +
           (arabic ? "-  الفاتورة : " : "-  Inv No : ") + v.Org_Vou +
           (arabic ? "-  فرع الفاتورة : " : "-  Inv Branch No : ") + branch;
}

}  // namespace qzv
