// The query search form: the form a control opens to pick a code. It holds what the control
// hands over (session, language, master table, dictionary, who opened it) and the settings of
// its search grid: the control's filter fields and events, the where lines, the columns with
// their start modes and the key column. Search forms are registered form classes ("T" + id).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "platform/component/component.h"
#include "ui/controls/control_search.h"
#include "ui/controls/pre_form.h"

namespace qzv {

class O_Form;
class O_Table_Info;

// One column of a search grid as the form sets it up.
struct O_Search_Column {
    std::string Name;  // name and id, upper-cased
    std::string Dict_ID;
    std::string Fld_Name_Arab;
    std::string Fld_Name_Latin;
    std::string Header_AText;
    std::string Header_LText;
    int Col_Width = 0;
    int Order = 0;
    T_Control_Mode Start_Mode = CONTROL_IS_EDITED;
};

// The settings of a search form's grid.
class O_Search_Grid_Settings {
public:
    // Values that fill the query's parameters, given by the opening control.
    O_Flds& Control_Filter_Flds() { return F_Control_Filter_Flds; }
    const T_Flds_Logic_Event& Control_Filter_Event() const { return F_Control_Filter_Event; }
    void set_Control_Filter_Event(T_Flds_Logic_Event e) { F_Control_Filter_Event = std::move(e); }
    const T_Control_SQL_Event& Control_Sql_Event() const { return F_Control_Sql_Event; }
    void set_Control_Sql_Event(T_Control_SQL_Event e) { F_Control_Sql_Event = std::move(e); }
    // Condition lines of the query's WHERE.
    Text_Lines& SQL_Where() { return F_SQL_Where; }

    const std::vector<O_Search_Column>& Columns() const { return F_Columns; }
    // Appends the column; a name already in the grid adds nothing (none answered).
    O_Search_Column* Add_Column(O_Search_Column column);
    // The column of that id, ignoring case; none when absent.
    O_Search_Column* Column_By_Id(std::string_view id);
    const std::string& Row_Key_Col_Id() const { return F_Row_Key_Col_Id; }
    void set_Row_Key_Col_Id(std::string_view id) { F_Row_Key_Col_Id = Upper_Text(id); }
    // The column of Row_Key_Col_Id; none without one.
    O_Search_Column* Row_Key_Col();
    // Puts the columns in the order of their Order (equal orders keep their places).
    void Adjust_Grid();

private:
    O_Flds F_Control_Filter_Flds;
    T_Flds_Logic_Event F_Control_Filter_Event;
    T_Control_SQL_Event F_Control_Sql_Event;
    Text_Lines F_SQL_Where;
    std::vector<O_Search_Column> F_Columns;
    std::string F_Row_Key_Col_Id;
};

class O_Query_Search_Form : public o_preForm {
protected:
    explicit O_Query_Search_Form(plat::Component* owner);

public:
    ~O_Query_Search_Form() override;

    // The search form kind.
    void Create() override;

    O_Table_Info* Master_Table_Info() const { return F_Master_Table_Info; }
    void set_Master_Table_Info(O_Table_Info* table) { F_Master_Table_Info = table; }
    const std::string& Dict_ID() const { return FDict_ID; }
    void set_Dict_ID(std::string_view id) { FDict_ID = Upper_Text(id); }
    T_Search_Parent_Type Parent_Type() const { return F_Parent_Type; }
    void set_Parent_Type(T_Search_Parent_Type type) { F_Parent_Type = type; }
    // The control the search was opened from (not owned; forgotten when it goes).
    O_CustomControl* Parent_Control() const { return F_Parent_Control; }
    void set_Parent_Control(O_CustomControl* control);
    O_Form* Parent_Form() const { return F_Parent_Form; }
    void set_Parent_Form(O_Form* form);

    O_Search_Grid_Settings& Search_grid() { return F_Search_grid; }

    void Notification(plat::Component* c, plat::Operation op) override;

protected:
    O_Table_Info* F_Master_Table_Info = nullptr;  // not owned
    std::string FDict_ID;
    T_Search_Parent_Type F_Parent_Type = spNon;
    O_CustomControl* F_Parent_Control = nullptr;  // not owned
    O_Form* F_Parent_Form = nullptr;              // not owned
    O_Search_Grid_Settings F_Search_grid;
};

// A new search form of the registered class "T" + the trimmed, upper-cased id, without owner
// and not freed by its closing; none when the class is not registered or is no
// O_Query_Search_Form (what it made is freed).
plat::Owned<O_Query_Search_Form> Create_Search_Form_By_Id(std::string_view form_id);

}  // namespace qzv
