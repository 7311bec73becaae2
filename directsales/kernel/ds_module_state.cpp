// The values of the direct-selling module.
#include "directsales/kernel/ds_module_state.h"

#include "core/data_table.h"
#include "directsales/kernel/distr_buffers.h"
#include "directsales/kernel/sa_params.h"
#include "shipments/ship_params.h"
#include "stock/gl_params.h"

namespace qzv {

namespace {

// The texts, flags and tables of the module; the shared parameters are declared last, so that
// they go first.
struct T_DS_Module_State {
    // Runs for each new state, so the form ids are filled in again after a restart. They are
    // stored as Upper_Text returns them; an exact comparison needs its id put through the same
    // function.
    T_DS_Module_State() {
        for (const char* id : {"T_DS_Stock_issue_multi", "T_DS_Sales_Issue", "D_E_RC_INV",
                               "D_E_RT_INV", "T_DS_CHANGE_INV"})
            Stock_Form_Ids.add(Upper_Text(id));
    }

    std::string Branch_Prefix, Srv_Center_Branch, Srv_Center_Name, Def_Srv_Center, Shift_Id,
        Shift_Date, Country;
    T_Logic Self_Contractor = Logic_False;
    C_DS_Main_Data Main_Data;
    Text_Lines Stock_Form_Ids;
    O_Data_Table Sales_Locations;
    // Null until a caller puts a table in, and dropped with the state.
    std::unique_ptr<O_Data_Table> Shipment_Comp_Cache, Shipment_Place_Cache, State_Cache,
        Shipment_Zone_Cache;
    T_DS_Shared_Params Params;
    plat::Owned<TC_DS_Ship_Params> Ship_Params;
    // Members are destroyed in reverse order, so this one goes first, then Ship_Params, then
    // Params.
    plat::Owned<TC_GL_Params> GL_Params;
};

std::unique_ptr<T_DS_Module_State>& State_Slot() {
    static std::unique_ptr<T_DS_Module_State> state;
    return state;
}

// Makes the state on first use, so the accessors below also work before DS_Module_State_Start.
T_DS_Module_State& State() {
    std::unique_ptr<T_DS_Module_State>& state = State_Slot();
    if (!state) state = std::make_unique<T_DS_Module_State>();
    return *state;
}

}  // namespace

// Replaces a state that already exists: values set earlier are lost and references taken from the
// accessors dangle.
void DS_Module_State_Start() { State_Slot() = std::make_unique<T_DS_Module_State>(); }

void DS_Module_State_End() {
    // The bonus run's records are held apart, from Init_DS_Calc_Lists on; a run cut short leaves
    // them to the end.
    Free_DS_Calc_Lists();
    // An accessor called after this would make a fresh, empty state.
    State_Slot().reset();
}

// This and the accessors below return references into the state, so a caller should fetch them
// anew and not keep them across a start or an end.
std::string& DS_Branch_Prefix() { return State().Branch_Prefix; }
std::string& DS_Srv_Center_Branch() { return State().Srv_Center_Branch; }
std::string& DS_Srv_Center_Name() { return State().Srv_Center_Name; }
std::string& DS_Def_Srv_Center() { return State().Def_Srv_Center; }
std::string& DS_Shift_Id() { return State().Shift_Id; }
std::string& DS_Shift_Date() { return State().Shift_Date; }
std::string& DS_Country() { return State().Country; }
T_Logic& DS_Self_Contractor() { return State().Self_Contractor; }
C_DS_Main_Data& DS_Main_Data() { return State().Main_Data; }
const Text_Lines& DS_Stock_Form_Ids() { return State().Stock_Form_Ids; }
O_Data_Table& DS_Sales_Locations() { return State().Sales_Locations; }
// Hands out the pointer itself, so that a caller can fill or reset the cache; test it for null
// before use.
std::unique_ptr<O_Data_Table>& DS_Shipment_Comp_Cache() { return State().Shipment_Comp_Cache; }
std::unique_ptr<O_Data_Table>& DS_Shipment_Place_Cache() { return State().Shipment_Place_Cache; }
std::unique_ptr<O_Data_Table>& DS_State_Cache() { return State().State_Cache; }
std::unique_ptr<O_Data_Table>& DS_Shipment_Zone_Cache() { return State().Shipment_Zone_Cache; }
T_DS_Shared_Params& DS_Shared_Params() { return State().Params; }
plat::Owned<TC_DS_Ship_Params>& DS_Ship_Params_Slot() { return State().Ship_Params; }
plat::Owned<TC_GL_Params>& GL_Params_Slot() { return State().GL_Params; }

}  // namespace qzv
