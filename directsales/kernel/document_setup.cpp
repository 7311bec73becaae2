// The shared set-up of the direct-selling documents.
#include "directsales/kernel/document_setup.h"

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/sa_params.h"

namespace qzv {

namespace {

// One document dictionary's numbering: a switch is '1', '0', or 'A' / 'B' for the parameter
// DS_USER_IN_CASH_INV / DS_USER_IN_INVOICE_ID.
struct T_DS_Numbering {
    std::string_view Dict_Id;
    char User_Prefix;
    char Navigation;
    // 0 for a dictionary that keeps the code length it already has.
    int Width;
    // Left empty by the rows that name no prefix dictionary; Set_Dict_Numbering then leaves that
    // setting alone.
    std::string_view Prefix_Dict_Id = {};
};

constexpr T_DS_Numbering DS_Numberings[] = {
    {"ST_IN_SAL_VOU_ID", 'B', '0', 12},
    {"ST_IN_ST_VOU_ID", 'B', '0', 0},
    {"ST_OUT_ST_VOU_ID", 'B', '0', 0},
    {"DS_DISTR_OFFER", '1', '0', 12},
    {"AR_CASH_INV", 'A', '0', 10},
    {"AR_RET_CASH", 'A', '0', 10},
    {"AR_CREDIT_INV", '1', '0', 12},
    {"AR_RET_CREDIT", '1', '0', 12},
    {"DS_CHANGE_INV", '1', '0', 12},
    {"DS_SHIP_HELD", '1', '0', 12},
    {"DS_SHIP_UNHELD", '1', '0', 12},
    {"DS_SHIP_WEIGHT", '1', '1', 12},
    {"DS_SHIP_VOID", '1', '1', 12},
    {"AR_PAYMENT_RECEIPT", '1', '1', 12},
    {"DS_PAY_FOR_DISTR", '1', '0', 12},
    {"DS_PAYMENT_ORDER", '0', '0', 14, "DS_DISTR"},
    {"DS_DISTR_DEDUCTION", '1', '0', 12},
    {"DS_CASHIER_DLV", '0', '0', 0},
    {"DS_CASH_SHIP", '1', '0', 12},
    {"DS_SHIPMENT", '1', '0', 12},
    {"DS_SHIPMENT_ADD_PACKING", '1', '1', 12},
    {"DS_SHIPMENT_DLV", '1', '1', 12},
    {"DS_SHIPMENT_RET_DLV", '1', '1', 12},
    {"DS_STOCK_ISSUE_MULTI", '1', '0', 12},
    {"ST_OUT_SAL_VOU_ID", '1', '0', 12},
    {"SA_SA_ORDER", '0', '0', 0},
    {"DS_CHANGE_SPONSOR_REQUEST", '1', '0', 0},
    {"DS_COMPENSATE", '1', '0', 12},
    // The compensation's damage voucher under the branch prefix, as the other stock vouchers.
    {"ST_DAM_VOU_ID", 'B', '0', 0},
};

}  // namespace

void Set_Dict_Numbering(std::string_view session_id, std::string_view dict_id,
                        std::string_view prefix_dict_id, T_Logic user_prefix, T_Logic navigation,
                        int width) {
    O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    if (dict == nullptr) return;
    const std::string& branch = DS_Branch_Prefix();
    // A prefix of blanks alone counts as none, but the test trims only for itself: a prefix with
    // other characters is stored with its blanks.
    dict->F_Use_System_Prefix = Bool_To_Logic(!Trim_Text(branch).empty());
    if (dict->F_Use_System_Prefix == Logic_True) dict->F_System_Prefix = branch;
    if (width > 0) {
        // The total length and the width of level 1 are set together, so that one level covers the
        // whole code: width 12 gives a length of 12 and a first level of 12.
        dict->Format().set_Length(width);
        dict->Format().Levels().Put(1, width);
        dict->set_dont_adjust_text(true);
    }
    // This only switches the user prefix on; a later call with the switch off does not undo it.
    if (user_prefix == Logic_True) {
        dict->f_user_prefix = dupUser;
        dict->f_user_prefix_width = 4;
    }
    if (!Trim_Text(prefix_dict_id).empty()) dict->F_Prefix_Dict_Id = std::string(prefix_dict_id);
    // The user id is read here and written into the filter's text, so the filter stays with the
    // user the session has when the set-up runs.
    if (navigation == Logic_True)
        dict->f_navigation_filter =
            "(USER_ID=" + Sql_Text_Literal(Get_Session_User_Id(session_id)) + ")";
}

void Set_DS_Dicts_Numbering(std::string_view session_id) {
    // The sales issue form numbers its vouchers with the sales voucher dictionary; the form's
    // line is added once however often the set-up runs.
    if (O_Dict* sales = Get_Dict_By_Id(session_id, "ST_OUT_SAL_VOU_ID"))
        Add_Unique_Line(sales->F_Modules_Forms, "SA,T_DS_SALES_ISSUE");
    if (O_Dict* order = Get_Dict_By_Id(session_id, "SA_SA_ORDER"))
        order->F_prefix_for_auto_num = Logic_False;
    // The two parameters are read once, before the table is walked, so one run numbers all its
    // dictionaries by the same values. A change of either takes effect at the next run.
    const TC_SA_Params& params = Get_SA_Params();
    const T_Logic in_cash_inv = params.Logic("DS_USER_IN_CASH_INV");
    const T_Logic in_invoice_id = params.Logic("DS_USER_IN_INVOICE_ID");
    // 'A' and 'B' are replaced by their parameter's value; any other character is taken as the
    // switch value itself, so the table may hold only '0', '1', 'A' and 'B'. For AR_CASH_INV the
    // user prefix follows DS_USER_IN_CASH_INV, while its navigation '0' passes through as it
    // stands.
    auto switch_of = [&](char code) {
        if (code == 'A') return in_cash_inv;
        if (code == 'B') return in_invoice_id;
        return static_cast<T_Logic>(code);
    };
    // DS_PAYMENT_ORDER, for example, arrives with both switches '0', width 14 and DS_DISTR: it
    // gets the length and the prefix dictionary, and its user prefix and navigation filter are not
    // touched.
    for (const T_DS_Numbering& entry : DS_Numberings)
        Set_Dict_Numbering(session_id, entry.Dict_Id, entry.Prefix_Dict_Id,
                           switch_of(entry.User_Prefix), switch_of(entry.Navigation), entry.Width);
}

int Get_Open_Shift(std::string_view session_id, std::string_view, std::string& shift_id,
                   std::string& shift_date) {
    // Cleared before anything can fail, so that no early return leaves the caller with the shift
    // of a former call.
    shift_id.clear();
    shift_date.clear();
    // Table_Exist answers 0 for a table that is there; any other answer ends here, before the
    // query names the table.
    if (Table_Exist(session_id, "DS_SHIFT_TBL") != 0) return DS_No_Open_Shift;
    // Several shifts may be open at once; the descending order puts the one opened last in row 0,
    // the only row used below.
    const Text_Lines lines{"Select A.SHIFT_ID ,A.LAST_OPEN_DATE", "From &DS_SHIFT_TBL A",
                           " where A.SHIFT_STATUS = " + Sql_Text_Literal("1"),
                           "Order By A.LAST_OPEN_DATE Desc "};
    O_Data_Table rows;
    // A failed query gives the same code as an empty result, so the caller cannot tell the two
    // apart.
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) != 0 || rows.Rows_Count() == 0)
        return DS_No_Open_Shift;
    shift_id = rows.Get_Cell_AsText("SHIFT_ID", 0);
    shift_date = rows.Get_Cell_AsText("LAST_OPEN_DATE", 0);
    return 0;
}

// The branch prefix comes first and the user prefix follows it directly: with "07" and "0012" the
// condition asks for codes that begin with "070012".
std::string User_Prefix_Filter(std::string_view field_prefix, const O_Dict& dict) {
    return std::string(field_prefix) + dict.AFld_Name() +
           Sql_Like_Begins(DS_Branch_Prefix() + dict.get_dict_user_prefix());
}

// For statements that read the table without an alias: the code column stands bare.
std::string User_Prefix_Filter_Plain(const O_Dict& dict) { return User_Prefix_Filter({}, dict); }

}  // namespace qzv
