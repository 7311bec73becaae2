// The sales figures of the items additional data enquiries: what was sold of one object (a
// value of an item attribute, or a code or range of codes of a dictionary) or of every entity of
// a list at once, folded document by document into sales summary records; the entity list that
// holds one record per code; and the switch of the free-quantity columns.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_search.h"
#include "stock/sales_summary.h"

namespace qzv {

// One entity (a code of the list's dictionary) with its figures.
class C_SA_Sales_Entity_Info : public Object {
public:
    C_SA_Sales_Entity_Info() = default;
    explicit C_SA_Sales_Entity_Info(std::string_view id) : Entity_Id(id) {}

    std::string Entity_Id;
    SA_Sales_Info Sales_Data;
};

// The entities whose figures one statement fills, in the order they were added; owns them.
class C_SA_Sales_Entities : public O_Owning_List<C_SA_Sales_Entity_Info> {
public:
    // Adds an entity with a cleared record unless the id is listed already.
    void Add_Empty_Entity(std::string_view entity_id);
    // The first entity of exactly that id, or none.
    C_SA_Sales_Entity_Info* Get_Entity(std::string_view entity_id) const;
    // Copies the entity's record; the output stays as it was for an id not listed.
    void Get_Entity_Info(std::string_view entity_id, SA_Sales_Info& info) const;
    C_SA_Sales_Entity_Info* Get_Item(int index) const { return Item(index); }
    // Every record cleared, the ids and their order kept. The entities are cleared in place, so
    // that an entity handed out before stays valid.
    void Clear_Values();
    // Frees every entity.
    void Clear() { clear_data(); }

    std::string Dict_Id;
};

// The figures of the items whose field obj_fld holds obj_val, narrowed by the dimension
// condition (an SQL condition of the program, may be empty) and the extra lines (one condition
// written over several lines, the lines after the first beginning with their "And"): the sales
// summary of the dates with those conditions, the number of periods and the two switches. The
// value is bound, never pasted into the SQL. The summary's error, else 0; the output is cleared
// first, so it holds zeros after an error.
int Calc_Obj_Sales_Info(std::string_view session_id, std::string_view obj_fld,
                        std::string_view obj_val, std::string_view from_date,
                        std::string_view to_date, std::string_view dimension_condition,
                        const Text_Lines& extra_lines, int no_of_periods, char qty2_flag,
                        char price_after_tax, SA_Sales_Info& info);

// The figures of the objects of a dictionary from lower to upper (each bound may be empty), the
// object held in trans_fld (a qualified column of the statement: TBL_87 the invoice, TBL_AR its
// lines, TBL_A3 the item, TBL_84 the customer), narrowed by the additional-data fields equal to
// their values (position for position) and by the extra lines (whole conditions). Amounts in
// local currency by the invoice's rate; the net value is the lines' net less the invoice's
// discount ratio. A kind other than "CA", "RC", "CR", "RD" moves only the quantities, by its
// document sign. Values and dates are bound. The read's error, else 0; the output is cleared
// first.
int Calc_Obj_Trans_Info(std::string_view session_id, std::string_view dict_id,
                        std::string_view lower, std::string_view upper, std::string_view trans_fld,
                        const Text_Lines& fld_names, const Text_Lines& fld_values,
                        std::string_view from_date, std::string_view to_date,
                        const Text_Lines& extra_lines, SA_Sales_Info& info);

// The figures of every entity of the list at once, by the invoice column of the dictionary's
// field: per document the gross and net in local currency (rate 1 for a rate of 0; net by the
// header's net ÷ total, 0 for a total of 0), the total as the lines' net totals. Rows of a code
// not in the list change nothing; the records are added to, so the caller clears them first
// (Clear_Values). The dictionary of a level (with its column in the statement), when given and
// not the entities' own, joins its table so that fields of that table may be among the fields.
// -1 for a dictionary not known, else the read's error or 0.
int Calc_Entities_Sales_Info(std::string_view session_id, const Text_Lines& fld_names,
                             const Text_Lines& fld_values, std::string_view from_date,
                             std::string_view to_date, const Text_Lines& extra_lines,
                             C_SA_Sales_Entities& entities, std::string_view level_dict_id = {},
                             std::string_view level_column = {});

// Whether the enquiries show their free-quantity columns: they do not.
T_Logic Show_Free_Qty();

// The value of a figure column the sales enquiries print from a record: QTY, FREE_QTY,
// TOTAL_SL_VALUE, TOTAL_DIS_VALUE (total less net), AVARAGE_DIS (that discount as a percentage
// of the total; no value for a total of 0), NET_TOTAL_VALUE, the net cash, credit and return
// sales (CASH_SALES, RET_CASH_SALES, CREDIT_SALES, RET_CREDIT_SALES) and their quantities with
// their free quantities (CASH_QTY, RET_CASH_QTY, CREDIT_QTY, RET_CREDIT_QTY). False for another
// column, or no value.
bool Sales_Figure_Column_Value(const SA_Sales_Info& info, std::string_view column_id,
                               long double& value);

}  // namespace qzv
