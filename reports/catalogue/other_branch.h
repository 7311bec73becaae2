// The group heading of the other-branch voucher enquiries.
#pragma once

#include <string>

#include "core/enumerations.h"

namespace qzv {

struct T_Other_Branch_Voucher {
    std::string Vou_Id;
    std::string Vou_Date;
    std::string Distr_Id;
    std::string Distr_Name;
    std::string Org_Vou;
};

// "Doc Id : " id, " -   Date : " date, "-  Distr Id : " distributor, "-" name, "-  Inv No : "
// invoice, "-  Inv Branch No : " and the invoice's first two characters (Arabic: "مستند رقم : ",
// " -   تاريخ : ", "-  الموزع : ", "-", "-  الفاتورة : ", "-  فرع الفاتورة : "), joined with
// nothing between.
std::string Other_Branch_Heading(T_Language side, const T_Other_Branch_Voucher& voucher);

}  // namespace qzv
