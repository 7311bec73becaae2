// The values of the direct-selling module.
#include "directsales/kernel/ds_module_state.h"

namespace qzv {

std::string& DS_Branch_Prefix() {
    static std::string value;
    return value;
}

std::string& DS_Srv_Center_Branch() {
    static std::string value;
    return value;
}

std::string& DS_Srv_Center_Name() {
    static std::string value;
    return value;
}

std::string& DS_Def_Srv_Center() {
    static std::string value;
    return value;
}

std::string& DS_Shift_Id() {
    static std::string value;
    return value;
}

std::string& DS_Shift_Date() {
    static std::string value;
    return value;
}

std::string& DS_Country() {
    static std::string value;
    return value;
}

T_Logic& DS_Self_Contractor() {
    static T_Logic value = Logic_False;
    return value;
}

C_DS_Main_Data& DS_Main_Data() {
    static C_DS_Main_Data value;
    return value;
}

const Text_Lines& DS_Stock_Form_Ids() {
    static const Text_Lines ids = [] {
        Text_Lines made;
        for (const char* id : {"T_DS_Stock_issue_multi", "T_DS_Sales_Issue", "D_E_RC_INV",
                               "D_E_RT_INV", "T_DS_CHANGE_INV"})
            made.add(Upper_Text(id));
        return made;
    }();
    return ids;
}

}  // namespace qzv
