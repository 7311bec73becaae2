// The system dictionary entries.
#include "shell/system_dict.h"

#include <string_view>

#include "dictionary/dictionary_entries.h"
#include "dictionary/module_registration.h"

namespace qzv {

namespace {

struct T_System_Entry {
    std::string_view Id;
    std::string_view Name;
    std::string_view Master_Table;
    std::string_view Search_Form;
};

constexpr T_System_Entry System_Entries[] = {
    {"S_USER", "User", "S_USER_TBL", "SEARCH_USER"},
    {"S_GROUP", "Sec. Users Groups", "S_GRP_TBL", "SEARCH_USER"},
    {"S_Rep_Config", "Rep. Configuration", "S_REP_CONFIG_HEADER_TBL", ""},
    {"S_DICT_TYPE", "Dictionary Type", "S_DICT_TYPE_TBL", "S_DICT_TYPE_FORM"},
    {"S_DICT_VAL", "Dict. Values", "S_DICT_VAL_TBL", "S_DICT_VAL_FORM"},
    {"S_LOCAL_AMOUNT", "Local Amount", "", ""},
    {"S_CURR_AMOUNT", "Amount", "", ""},
    {"S_CURR_RATE", "Curr. Rate", "", ""},
    {"S_CLOSE_LEVEL", "Close Level", "S_CLOSE_LEVEL_TBL", "Q_S_CLOSE_LEVEL"},
    {"S_CLOSE_LEVEL_TRANS", "Close  Level Trans", "S_GRP_MODULE_TBL", "Q_S_CLOSE_LEVEL_TRANS"},
    {"S_FORM_ALARM", "Alarm System", "S_FORM_ALARM_TBL", "S_FORM_ALARM"},
    {"S_EMPTY_DATA", "", "", ""},
    {"S_SAVED_REP", "Saved Reports", "S_SAVED_REPORTS", "Search_Printed_Reports"},
    {"S_DICT_SEND_LIST", "Send List", "S_DICT_SEND_LIST_TBL", ""},
    {"S_NOTIFY", "Notification System", "S_NOTIFY_TBL", "S_NOTIFY"},
    {"S_RESALAH", "Resalah", "S_BAREED_TBL", ""},
    {"S_USER_REP", "Users Reports", "S_DICT_VAL_TBL", "S_DICT_VAL_FORM"},
    {"S_COMP", "Comp", "S_MASTER_COMP_TBL", ""},
    {"S_DB_OP", "DB Op", "S_DICT_IMAGE_TBL", "S_O_DB_OP"},
    {"S_FORM_REP", "From Reports", "S_DICT_VAL_TBL", "S_FORM_REP"},
    {"S_BACKGROUND_PROCESS", "Timing Process", "S_BACKGROUND_PROCESS_TBL", "S_BACKGROUND_PROCESS"},
    {"S_NAME", "Name", "", ""},
    {"S_DESCR", "Descr", "", ""},
    {"S_DATA_COLLECT", "Data Collect", "S_DATA_COLLECT_TBL", "S_S_DATA_COLLECT"},
    {"S_TIME", "Time", "", ""},
    {"S_TIME_TEXT", "Time", "", ""},
    {"S_APPROVE_GRP", "Approval Groups", "S_OBJ_DEF_TBL", "S_APPROVE_GRP_FORM"},
    {"S_DICT_OBJ_GRP", "Objects Groups", "S_OBJ_DEF_TBL", "S_USER_GRP_FORM"},
    {"S_RATIO", "Ratio", "", ""},
    {"S_DETAILED", "Detailed", "", ""},
    {"S_LEVEL", "Level", "", ""},
    {"S_HELD", "Held", "", ""},
    {"S_MOBILE_DATA", "Mobiles Numbers", "S_DICT_VAL_TBL", "S_DICT_VAL_FORM"},
    {"S_DATE", "Date", "", ""},
    {"S_REF_NO", "Ref. No.", "", ""},
    {"S_DOC_DATE", "Doc. Date", "", ""},
    {"S_DOC_ID", "Doc ID", "", ""},
    {"S_NOTES", "Notes", "", ""},
};

// The entries found by their master table's own key, without the system prefix.
constexpr std::string_view Unprefixed[] = {"S_USER", "S_GROUP", "S_REP_CONFIG"};

TSystem_Dict*& System_Dict() {
    static TSystem_Dict* module = nullptr;
    return module;
}

}  // namespace

void TSystem_Dict::Design() {
    Module_Id = "00";
    for (const T_System_Entry& entry : System_Entries) {
        auto* dict = plat::Make<O_Dict>(this);
        dict->set_Name(std::string(entry.Id));
        dict->Obj_Name().Assign("", entry.Name);
        dict->set_master_Table_Info_Name(entry.Master_Table);
        dict->FSearch = std::string(entry.Search_Form);
        for (std::string_view id : Unprefixed)
            if (dict->Id() == id) dict->F_Use_System_Prefix = Logic_False;
        // A user is found by his id: the grids that show a user's name beside his id join the
        // users' table on it.
        if (dict->Id() == "S_USER") dict->set_Fld_Names_Arab("USER_ID");
        // A report configuration is found by REP_ID and takes the next number of its table when
        // it is first saved.
        if (dict->Id() == "S_REP_CONFIG") {
            dict->set_Fld_Names_Arab("REP_ID");
            dict->set_Auto_Type(atContinous);
        }
        // Local amounts are numbers with two decimals until the company defines them: the forms
        // show amounts through this entry and round prices and discounts to its decimals.
        if (dict->Id() == "S_LOCAL_AMOUNT") {
            dict->set_Data_Type(IS_NUMBER);
            dict->Format().set_Length(15);
            dict->Format().set_Dec(2);
        }
    }
}

int System_Dict_Start() {
    TSystem_Dict*& module = System_Dict();
    if (module == nullptr) module = plat::Make<TSystem_Dict>(nullptr);
    return Register_Module_Data("00", *module);
}

void System_Dict_End() {
    TSystem_Dict*& module = System_Dict();
    if (module != nullptr) module->Free();
    module = nullptr;
}

}  // namespace qzv
