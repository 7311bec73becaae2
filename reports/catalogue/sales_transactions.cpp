// The sales transactions enquiry: query texts, title and added tax.
#include "reports/catalogue/sales_transactions.h"

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/sql_runners.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "stock/sales_summary.h"

namespace qzv {

// Assembles the column names, grouping, ordering, title and filters of a sales transactions query,
// and reads a document's added tax from the database. Sa_Trans_Order gets its columns from
// Sa_Trans_Dict_Fld, except for the chosen dictionary, whose column the caller passes in.
std::string Sa_Trans_Dict_Fld(std::string_view dict_id, std::string_view code_fld) {
    const std::string id = Trim_Text(dict_id);
    const std::string prefix = Order_Fld_Table_Prefix(id);
    // The "DICT_" test ignores case, but the column keeps the id as written: "DICT_X" gives the
    // prefix and "DA_DICT_X", and code_fld is not used.
    if (Upper_Text(id).rfind("DICT_", 0) == 0) return prefix + "DA_" + id;
    return prefix + std::string(code_fld);
}

T_Sa_Trans_Order Sa_Trans_Order(const std::vector<T_Order_Entry>& entries,
                                const T_Order_Entry& chosen, std::string_view range_fld) {
    T_Sa_Trans_Order order;
    bool chosen_held = false;
    // Extends the column list and the title together, so their order matches. The first text
    // becomes the title itself, and later ones follow a "then" in both languages.
    const auto add = [&order](const std::string& field, const T_Pair_Text& text, bool is_chosen) {
        if (!order.Order_Option.empty()) order.Order_Option += ", ";
        order.Order_Option += field;
        if (order.Title.A.empty() && order.Title.L.empty()) {
            order.Title = text;
            return;
        }
        order.Title.A += (is_chosen ? "   ثم   " : "  ثم  ") + text.A;
        order.Title.L += "  then  " + text.L;
    };
    for (const T_Order_Entry& e : entries) {
        // An empty chosen id matches no entry, so every entry then keeps its own column.
        const bool is_chosen = !chosen.Dict_Id.empty() && Same_Text(e.Dict_Id, chosen.Dict_Id);
        chosen_held = chosen_held || is_chosen;
        add(is_chosen ? std::string(range_fld) : Sa_Trans_Dict_Fld(e.Dict_Id, e.Field), e.Text,
            is_chosen);
    }
    // A chosen dictionary missing from the entries goes last. One already held is not added again,
    // so its column is not repeated.
    if (!chosen_held && !range_fld.empty()) add(std::string(range_fld), chosen.Text, true);
    // Grouping and ordering begin with the same columns, which keeps rows of equal values
    // together. The ordering then runs by document date and by the date and time the detail was
    // added.
    order.Group_By = order.Order_Option + " , INV.DOC_DATE, INV_IT.DOC_ID, INV_IT.DOC_TYPE";
    order.Order_By = order.Order_Option + " , INV.DOC_DATE, DETAIL_ADD_DATE, DETAIL_ADD_TIME";
    return order;
}

std::string Sa_Trans_Flag_Type(bool cash, bool ret_cash, bool credit, bool ret_credit) {
    std::string pieces;
    // Puts " OR " between pieces only, whichever flag happens to come first.
    const auto add = [&pieces](const char* piece) {
        if (!pieces.empty()) pieces += " OR ";
        pieces += piece;
    };
    if (cash) add(" FLAG_TYPE=\"CA\" ");
    if (ret_cash) add(" FLAG_TYPE=\"RC\" ");
    if (credit) add(" FLAG_TYPE=\"CR\" ");
    if (ret_credit) add(" FLAG_TYPE =\"RD\" ");
    // The parentheses keep the OR choices together as one condition beside the rest of the WHERE.
    // With no flag set the text is empty and no type is filtered out.
    return pieces.empty() ? pieces : " AND ( " + pieces + " )";
}

T_Pair_Text Sa_Trans_Report_Title(const T_Pair_Text& entry) {
    return {"كشف حركة المبيعات  ( " + entry.A + " ) ", " Sales Trans. Report ( " + entry.L + " )"};
}

Text_Lines Sa_Trans_Selection_Specs(std::string_view session_id) {
    // Each spec is a dictionary id and its query column, split by a semicolon. The distribution
    // dictionaries added below also carry the two texts of their name.
    Text_Lines specs = {"AR_ACC;INV.DISTR_ID",       "ST_ITEM;INV_IT.ITEM_ID",
                        "ST_GROUP;INV_IT.IT_GRP_ID", "SA_SA_LOC;INV.SL_LOC_ID",
                        "CC;INV_IT.CC_ID",           "PRJ;INV.PRJ_ID"};
    O_module_Dict_List distr;
    Get_Distr_Dicts(session_id, "SA", distr);
    for (int i = 0; i < distr.count(); ++i)
        if (const O_Dict* dict = distr.Get_Item(i))
            specs.add(dict->Id() + ";INV_IT." + dict->Distr_Fld_name() + ";" +
                      dict->Obj_Name().AText() + ";" + dict->Obj_Name().LText());
    return specs;
}

long double Sa_Trans_Added_Tax(std::string_view session_id, std::string_view doc_id,
                               std::string_view flag_type) {
    // Both grouping columns are fixed by the WHERE, so at most one row comes back, holding the
    // sums over all tax lines of the document.
    const Text_Lines sql = {"Select Sum(ADDED_TAX) As ADDED_TAX, Sum(SUBTRACT_TAX) As SUBTRACT_TAX",
                            "From &TX_SALES_INVOICES_TAXES_TBL",
                            "Where DOC_ID = :DOC_ID And FLAG_TYPE = :FLAG_TYPE",
                            "Group By FLAG_TYPE, DOC_ID", "Order By FLAG_TYPE, DOC_ID"};
    O_Flds values;
    values.put_text("DOC_ID", doc_id);
    values.put_text("FLAG_TYPE", flag_type);
    O_Flds row;
    // A failed read gives 0, which the caller cannot tell from a document without added tax.
    if (Get_Sql_Rec(session_id, sql, &values, row) != 0) return 0;
    return row.get_num("ADDED_TAX");
}

}  // namespace qzv
