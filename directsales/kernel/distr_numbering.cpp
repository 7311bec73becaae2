// The numbering and placement services of distributors.
#include "directsales/kernel/distr_numbering.h"

#include <algorithm>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/db_kinds.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/icode.h"

namespace qzv {

namespace {

int Dict_Code_Width(std::string_view session_id, std::string_view dict_id) {
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    return dict == nullptr ? 0 : dict->Format().Length();
}

// The greatest id that begins with the prefix, read as a range of the DISTR_ID key: every text
// that begins with the prefix sorts below the prefix followed by the highest character.
std::string Greatest_Distr_Id(std::string_view session_id, std::string_view prefix) {
    const Text_Lines lines{
        "Select A.DISTR_ID", "From &DS_DISTR_TBL A",
        "Where A.DISTR_ID >= " + Sql_Text_Literal(prefix),
        "And A.DISTR_ID < " + Sql_Text_Literal(std::string(prefix) + "\xF4\x8F\xBF\xBF"),
        "Order By A.DISTR_ID Desc"};
    O_Query query;
    query.set_unidirection(Logic_True);
    if (Open_Sql_Lines(session_id, lines, nullptr, query) != 0 || query.Eof()) return {};
    return query.AsText_trim("DISTR_ID");
}

// The orders above 0 of the sponsor's sons in the centre, sorted (an order shared by two sons
// twice), the son `left_out` left out: 0 or the read's code.
int Read_Son_Orders(std::string_view session_id, std::string_view sponsor_id,
                    std::string_view service_center, std::string_view left_out,
                    std::vector<int>& orders) {
    T_Sql_Params params;
    Text_Lines lines{"Select A.DISTR_ORDER", "From &DS_DISTR_TBL A",
                     "Where A.SPONSOR_ID = " + params.Add(IS_TEXT, sponsor_id),
                     "and A.SERVICE_CENTER= " + params.Add(IS_TEXT, service_center),
                     "and A.DISTR_ORDER > 0"};
    if (!left_out.empty()) lines.add("and A.DISTR_ID <> " + params.Add(IS_TEXT, left_out));
    lines.add("order by A.DISTR_ORDER");
    O_Query query;
    query.set_unidirection(Logic_True);
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    if (result != 0) return result;
    for (; !query.Eof(); query.Next()) orders.push_back(query.AsInt("DISTR_ORDER"));
    return 0;
}

// The smallest order from 1 that none of the sorted orders is: an order met again (two sons
// sharing it) is passed over, so that the answer is never an order in use.
int First_Free_Order(const std::vector<int>& sorted) {
    int free_order = 1;
    for (const int order : sorted) {
        if (order > free_order) break;
        if (order == free_order) ++free_order;
    }
    return free_order;
}

}  // namespace

int Count_Distr_Children(std::string_view session_id, std::string_view distr_id) {
    const Text_Lines lines{"Select COUNT(DISTR_ID) As DISTR_COUNT ", "From &DS_DISTR_TBL A",
                           "Where A.SPONSOR_ID = " + Sql_Text_Literal(distr_id)};
    return Get_Sql_Int(session_id, lines, "DISTR_COUNT");
}

Text_Lines Distr_Downline_Count_Sql(std::string_view icode) {
    return {"Select COUNT(DISTR_ID) As MAX_COUNT ", "From &DS_DISTR_TBL A",
            "Where " + ICode_Downline_Condition("A.ICODE", icode),
            "and A.ICODE <> " + Sql_Text_Literal(icode)};
}

int Count_Distr_Downline(std::string_view session_id, std::string_view icode) {
    return Get_Sql_Int(session_id, Distr_Downline_Count_Sql(icode), "MAX_COUNT");
}

int First_Free_Distr_Order(std::string_view session_id, std::string_view sponsor_id,
                           std::string_view service_center) {
    std::vector<int> orders;
    Read_Son_Orders(session_id, sponsor_id, service_center, "", orders);
    return First_Free_Order(orders);
}

std::string Distr_Row_Lock_Clause(std::string_view session_id) {
    return Sql_Row_Lock_Clause(Driver_Kind_Name(Get_Session_Native_Driver(session_id)));
}

int Lock_Distr_Row(std::string_view session_id, std::string_view distr_id, std::string_view columns,
                   O_Flds& row) {
    T_Sql_Params params;
    const Text_Lines lines{
        "Select " + std::string(columns), "From &DS_DISTR_TBL A",
        "Where A.DISTR_ID = " + params.Add(IS_TEXT, distr_id) + Distr_Row_Lock_Clause(session_id)};
    return Get_Sql_Rec(session_id, lines, nullptr, row, &params);
}

int Claim_Distr_Place(std::string_view session_id, std::string_view distr_id,
                      std::string_view sponsor_id, std::string_view service_center, int& order,
                      std::string& icode) {
    // The sponsor's row is locked first: a second program claiming under him waits here until
    // this one's transaction ends, and then reads the son it saved.
    O_Flds sponsor;
    int result = Lock_Distr_Row(session_id, sponsor_id, "A.ICODE", sponsor);
    if (result != 0 && result != -1225) return result;
    std::vector<int> orders;
    result = Read_Son_Orders(session_id, sponsor_id, service_center, distr_id, orders);
    if (result != 0) return result;
    const int place = order > 0 && !std::binary_search(orders.begin(), orders.end(), order)
                          ? order
                          : First_Free_Order(orders);
    std::string code = Make_ICode(Trim_Text(sponsor.Name_AsText("ICODE")), place, service_center);
    if (const int length = Check_ICode_Length(code); length != 0) return length;
    order = place;
    icode = std::move(code);
    return 0;
}

std::string Get_Distr_ICode(std::string_view session_id, std::string_view distr_id) {
    O_Flds keys, row;
    keys.Add_Text_Fld("DISTR_ID", distr_id);
    if (Get_Rec(session_id, "DS_DISTR_TBL", &keys, "ICODE", "", row) != 0) return {};
    return Trim_Text(row.Name_AsText("ICODE"));
}

std::string New_Distr_ICode(std::string_view session_id, std::string_view sponsor_id, int order,
                            std::string_view service_center) {
    return Make_ICode(Get_Distr_ICode(session_id, sponsor_id), order, service_center);
}

int Distr_Id_Width(std::string_view session_id) { return Dict_Code_Width(session_id, "DS_DISTR"); }

int Srv_Center_Id_Width(std::string_view session_id) {
    return Dict_Code_Width(session_id, "SA_SA_LOC");
}

std::string Next_Distr_Id(std::string_view session_id, std::string_view prefix) {
    const int width = Distr_Id_Width(session_id);
    std::string base = Greatest_Distr_Id(session_id, prefix);
    if (base.empty()) {
        O_Flds centre;
        if (Get_Sales_Location(prefix, centre) == 0)
            base = Trim_Text(centre.Name_AsText("FROM_DISTR_ID"));
    }
    // A centre without a starting id numbers from its prefix as any other prefix does.
    if (Is_Empty_Value(base)) base = Pad_Right(prefix, "0", width);
    return Pad_Left(Num_To_Str(Text_To_Num(base) + 1), "0", width);
}

std::string Complete_Distr_Id(std::string_view typed_id, int center_width, int distr_width) {
    // A typed id not longer than the centre's width is followed by zeros only.
    const int head = std::min(Text_Length(typed_id), std::max(center_width, 0));
    return Copy_Text(typed_id, Text_Start_Pos, head) +
           Pad_Left(Copy_Text(typed_id, head + 1, -1), "0", distr_width - center_width);
}

std::string Complete_Distr_Id(std::string_view session_id, std::string_view typed_id) {
    return Complete_Distr_Id(typed_id, Srv_Center_Id_Width(session_id), Distr_Id_Width(session_id));
}

int Get_Sales_Location(std::string_view service_center, O_Flds& out) {
    O_Data_Table& locations = DS_Sales_Locations();
    const int row = locations.Search_Single("SL_LOC_ID", service_center);
    if (row < 0) return -1225;
    locations.copy_Row2Flds(row, out);
    return 0;
}

}  // namespace qzv
