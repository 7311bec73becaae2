// Report groups: a group breaks the rows of a grouped report table by the value of up to three
// fields. When the key changes the open group's footer (column totals) closes the old value and,
// before the next printed row, a header row names the new one. Groups nest by Group_Level; a
// hidden group takes no part at all. The table prints headers and footers; the group keeps its
// keys, its value and its state.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/field_records.h"
#include "reports/engine/report_items.h"

namespace qzv {

class O_Query;
class o_rep_table;

class O_Rep_Group : public O_Rep_Custom_Item {
protected:
    // Built by plat::Make.
    using O_Rep_Custom_Item::O_Rep_Custom_Item;

public:
    // A group lives on a grouped report table ("Parent Is Not A Report Table" otherwise); a
    // level of -1 becomes the number of the table's other groups.
    void Create() override;
    o_rep_table* Table() const;
    T_Language Language() const override;

    int Group_Level = -1;
    std::string Fld_Name_Arab, Fld_Name_Latin;
    std::string Fld_Name_Arab2, Fld_Name_Latin2;
    std::string Fld_Name_Arab3, Fld_Name_Latin3;
    T_Logic Header_Draw = Logic_True;
    T_Logic Footer_Draw = Logic_False;
    int Left_Margin = 2;
    // '1' indents the header by Group_Level x 8 instead of Left_Margin.
    T_Logic Level_Margin = Logic_False;
    // Every header after the first of a print starts a new page.
    T_Logic New_Page = Logic_False;
    T_Logic Header_Has_Top_Line = Logic_False;
    T_Logic Header_Has_Under_Line = Logic_False;
    T_Logic Footer_Has_Top_Line = Logic_True;
    T_Logic Draw_Grp_Row_Count = Logic_False;
    // ";"-separated fields whose texts are the group's key.
    std::string skip_fld_names;

    // The font of the footer cells: always MS Sans Serif 12 bold in the given colour.
    void set_Font(const O_Rep_Font& font);

    // Fill the key of the current row.
    std::function<void(O_Flds& keys)> Group_Print_Event;
    std::function<void(O_Flds& keys)> Before_Skip_Event;
    std::function<void(O_Rep_Group& group, O_Flds& keys)> Group_change_Event;
    // Replace the value of a side.
    std::function<void(std::string& value)> Get_Data_Arab_Event;
    std::function<void(std::string& value)> Get_Data_Latin_Event;
    std::function<void()> Before_Print_Header;
    std::function<void()> After_Print_Header;
    std::function<void()> After_Print_group;
    std::function<void()> Before_Print_Footer;

    // ---- The group's own query: the rows of the levels inside print once per row of it.
    // Not owned. Its parameters are bound from OnAssign_Query_Flds, else from the report's
    // parameter fields in the group's language; a hidden group never opens it.
    O_Query* Query = nullptr;
    std::function<void(O_Query& query, T_Logic& ok)> OnScope;
    std::function<void(O_Query& query, T_Logic& ok)> OnFilter;
    std::function<void(O_Query& query)> OnSkip;
    std::function<void(O_Rep_Group& group, O_Flds& params)> OnAssign_Query_Flds;
    // '1' for a hidden group; '0' once the report is stopped; else OnScope, else a row of the
    // query is current.
    T_Logic DoScope() const;
    // '1' for a hidden group or without OnFilter.
    T_Logic DoFilter() const;
    // The next row of the query that the filter accepts (nothing for a hidden group).
    void DoSkip();
    void Open_Query();
    void Close_Query();
    // '1' when the group runs its own query (a visible group with one).
    bool Runs_Own_Query() const;

    // The value of a side: the side's fields from the table's current row, each as " - " and
    // its text after the text given; then the side's event.
    std::string Group_Value(T_Language side, std::string text = {}) const;
    // The header element: the values of both sides, the group as parent.
    std::unique_ptr<O_Element> Generate_Element(int left, int top, int width, int height) override;

    // The key of the current row, taken before and after the table moves.
    void Take_Key_Before();
    void Take_Key_After();
    // '1' when the two keys differ (never for a hidden group); a one-field key's text becomes
    // the current dictionary value.
    T_Logic Group_Changed();
    const std::string& Current_Dict_Value() const { return F_Current_Dict_Value; }

    // A header is open and awaits its footer.
    bool Header_Open() const { return F_Header_Printed; }
    // The group's header value is withheld from the user; its rows are not printed.
    bool Secured() const { return F_Secured; }
    int Row_Count() const { return F_Row_Count; }

private:
    friend class o_rep_table;
    void fill_key(O_Flds& keys, bool before_move);
    // The field from the group's open query, else from the table's current row.
    std::string field_text(const std::string& name) const;
    void take_dict_value();
    // " (n Line(s))" / " (n صف)" on the last header element; the count restarts.
    void Init_Grp_Row_Count(bool drawn);

    O_Flds F_Before_Skip_Flds;
    O_Flds F_After_Skip_Flds;
    bool F_Header_Printed = false;
    bool F_Printed_Before = false;
    bool F_Secured = false;
    int F_Row_Count = 0;
    O_Element* F_Last_Element = nullptr;  // owned by the report's page
    std::string F_Current_Dict_Value;
};

}  // namespace qzv
