// The filter dialog of a query search form: the extra-data conditions of the search's dictionary
// and, under the option "Columns", conditions on the search grid's columns. A search without a
// dictionary works on the columns alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/forms/extra_query_data.h"

namespace qzv {

class O_Column;
class O_CustomControl;
class O_Query_Search_Grid;

// One column the dialog offers: the header's texts shown, the field names stored.
struct T_Filter_Column_Item {
    std::string AText, LText;    // the column header's texts
    std::string AValue, LValue;  // the column's field names
};

class TQ_Extra_Col_Filter : public TQ_Extra_Query_Data {
public:
    // The grid whose columns are offered (not owned; none for none).
    explicit TQ_Extra_Col_Filter(O_Query_Search_Grid* grid = nullptr) : F_Grid(grid) {}

    // The extra-data start, then the objects; without any the dialog works on the columns and
    // the option is hidden.
    void Start() override;

    // 0 the dictionary's extra data, 1 the grid's columns.
    int Option() const { return F_Option; }
    void set_Option(int option);
    bool Option_Visible() const { return F_Option_Visible; }

    // The column items offered under option 1, the first one selected.
    const std::vector<T_Filter_Column_Item>& Column_Items() const { return F_Column_Items; }
    // The first column whose Arabic or Latin field name is the value becomes the selected
    // one, its field names those of the value control; nothing when none has it.
    void Select_Column(std::string_view value);
    O_Column* Selected_Col() const { return F_Selected_Col; }

    // A condition on the selected column, unless the list waits for AND or OR: the operator's
    // Arabic text and its value ("=", "LIKE" ...) and the typed value, written into the SQL as a
    // literal ("%" around it for LIKE). '1' when added.
    T_Logic Add_Column_Condition(std::string_view op_atext, std::string_view op_value,
                                 std::string_view value);

    O_CustomControl* Parent_Control() const { return F_Parent_Control; }
    void set_Parent_Control(O_CustomControl* control) { F_Parent_Control = control; }

private:
    void Fill_Columns();

    O_Query_Search_Grid* F_Grid;  // not owned
    int F_Option = 0;
    bool F_Option_Visible = true;
    std::vector<T_Filter_Column_Item> F_Column_Items;
    int F_Selected_Item = -1;
    O_Column* F_Selected_Col = nullptr;           // not owned
    O_CustomControl* F_Parent_Control = nullptr;  // not owned
    std::string F_Value_AFld, F_Value_LFld;       // the value control's field names
};

}  // namespace qzv
