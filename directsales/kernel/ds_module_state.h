// The values of the direct-selling module, one per program: the branch prefix, the default
// service centre with its name and branch, the open shift, the country, the self-contractor
// switch, the module record and the upper-cased ids of the stock forms. The program's start-up
// makes them and its end frees them; the accessors below reach them between the two.
#pragma once

#include <string>

#include "core/enumerations.h"
#include "core/text_search.h"

namespace qzv {

// The module's record.
struct C_DS_Main_Data {
    T_Logic Service_Center_flag = Logic_False;
    std::string distr_id;
    std::string distr_aname;
    std::string branch_name;
};

// Prefix of this branch's document and distributor numbers.
std::string& DS_Branch_Prefix();
// BRANCH_ID and ANAME of the default service centre's sales-location row.
std::string& DS_Srv_Center_Branch();
std::string& DS_Srv_Center_Name();
// Id of the default service centre.
std::string& DS_Def_Srv_Center();
// The open shift's id (empty when none) and date.
std::string& DS_Shift_Id();
std::string& DS_Shift_Date();
// Country code.
std::string& DS_Country();
// Self-contractor switch.
T_Logic& DS_Self_Contractor();
// The module's record.
C_DS_Main_Data& DS_Main_Data();
// The upper-cased form ids of the stock forms.
const Text_Lines& DS_Stock_Form_Ids();

}  // namespace qzv
