// The stock parameters.
#include "stock/st_params.h"

#include <string>

#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/dictionary_saving.h"
#include "shell/param_objects.h"

namespace qzv {

namespace {

// Declares the stock parameters and, after loading them, carries their values over to the
// dictionaries of the session. Design builds the properties, a load fills them, and the rules then
// adjust values that depend on one another before any dictionary setting is derived from them. The
// full load goes on to bar code, cost and quantity dictionaries; the general load stops after the
// store and dimension rules. The dictionaries are shared through the session, so a load has
// effects beyond this object.
constexpr T_Property_Type ST_Txt = PROPERTY_TEXT, ST_Lgc = PROPERTY_LOGIC, ST_Num = PROPERTY_NUM;

// The module the stock dictionaries are written back for.
constexpr std::string_view Stock_Module = "ST";

// The fourth field, where given, is the name the code reaches the parameter by, as in
// Text("Default_Store"); the others are reached by their first field. These lookups go by text, so
// a name changed here must be changed in the methods below as well.
constexpr T_Param_Def ST_Param_Defs[] = {
    {"ST_DEF_ST", ST_Txt, {}, "Default_Store"},
    {"ST_DEF_PRJ", ST_Txt, {}, "Default_Project"},
    {"ST_DEF_CC", ST_Txt, {}, "Default_Cost_Center"},
    {"ST_FORCE_DEF_STORE", ST_Lgc, {}, "Force_Default_Store"},
    {"ST_FORCE_DEF_PRJ", ST_Lgc, {}, "Force_Default_Project"},
    {"ST_FORCE_DEF_CC", ST_Lgc, {}, "Force_Default_Cost_Center"},
    {"ST_Z_QTY", ST_Txt, {}, "Issue_With_Over_Draft"},
    {"ST_Z_PRJ", ST_Lgc, {}, "Allow_Empty_Prj"},
    {"ST_Z_CC", ST_Lgc, {}, "Allow_Empty_CC"},
    {"ST_LINK2GL", ST_Lgc, {}, "Linked2GL"},
    {"ST_EVALUATION", ST_Txt, {}, "Stock_evaluation_Method"},
    {"ST_ISSUE_METHOD", ST_Txt, {}, "Issue_Method"},
    {"ST_OFFLINE_COST", ST_Lgc},
    {"ST_USE_QTY2", ST_Lgc},
    {"ST_POST2GL_BY_GROUP", ST_Lgc},
    {"ST_USE_BAR_CODE", ST_Lgc},
    {"ST_BAR_CODE_AUTO", ST_Lgc},
    {"ST_PACKAGE", ST_Lgc},
    {"ST_ALLOW_DUPLICATE_ITEMS", ST_Lgc},
    {"ST_UPDATE_VOU_SIGN", ST_Lgc},
    {"ST_USE_LOCATION", ST_Lgc},
    {"ST_LOC_MULTI_ITEM", ST_Lgc},
    {"PU_PO_FORCE_INV", ST_Lgc},
    {"SA_PO_FORCE_INV", ST_Lgc},
    {"ST_LOAD_FROM_OTHER", ST_Lgc},
    {"ST_GENERATE_JV", ST_Lgc},
    {"ST_HIDE_COST", ST_Lgc},
    {"ST_NEW_POST", ST_Lgc},
    {"ST_QTY_NOT_MORE_PU_PO_QTY", ST_Lgc},
    {"ST_QTY_NOT_MORE_SA_SO_QTY", ST_Lgc},
    {"ST_USE_PACKING_BAR_CODE", ST_Lgc},
    {"ST_PACKING_BAR_CODE_AUTO", ST_Lgc},
    {"ST_USE_BUDGET", ST_Lgc},
    {"ST_BUDGET_HAS_BALANCE", ST_Lgc},
    {"ST_BUDGET_TRANS_FIXED_ITEMS", ST_Lgc},
    {"ST_BUDGET_EXCEED_BALANCE", ST_Lgc},
    {"ST_DIM_AFFECT_QTY", ST_Lgc},
    {"ST_SET_REST_BALANCE_IN_QTY", ST_Lgc},
    {"ST_PO_ITEMS_MUST_EXIST", ST_Lgc},
    {"ST_USE_STORE_MIN_QTY", ST_Lgc},
    {"ST_SERIAL_WITH_VOUCHER", ST_Lgc},
    {"ST_ISSUE_ITEM_IN_SEQUENCE", ST_Lgc},
    {"ST_SERIAL_HAS_QTY", ST_Lgc},
    {"ST_USE_DIM", ST_Lgc},
    {"ST_SERIAL_MUST_EXIST", ST_Lgc},
    {"ST_SALES_HAS_FREE_QTY", ST_Lgc},
    {"ST_ITEM_USES_DIM_SET2ON", ST_Lgc},
    {"ST_POST_SALES_BY_GRP", ST_Lgc},
    {"ST_CHECK_QTY_ON_SAVE", ST_Lgc},
    {"ST_CALC_COST_ON_START", ST_Lgc},
    {"ST_QTY_DECIMALS", ST_Num},
    {"ST_BAR_CODE_WIDTH", ST_Num},
    {"ST_SHOW_COST", ST_Num},
    {"ST_COST_DECIMALS", ST_Num},
    {"ST_EDIT_TOTAL_COST", ST_Num},
    {"ST_CHECK_PACKAGE_QTY", ST_Num},
    {"ST_PACKING_BAR_CODE_WIDTH", ST_Num},
    {"ST_ITEM_DIM_COUNT", ST_Num},
    {"ST_POST_GRP_LEVEL", ST_Txt},
    {"ST_STORE_MIN_QTY", ST_Txt},
};

// Read by the full load but not written back by a save of the object.
constexpr std::string_view Read_Only_Params[] = {"Linked2GL", "Issue_Method",
                                                 "Stock_evaluation_Method"};

}  // namespace

void TC_ST_Param::Design() {
    for (const char* key : {"COMP_ID", "USER_ID"}) {
        auto* prop = plat::Make<O_Property>(this);
        prop->set_Name(key);
        prop->set_Prop_Type(PROPERTY_TEXT);
        prop->set_Fld_Name(key);
        // The two keys are not parameters themselves and must stay out of the saved values.
        prop->Saved = Logic_False;
        // Set on both passes, so the last key in the list remains: USER_ID. Changing the order of
        // the list would change the object's id.
        ID_Prop = prop;
    }
    Add_Params(ST_Param_Defs);
}

// Runs after the values are read and works on them in place. It turns switches on but never off,
// so a store dictionary already forced stays forced when the parameter is off.
void TC_ST_Param::Apply_Store_And_Dim_Rules() {
    const std::string store = Text("Default_Store");
    O_Dict* stores = Get_Dict_By_Id(session_id(), "ST_STORE");
    if (!Is_Empty_Value(store) && stores != nullptr) {
        stores->Dict_Default_Value().set_AsText(store);
        if (Logic("Force_Default_Store") == Logic_True) stores->F_Force_Default = Logic_True;
    }
    // Either setting implies dimensions: with ST_ITEM_DIM_COUNT at 2, ST_USE_DIM ends up on even
    // if it was stored as off.
    if (Logic("ST_DIM_AFFECT_QTY") == Logic_True) Param("ST_USE_DIM")->set_AsLogic(Logic_True);
    if (Num("ST_ITEM_DIM_COUNT") > 0) Param("ST_USE_DIM")->set_AsLogic(Logic_True);
}

T_Logic TC_ST_Param::Load_Gen_Parameters() {
    Init_Data();
    const T_Logic read = Load_Class_Params(*this);
    // Applied whatever the read returned; the result tells the caller whether the values can be
    // relied on.
    Apply_Store_And_Dim_Rules();
    return read;
}

T_Logic TC_ST_Param::Load_ST_Parameters() {
    // The flag is raised just for the time of the load and lowered again below, whether or not the
    // read succeeded. A return put between the two loops would leave these parameters open to
    // being written back by a save.
    for (std::string_view name : Read_Only_Params) Param(name)->Saved = Logic_True;
    Init_Data();
    const T_Logic read = Load_Class_Params(*this);
    Apply_Store_And_Dim_Rules();
    for (std::string_view name : Read_Only_Params) Param(name)->Saved = Logic_False;
    // Set after the load, so it overrides whatever was stored.
    Param("ST_GENERATE_JV")->set_AsLogic(Logic_False);
    if (Logic("ST_PACKAGE") != Logic_True) Param("ST_CHECK_PACKAGE_QTY")->set_AsNum(0);
    // After a failed read the bar code, cost and quantity dictionaries keep their present
    // settings.
    if (read == Logic_True) Apply_Dict_Settings();
    return read;
}

// Any of the dictionaries may be absent from the session, so each is tested before use.
void TC_ST_Param::Apply_Dict_Settings() {
    const std::string& sid = session_id();
    O_Dict* bar_code = Get_Dict_By_Id(sid, "ST_BAR_CODE");
    const int bar_width = static_cast<int>(Num("ST_BAR_CODE_WIDTH"));
    // A width of 0 or less leaves the dictionary's own length alone. The decimals below have no
    // such exception: 0 is a valid count and is applied.
    if (bar_code != nullptr && bar_width > 0) bar_code->Format().set_Length(bar_width);
    if (O_Dict* cost = Get_Dict_By_Id(sid, "ST_COST")) {
        cost->Format().set_Dec(static_cast<int>(Num("ST_COST_DECIMALS")));
        // Set in both cases, so that costs hidden by an earlier load show again once ST_HIDE_COST
        // is off.
        cost->set_Ctrl_Mode(Logic("ST_HIDE_COST") == Logic_True ? CONTROL_IS_ALWAYS_HIDDEN
                                                                : CONTROL_IS_UNKNOWN);
    }
    if (O_Dict* qty = Get_Dict_By_Id(sid, "ST_QTY"))
        qty->Format().set_Dec(static_cast<int>(Num("ST_QTY_DECIMALS")));
    O_Dict* qty2 = Get_Dict_By_Id(sid, "ST_QTY2");
    if (qty2 == nullptr) return;
    const T_Control_Mode wanted =
        Logic("ST_USE_QTY2") == Logic_True ? CONTROL_IS_UNKNOWN : CONTROL_IS_HIDDEN;
    // Compared with the stored mode, so that the dictionary is written to disk on a real change
    // and not on each load.
    if (qty2->Stored_Ctrl_Mode() == wanted) return;
    qty2->set_Ctrl_Mode(wanted);
    Save_Dict2Disk(Stock_Module, *qty2);
}

}  // namespace qzv
