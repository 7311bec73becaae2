// The sales and direct-selling parameters.
#include "directsales/kernel/sa_params.h"

#include <span>

#include "core/basic_sessions.h"
#include "core/code_formats.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/params_table.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/distr_numbering.h"
#include "directsales/kernel/ds_module_state.h"
#include "shell/param_objects.h"

namespace qzv {

namespace {

// Lays out the sales parameters as a table, builds a parameter object from it and keeps three
// shared objects that differ in the levels they read. Design adds the plain parameters and two
// detail groups that share one database table and are told apart by their PARAM_ID key. Each
// loader calls Init_Data before it reads; Load_Parameters goes on to copy some values to the
// module-wide settings and to force or fill in others, so its order of steps matters. The shared
// objects are made and loaded on first use, while Load_DS_Params_And_Srv_Center loads the
// all-levels one again for a given session.
constexpr T_Property_Type SA_Txt = PROPERTY_TEXT, SA_Lgc = PROPERTY_LOGIC, SA_Num = PROPERTY_NUM,
                          SA_Dat = PROPERTY_DATE;

// The parameters in their order of definition.
constexpr T_Param_Def SA_Param_Defs[] = {
    // Texts.
    {"SA_DEF_SM", SA_Txt, {}, "DEF_SM"},
    {"SA_DEF_PRC_RL", SA_Txt, {}, "DEF_PRC_RL"},
    {"SA_DEF_CC", SA_Txt, {}, "DEF_CC"},
    {"SA_DEF_PRJ", SA_Txt, {}, "DEF_PRJ"},
    {"SA_MULTI_CURR", SA_Txt, {}, "MULTI_CURR"},
    {"SA_DEF_SL_LOC", SA_Txt, {}, "DEF_SL_LOC"},
    {"SA_XCEED_LMT", SA_Txt, {}, "XCEED_LMT"},
    {"SA_DEF_ST", SA_Txt, "ST_STORE", "DEF_ST"},
    {"SA_INV_MODE", SA_Txt},
    {"DEF_PRJ", SA_Txt, "PRJ", "PRJ_ID"},
    {"DEF_CC", SA_Txt, "CC", "CC_ID"},
    {"DEF_BRANCH", SA_Txt, {}, "BRANCH_ID"},
    {"DEF_AR_PR_DOC", SA_Txt, "AR_VOU_SUB_TYPE"},
    {"DEF_AP_PR_DOC", SA_Txt, "AP_VOU_SUB_TYPE"},
    {"SA_INV_PRINTER", SA_Txt},
    {"SA_STK_PRINTER", SA_Txt},
    {"SA_ORDER_PRINTER", SA_Txt},
    {"SA_PRINT_INV", SA_Txt},
    {"SA_PRINT_STK", SA_Txt},
    {"SA_PRINT_ORDER", SA_Txt},
    {"DS_CB_FEES_DOC_TYPE", SA_Txt, "CB_DocType"},
    {"DS_CB_CASH_DOC_TYPE", SA_Txt, "CB_DocType"},
    {"DS_CB_CASHBOX", SA_Txt, "CB_CASHBOX"},
    {"DS_HANDEL_FEES_ITEM", SA_Txt, "ST_ITEM"},
    {"DS_CB_CASH_TYPE", SA_Txt, "CB_CashType"},
    {"DS_AP_AC_ID", SA_Txt, "AP_ACC"},
    {"DS_AR_AC_ID", SA_Txt, "AR_ACC"},
    {"DS_AP_PD_DOC_TYPE", SA_Txt, "AP_VOU_SUB_TYPE"},
    {"DS_AP_TITLE_DOC_TYPE", SA_Txt, "AP_VOU_SUB_TYPE"},
    {"DS_AR_CR_FEES_DOC_TYPE", SA_Txt, "AR_VOU_SUB_TYPE"},
    {"SA_CR_INV_PRINTER", SA_Txt},
    {"DS_PACKAGE_TYPE", SA_Txt},
    {"DS_STARTER_KIT_PACKAGE", SA_Txt},
    {"DS_STARTER_KIT_DOC_TYPE", SA_Txt},
    {"DS_RENEWAL_FEES_ITEM", SA_Txt, "ST_ITEM"},
    {"DS_SHIPMENT_FEES_ITEM", SA_Txt, "ST_ITEM"},
    {"DS_NEW_DISTR_FEES_ITEM", SA_Txt, "ST_ITEM"},
    {"DS_PORLA_DISTR", SA_Txt, "DS_DISTR"},
    {"DS_BAG_ITEM", SA_Txt, "ST_ITEM"},
    {"DS_BRANCH_PREFIX", SA_Txt},
    {"DS_SHIPPING_NEW_DISTR_ITEM", SA_Txt, "ST_ITEM", "DS_SHIPPING_NEW_DISTR_ITEM__"},
    {"DS_PROGRAM_ITEM", SA_Txt, "ST_ITEM"},
    {"DS_COUNTRY", SA_Txt},
    {"DS_PROGRAM_ITEM2", SA_Txt, "ST_ITEM"},
    {"DS_PROGRAM_ITEM3", SA_Txt, "ST_ITEM"},
    {"DS_PROGRAM_ITEM4", SA_Txt, "ST_ITEM"},
    {"DS_MOBILE_DISTR", SA_Txt, "DS_DISTR"},
    // Logic switches.
    {"SA_REQ_ORG_VOU", SA_Lgc, {}, "REQ_ORG_VOU"},
    {"SA_Z_SM", SA_Lgc, {}, "Z_SM"},
    {"SA_FORCE_DEF_SL", SA_Lgc, {}, "FORCE_DEF_SL"},
    {"SA_FORCE_DEF_ST", SA_Lgc, {}, "FORCE_DEF_ST"},
    {"SA_FORCE_DEF_SM", SA_Lgc, {}, "FORCE_DEF_SM"},
    {"ST_Z_QTY", SA_Lgc},
    {"SA_ORDER_CHECK_LIMIT", SA_Lgc},
    {"SA_ORDER_HELD_LIMIT", SA_Lgc},
    {"DS_PRN_DISTR_REG", SA_Lgc},
    {"DS_LINK2CB", SA_Lgc},
    {"ST_OFFLINE_COST", SA_Lgc},
    {"DS_ALLOW_STARTER_KIT", SA_Lgc},
    {"DS_RENEWAL_FEES", SA_Lgc},
    {"DS_SHOW_ORDER_IN_INVOICE", SA_Lgc},
    {"DS_SHOW_TAX_IN_INVOICE", SA_Lgc},
    {"DS_ACTIVATION_FOR_COMP", SA_Lgc},
    {"DS_USER_IN_INVOICE_ID", SA_Lgc},
    {"DS_SHIPMENT_PLACE_IN_INVOICE", SA_Lgc},
    {"DS_USE_SELF_CONTRACTOR", SA_Lgc},
    {"DS_GENERATE_TAX_INV", SA_Lgc},
    {"DS_NON_STOCK_NO_TAX", SA_Lgc},
    {"DS_ZONE_FOR_COMP", SA_Lgc},
    {"DS_SHIP_PRICE_FOR_BRANCH", SA_Lgc},
    {"DS_USER_IN_CASH_INV", SA_Lgc},
    {"DS_SO_CASH_CREDIT", SA_Lgc},
    {"DS_INV_MAX_QTY", SA_Lgc},
    {"DS_NO_OP_EXCHANGE", SA_Lgc},
    {"DS_NO_OP_ST_ISSUE", SA_Lgc},
    {"DS_NO_OP_CR_INV", SA_Lgc},
    {"DS_CHANGE_PASSWORD", SA_Lgc},
    {"DS_ACTIVATION_PROG_CHOOSE_ITEM", SA_Lgc},
    {"DS_MAX_QTY_FROM_ITEM_DEF", SA_Lgc},
    {"DS_USE_ORDER_DATE_WITH_PROGRAMS", SA_Lgc},
    {"DS_USE_ITEM_CLASSIFY", SA_Lgc},
    {"DS_NEW_DISTR_FREE_USE", SA_Lgc},
    {"DS_NO_INV_IF_RSRV", SA_Lgc},
    {"DS_MAX_QTY_IN_PERIOD", SA_Lgc},
    {"DS_USE_OTP", SA_Lgc},
    {"DS_INV_IN_ISSUE_OTHER_BR", SA_Lgc},
    {"DS_CAN_UPDATE_DISTR_DATA", SA_Lgc},
    {"DS_NO_BAG_WITH_SHIPMENT", SA_Lgc},
    {"DS_CALC_TAX_WITH_INVOICE", SA_Lgc},
    {"DS_PORLA_DEF_SPONSOR", SA_Lgc},
    // Numbers.
    {"SA_MIN_RECRUIT_BP", SA_Num, {}, "SA_Min_RECRUIT_BP"},
    {"SA_INACTIVE_MONTHES", SA_Num},
    {"DS_TERMINATED_MONTHES", SA_Num, {}, "SA_TERMINATED_MONTHES"},
    {"DS_REG_FEES", SA_Num},
    {"DS_HANDEL_LIMIT", SA_Num},
    {"DS_MIN_RECRUIT_BP", SA_Num, {}, "DS_Min_RECRUIT_BP"},
    {"DS_GEN_TAX_FREE", SA_Num},
    {"DS_FAMILY_TAX_FREE", SA_Num},
    {"DS_INCOME_RATIO_TAX_FREE", SA_Num},
    {"DS_TAX_PERCENT", SA_Num},
    {"DS_MAX_RET_DAYS", SA_Num},
    {"DS_USER_ID_WIDTH", SA_Num},
    {"DS_MAX_CR_RET_DAYS", SA_Num},
    {"DS_PAG_BP", SA_Num, {}, "DS_BAG_BP"},
    {"DS_FEES_TYPE", SA_Num, {}, "DS_Fees_Type"},
    {"DS_INV_TAX_PERCENT", SA_Num},
    {"DS_START_LATE_BONUS_MONTHS", SA_Num},
    {"DS_LATE_BONUS_MONTHS", SA_Num},
    {"DS_DAY_NO_FOR_LATE_BONUS", SA_Num},
    {"DS_MIN_ADMIN_INV_BP", SA_Num},
    {"DS_RET_DAYS_NEXT_MONTH", SA_Num, {}, "DS_RET_DAYS_NEXT_MONTH_not_used"},
    {"DS_RET_TAX_PERCENT", SA_Num},
    {"DS_ID_CARD_WIDTH", SA_Num},
    {"DS_MIN_ADMIN_INV_AMOUNT", SA_Num},
    {"DS_ADMIN_INV_AMOUNT", SA_Num},
    {"DS_INV_BONUS_PERCENT", SA_Num},
    {"DS_PACKING_WEIGHT", SA_Num},
    {"DS_SHIP_INV_TAX_PERCENT", SA_Num},
    {"DS_MAX_BONUS_AS_ITEMS", SA_Num},
    {"DS_MAX_LATE_BONUS_AS_ITEMS", SA_Num},
    {"DS_MAX_ACTIVATION_ITEM_BP", SA_Num},
    {"DS_MIN_ACTIVATION_ITEM_BP", SA_Num},
    {"DS_MIN_SHOWER_BP", SA_Num, {}, "DS_MIN_SHOWER_BP_not_used"},
    {"DS_SHOWER_PERCENT", SA_Num, {}, "DS_SHOWER_PERCENT_not_used"},
    {"DS_NEW_DISTR_FREE_BP", SA_Num},
    {"DS_MIN_INV_BP_FOR_ITEM_RATIO", SA_Num},
    {"DS_MAX_DAYS_FOR_CHANGE", SA_Num},
    {"DS_MAX_INV_IN_SHIPMENT", SA_Num},
    // Dates.
    {"DS_DISTR_OFFER_FROM_DATE", SA_Dat},
    {"DS_DISTR_OFFER_TO_DATE", SA_Dat},
    {"DS_INACTIVE_PROGRAM_FROM_DATE", SA_Dat},
    {"DS_INACTIVE_PROGRAM_TO_DATE", SA_Dat},
    {"DS_NEW_DISTR_FREE_FROM_DATE", SA_Dat},
    {"DS_NEW_DISTR_FREE_TO_DATE", SA_Dat},
    {"DS_NO_INV_RSRV_TO_DATE", SA_Dat},
    {"DS_MAX_QTY_FROM_DATE", SA_Dat},
    {"DS_MAX_QTY_TO_DATE", SA_Dat},
    {"DS_NO_INV_RSRV_FROM_DATE", SA_Dat},
};

// A column of a detail group: component name, column, type and dictionary id.
struct T_SA_Detail_Col {
    // Name is what Get_Col is asked for, Column the field it is stored in; the two differ where a
    // group puts its own meaning on a shared column.
    std::string_view Name, Column;
    T_Property_Type Type;
    std::string_view Dict_Id = {};
};

constexpr T_SA_Detail_Col Inv_Item_Cols[] = {
    {"ID", "ID", SA_Txt, "ST_ITEM"},
    {"COUNTER", "COUNTER", SA_Txt},
    {"QTY", "QTY", SA_Num},
    {"DS_INV_ITEM_TYPE", "SENT", SA_Txt},
};

// The shower rows reuse columns of the invoice items: the start date sits in ID, the ratio in QTY
// and the minimum BP in LREMARKS, which is typed as a number here. The date is kept as text, so
// get_shower_data compares it as text.
constexpr T_SA_Detail_Col Shower_Cols[] = {
    {"DS_SHOWER_RATIO_DATE", "ID", SA_Txt},
    {"DS_SHOWE_COUNTER", "COUNTER", SA_Txt},
    {"DS_SHOWER_RATIO", "QTY", SA_Num},
    {"DS_SHOWER_MIN_BP", "LREMARKS", SA_Num},
};

constexpr std::string_view Params_Detail_Table = "DS_DEF_INV_ITEMS_TBL";
// Design names the group with this constant and get_shower_data finds it by the same one.
constexpr std::string_view Shower_Grid = "DS_SHOWER_RATIO_GRID";

// A detail group on the parameters' detail table with its columns, the one named `counter`
// (when given) numbering the rows.
O_Detailed_Attributes* Make_Detail_Group(TC_SA_Params& owner, std::string_view name,
                                         std::span<const T_SA_Detail_Col> cols,
                                         std::string_view counter = {}) {
    auto* attrs = plat::Make<O_Detailed_Attributes>(&owner);
    attrs->set_Name(std::string(name));
    attrs->Table_Info_name = std::string(Params_Detail_Table);
    for (const T_SA_Detail_Col& def : cols) {
        auto* col = plat::Make<O_Detail_Property>(&owner);
        col->set_Name(std::string(def.Name));
        col->set_Prop_Type(def.Type);
        col->set_Fld_Name(def.Column);
        col->set_Dict_Id(def.Dict_Id);
        col->set_Detailed_Attributes(attrs);
        // With no counter given the name is empty and matches none of the columns, so Counter_Col
        // is left as it was made; that is the case for the invoice items.
        if (def.Name == counter) attrs->Counter_Col = col;
    }
    return attrs;
}

}  // namespace

void TC_SA_Params::Design() {
    // The fourth text of a definition, where given, is the name that Param, Text, Logic and Num
    // look up; without it the key serves. SA_DEF_SL_LOC is therefore read as DEF_SL_LOC, and
    // DS_COUNTRY under its own name.
    Add_Params(SA_Param_Defs);
    // The handler holds this object's address, so the group must not be used once the parameters
    // object is gone.
    Make_Detail_Group(*this, "DS_DEF_INV_ITEM_DETAIL", Inv_Item_Cols)->KeyFldsEvent =
        [this](O_Flds& flds) { DS_DEF_INV_ITEM_DETAILKeyFldsEvent(flds); };
    O_Detailed_Attributes* shower =
        Make_Detail_Group(*this, Shower_Grid, Shower_Cols, "DS_SHOWE_COUNTER");
    shower->KeyFldsEvent = [this](O_Flds& flds) { DS_SHOWER_RATIO_GRIDKeyFldsEvent(flds); };
}

void TC_SA_Params::DS_DEF_INV_ITEM_DETAILKeyFldsEvent(O_Flds& flds) {
    // Without this key field the rows of the two groups could not be told apart, since both sit in
    // the same table.
    flds.Add_Text_Fld("PARAM_ID", "DS_INV_ITEM");
}

void TC_SA_Params::DS_SHOWER_RATIO_GRIDKeyFldsEvent(O_Flds& flds) {
    flds.Add_Text_Fld("PARAM_ID", "DS_SHOWER_PARAM");
}

T_Logic TC_SA_Params::Load_Parameters() {
    const std::string& sid = session_id();
    // Runs before the read so that the deleted rows cannot supply a default store. The comparison
    // is on text: "0000" is a shorter run of zeros and sorts below the twenty zeros, so it goes,
    // while "00000000000000000001" stays.
    Delete_Param(sid, "SA_DEF_ST", "PARAM_VAL <" + Sql_Text_Literal("00000000000000000000"));
    O_Abs_Property* multi_curr = Param("MULTI_CURR");
    // Saved is on while the defaults are set and the rows are read, and is turned off again below;
    // the two assignments belong together.
    multi_curr->Saved = Logic_True;
    Init_Data();
    const T_Logic read = Load_Class_Params(*this);

    // These assignments run whatever the read gave, so after a failed read the module values
    // receive the defaults.
    DS_Def_Srv_Center() = Text("DEF_SL_LOC");
    DS_Self_Contractor() = Logic("DS_USE_SELF_CONTRACTOR");
    // The blank country is filled in on the parameter first, so that the parameter and the module
    // value copied from it agree.
    if (Is_Empty_Text(Text("DS_COUNTRY"))) Param("DS_COUNTRY")->set_AsText("QVR");
    DS_Country() = Text("DS_COUNTRY");

    // Set after the load, so that a stored '1' is overridden.
    Param("DS_ZONE_FOR_COMP")->set_AsLogic(Logic_False);
    multi_curr->Saved = Logic_False;

    if (read == Logic_True) {
        const std::string prefix = Text("DS_BRANCH_PREFIX");
        // Falls back on the service centre held in the module value, so this has to come after
        // that assignment. With a blank prefix and a DEF_SL_LOC of "05" the branch prefix becomes
        // "05".
        DS_Branch_Prefix() = Is_Empty_Text(prefix) ? DS_Def_Srv_Center() : prefix;
        Apply_User_Id_Width();
        Read_Default_Store();
    }

    // Loaded even when the read of the plain parameters failed; the result returned below is that
    // read's and says nothing about these rows.
    Disk2Detail_Class_By_Key();
    // Cleared by this loader alone: the objects filled by Load_gen_Parameters and
    // Load_user_Parameters keep what their rows hold.
    Param("DS_GENERATE_TAX_INV")->set_AsLogic(Logic_False);
    return read;
}

void TC_SA_Params::Apply_User_Id_Width() {
    // The cast drops a fraction, so 0.5 becomes 0 and counts as no width. Zero and negative widths
    // leave the dictionary as it is.
    const int width = static_cast<int>(Num("DS_USER_ID_WIDTH"));
    if (width <= 0) return;
    O_Dict* users = Get_Dict_By_Id(session_id(), "S_USER");
    if (users == nullptr) return;
    users->Format().set_Length(width);
    // The first level takes the length read back from the format, so it agrees with what the line
    // above left there; the two lines cannot be swapped.
    users->Format().Levels().Put(1, users->Format().Length());
}

void TC_SA_Params::Read_Default_Store() {
    O_Abs_Property* store = Param("DEF_ST");
    // A store that the read has already supplied is kept.
    if (!Is_Empty_Value(store->AsText())) return;
    std::string value;
    // The text starts empty, so if the call leaves it alone the store stays empty.
    Get_Param_Str(session_id(), "NO", "SA_DEF_ST", value);
    store->set_AsText(value);
}

int TC_SA_Params::Load_gen_Parameters() {
    // Starting from the defaults keeps the values of an earlier load from showing through where no
    // row exists now.
    Init_Data();
    return Load_Gen_Class_Params(*this);
}

int TC_SA_Params::Load_user_Parameters() {
    Init_Data();
    return Load_User_Class_Params(*this);
}

int TC_SA_Params::get_shower_data(std::string_view inv_date, long double& shower_ratio,
                                  long double& shower_min_bp) const {
    // Zeroed before any exit, so the caller gets zeros when the group is missing or when every row
    // starts later than the invoice.
    shower_ratio = 0;
    shower_min_bp = 0;
    const O_Abs_Detail_Class* rows = Detail_By_Id(Shower_Grid);
    if (rows == nullptr) return 0;
    const O_Detail_Property* dates = rows->Get_Col("DS_SHOWER_RATIO_DATE");
    for (int row = 0; row < rows->Rows_Count(); ++row) {
        // The first row not starting after the invoice wins, so the result depends on the rows
        // running latest first. With starts 20240301 and 20240101, an invoice of 20240215 skips
        // the first and takes the second. Comparing as text needs both dates in the same
        // year-first form; an empty start date is not after any date and so matches.
        if (dates->Get_AsText(row) > inv_date) continue;
        shower_ratio = rows->Get_Col("DS_SHOWER_RATIO")->Get_AsNum(row);
        shower_min_bp = rows->Get_Col("DS_SHOWER_MIN_BP")->Get_AsNum(row);
        break;
    }
    return 0;
}

bool TC_SA_Params::is_porla_distr(std::string_view distr_id) const {
    // Without this test an empty id would equal either parameter left unset and be taken for one
    // of those distributors.
    if (Is_Empty_Value(distr_id)) return false;
    return distr_id == Text("DS_PORLA_DISTR") || distr_id == Text("DS_MOBILE_DISTR");
}

namespace {

// The shared object of the slot, made in the main session and loaded on first call.
template <class Load>
TC_SA_Params& Shared_Params(plat::Owned<TC_SA_Params>& slot, Load load) {
    if (!slot) {
        // The slot is filled before the load runs, so a call for the same object from within the
        // load gets this one instead of making a second. A load that fails is not tried again
        // here, as the slot stays filled.
        slot.reset(plat::Make<TC_SA_Params>(nullptr));
        load(*slot);
    }
    return *slot;
}

}  // namespace

// The first call also has the side effects of Load_Parameters, such as deleting default-store rows
// and setting DS_Country; the loaders behind the two getters below have no such steps.
TC_SA_Params& Get_SA_Params() {
    return Shared_Params(DS_Shared_Params().All_Levels,
                         [](TC_SA_Params& params) { params.Load_Parameters(); });
}

TC_SA_Params& Get_SA_Gen_Params() {
    return Shared_Params(DS_Shared_Params().Gen_Level,
                         [](TC_SA_Params& params) { params.Load_gen_Parameters(); });
}

TC_SA_Params& Get_SA_User_Params() {
    return Shared_Params(DS_Shared_Params().User_Levels,
                         [](TC_SA_Params& params) { params.Load_user_Parameters(); });
}

void Load_DS_Params_And_Srv_Center(std::string_view session_id) {
    // An existing object is kept and loaded again, not replaced, so references handed out earlier
    // by Get_SA_Params stay valid and see the new values.
    plat::Owned<TC_SA_Params>& params = DS_Shared_Params().All_Levels;
    if (!params)
        params.reset(plat::Make<TC_SA_Params>(nullptr, session_id));
    else
        params->set_session_id(session_id);
    params->Load_Parameters();
    // Tests the value that Load_Parameters has just published, so the load must come first.
    if (Is_Empty_Value(DS_Def_Srv_Center())) return;
    O_Flds centre;
    // Leaves before either value is written, so the name and the branch change together.
    if (Get_Sales_Location(DS_Def_Srv_Center(), centre) != 0) return;
    DS_Srv_Center_Name() = Trim_Text(centre.Name_AsText("ANAME"));
    DS_Srv_Center_Branch() = Trim_Text(centre.Name_AsText("BRANCH_ID"));
}

}  // namespace qzv
