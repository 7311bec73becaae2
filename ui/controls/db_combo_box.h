// The combo box over the rows of a table: the rows are read once into an in-memory data table,
// the items are built from them, filtered by field values without reading the table again, and
// each item keeps its row so that the other fields of the chosen row can be read.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/data_table.h"
#include "ui/controls/combo_boxes.h"

namespace qzv {

class O_DB_ComboBox;

using T_DB_Combo_Load_Data_Event = std::function<void(O_DB_ComboBox* Sender)>;

class O_DB_ComboBox : public O_PreComboBox {
protected:
    explicit O_DB_ComboBox(plat::Component* owner);

public:
    ~O_DB_ComboBox() override;

    // The inner combo lets a text be typed.
    void Create() override;

    // Reads the rows of the table into the data table and builds the items from them.
    void Load_Combo_Data();
    // The given rows copied into the data table, then the items built from them.
    void Load_Combo_Data_from_table(const O_Data_Table& table);
    // The items of the rows whose fields hold the values (';'-separated names and values);
    // the value chosen before stays chosen when an item still holds it. Answers the count.
    int Filter_Combo_Lists(std::string_view fld_names, std::string_view fld_values);

    // Fields of the loaded rows: of the first row whose key field holds the key value.
    void set_fld_by_key(std::string_view key_value, std::string_view key_fld, std::string_view fld,
                        std::string_view value);
    std::string get_fld_by_key(std::string_view key_value, std::string_view key_fld,
                               std::string_view fld);
    // Of the row an item was built from; blank for an item of no row.
    std::string get_fld_astext(std::string_view fld, int item);
    long double get_fld_asnum(std::string_view fld, int item);
    T_Logic get_fld_aslogic(std::string_view fld, int item);
    std::string get_fld_asdate(std::string_view fld, int item);
    std::string get_current_fld_astext(std::string_view fld);
    long double get_current_fld_asnum(std::string_view fld);
    T_Logic get_current_fld_aslogic(std::string_view fld);
    std::string get_current_fld_asdate(std::string_view fld);
    // The row of the data table an item was built from; -1 for none.
    int Item_Row(int item) const;

    // ---- Properties.
    O_Data_Table& Data_Table() { return *F_Data_Table; }
    T_Logic fill_manual() const { return f_fill_manual; }
    void set_fill_manual(T_Logic on) { f_fill_manual = on; }
    void set_Load_Data_Event(T_DB_Combo_Load_Data_Event e) { F_Load_Data_Event = std::move(e); }
    const std::string& Load_Table_Info_Name() const { return F_Load_Table_Info_Name; }
    void set_Load_Table_Info_Name(std::string_view name) { F_Load_Table_Info_Name = name; }
    const std::string& Load_Fld_Name_Buffer() const { return F_Load_Fld_Name_Buffer; }
    void set_Load_Fld_Name_Buffer(std::string_view name) { F_Load_Fld_Name_Buffer = name; }
    const std::string& Load_order() const { return F_Load_Order; }
    void set_Load_order(std::string_view order) { F_Load_Order = order; }
    const std::string& Load_Fld_Name_Arabic() const { return F_Load_Fld_Name_Arabic; }
    void set_Load_Fld_Name_Arabic(std::string_view names) { F_Load_Fld_Name_Arabic = names; }
    const std::string& Load_Fld_Name_Latin() const { return F_Load_Fld_Name_Latin; }
    void set_Load_Fld_Name_Latin(std::string_view names) { F_Load_Fld_Name_Latin = names; }
    const std::string& Load_Fld_Names() const { return F_Load_Fld_Names; }
    void set_Load_Fld_Names(std::string_view names) { F_Load_Fld_Names = names; }
    T_Logic Load_Empty_Item() const { return F_Load_Empty_Item; }
    void set_Load_Empty_Item(T_Logic on) { F_Load_Empty_Item = on; }
    T_Logic Load_Disp_Key() const { return F_Load_Disp_Key; }
    void set_Load_Disp_Key(T_Logic on) { F_Load_Disp_Key = on; }
    T_Logic Load_Flds() const { return F_Load_Flds; }
    void set_Load_Flds(T_Logic on) { F_Load_Flds = on; }
    // A where condition; values in it are written with Sql_Text_Literal.
    const std::string& Load_Filter() const { return F_Load_Filter; }
    void set_Load_Filter(std::string_view filter) { F_Load_Filter = filter; }
    void set_load_order_Event(T_Text_value_Event e) { F_load_order_Event = std::move(e); }
    void set_load_filter_Event(T_Text_value_Event e) { F_load_filter_Event = std::move(e); }

private:
    // The load event, then the blank names taken from the bound dictionary entry.
    void Prepare();
    std::string Order_Text();
    std::string Filter_Text();
    int Build_Items(std::string_view fld_names, std::string_view fld_values);

    T_DB_Combo_Load_Data_Event F_Load_Data_Event;
    std::string F_Load_Table_Info_Name;
    std::string F_Load_Fld_Name_Buffer;
    std::string F_Load_Order;
    std::string F_Load_Fld_Name_Arabic;
    std::string F_Load_Fld_Name_Latin;
    std::string F_Load_Fld_Names;
    T_Logic F_Load_Empty_Item = Logic_False;
    T_Logic F_Load_Disp_Key = Logic_False;
    T_Logic F_Load_Flds = Logic_True;
    std::unique_ptr<O_Data_Table> F_Data_Table;
    std::string F_Load_Filter;
    T_Text_value_Event F_load_order_Event;
    T_Text_value_Event F_load_filter_Event;
    T_Logic f_fill_manual = Logic_False;
};

}  // namespace qzv
