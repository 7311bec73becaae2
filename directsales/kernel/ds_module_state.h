// The values of the direct-selling module, one per program: the branch prefix, the default
// service centre with its name and branch, the open shift, the country, the self-contractor
// switch, the module record, the upper-cased ids of the stock forms, the sales locations, the
// shipment look-up caches and the shared parameter objects. They live in one state object: the
// program's start-up makes it (DS_Module_State_Start, after the sessions start) and frees it
// (DS_Module_State_End, before the sessions end). An accessor used when no state exists (a test
// without the start-up's hook, or after the end) makes a fresh one; the next end frees it.
#pragma once

#include <memory>
#include <string>

#include "core/enumerations.h"
#include "core/text_search.h"
#include "platform/component/component.h"

namespace qzv {

class O_Data_Table;
class TC_SA_Params;
class TC_DS_Ship_Params;
class TC_GL_Params;

// The module's record.
struct C_DS_Main_Data {
    T_Logic Service_Center_flag = Logic_False;
    std::string distr_id;
    std::string distr_aname;
    std::string branch_name;
};

// The shared parameter objects behind Get_SA_Params, Get_SA_Gen_Params and Get_SA_User_Params
// (directsales/kernel/sa_params.h): none until first asked for.
struct T_DS_Shared_Params {
    plat::Owned<TC_SA_Params> All_Levels, Gen_Level, User_Levels;
};

// Makes a fresh module state (the start-up's hook).
void DS_Module_State_Start();
// Frees the module state with what it holds (the start-up's hook; tests).
void DS_Module_State_End();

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
// The rows of SA_Sales_Locations_Tbl keyed by SL_LOC_ID, empty until loaded.
O_Data_Table& DS_Sales_Locations();
// The rows of the shipping companies, shipping places, states and shipping zones: none until
// the shipment routines make them on first use.
std::unique_ptr<O_Data_Table>& DS_Shipment_Comp_Cache();
std::unique_ptr<O_Data_Table>& DS_Shipment_Place_Cache();
std::unique_ptr<O_Data_Table>& DS_State_Cache();
std::unique_ptr<O_Data_Table>& DS_Shipment_Zone_Cache();
// The shared parameter objects.
T_DS_Shared_Params& DS_Shared_Params();

// Shipment posting parameters: the shared object behind Get_DS_Ship_Params
// (shipments/ship_params.h), none until first asked for.
plat::Owned<TC_DS_Ship_Params>& DS_Ship_Params_Slot();
// General-ledger parameters: the shared object behind Get_GL_Params (stock/gl_params.h).
plat::Owned<TC_GL_Params>& GL_Params_Slot();

}  // namespace qzv
