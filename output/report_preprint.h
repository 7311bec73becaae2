// Report print layouts: a report form's generated pages printed on pre-printed stationery. A
// layout "PrePrn/<name>.ini" (the ini syntax of the form layouts, fewer keys) places the values
// the report engine computed for each page at fixed positions, one layout page per report page:
// plain items take a report item's element of the page, a function or a fixed text; a table
// item names a report table and its column items name the table's columns, whose rows are the
// page's row block of that table. Drawing goes to a Layout_Device.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "output/layout_items.h"
#include "output/preprint_choices.h"

namespace qzv {

namespace plat {
class Component;
}
class O_CustomReport;
class O_Element;
class O_Rep_Page;
class O_Rep_Rows_Block;
class o_rep_table_abs;

// A table part: the table item, its column items (both owned by the layout), the report table
// of its GRID and the row block of that table on the page being printed.
class O_Ini_Rep_Table_Data {
public:
    O_Ini_Data* Ini_Data = nullptr;
    std::vector<O_Ini_Data*> Columns_Ini_Data;
    o_rep_table_abs* Rep_Table = nullptr;
    const O_Rep_Rows_Block* Rep_Table_Rows = nullptr;
};

class O_Ini_Rep_Table_Data_List {
public:
    O_Ini_Rep_Table_Data* Add(std::unique_ptr<O_Ini_Rep_Table_Data> part);
    // The part whose table item's GRID is the name, upper-cased; none.
    O_Ini_Rep_Table_Data* Get_Node_By_Name(std::string_view name) const;
    int count() const { return static_cast<int>(F_Parts.size()); }
    O_Ini_Rep_Table_Data* Get_Item(int index) const { return F_Parts[index].get(); }
    void Clear() { F_Parts.clear(); }

private:
    std::vector<std::unique_ptr<O_Ini_Rep_Table_Data>> F_Parts;
};

// What the layout reads of its report form.
struct T_Rep_Preprint_Form {
    std::string Session_Id;
    O_CustomReport* Report = nullptr;        // the form's report; none: nothing prints
    const plat::Component* Items = nullptr;  // where the report items are found (the form)
    T_Language Language = ARABIC;            // the form's language
    std::string Component_Name, Form_Name;   // the layouts named after the form
    // Runs the print on the printer the form chooses, given back afterwards; false, and
    // nothing printed, when the choice was cancelled. None: the device as it is.
    std::function<bool(const std::function<void()>& print)> On_Printer;
};

class O_Ini_Rep_Form_Data {
public:
    O_Ini_Rep_Form_Data(const T_Rep_Preprint_Form& form, Layout_Device* device);
    ~O_Ini_Rep_Form_Data();
    O_Ini_Rep_Form_Data(const O_Ini_Rep_Form_Data&) = delete;
    O_Ini_Rep_Form_Data& operator=(const O_Ini_Rep_Form_Data&) = delete;

    // Loads and prints layout N on the device: '1' printed, '0' without a report or a file, or
    // when the printer's choice was cancelled.
    T_Logic Print_Form(std::string_view name);
    // The layout N of the session's folder: '1' loaded, '0' when there is no file.
    T_Logic Load_Ini(std::string_view name);
    // Loads from the lines of a layout file (what Load_Ini does after reading the file).
    void Load_Lines(const std::vector<std::string>& lines);
    // The plain items naming an existing table part move into its columns; the columns take
    // their headings and, for an ORDERED table, their places side by side.
    void Attach_Columns();
    // The layout's units multiplied by the device's pixels per millimetre unless SCALE is PIXEL.
    void Scale_Layout();
    // Every report page printed on a layout page of its own.
    void Print_Pages();

    int count() const { return static_cast<int>(F_Items.size()); }
    O_Ini_Data* Get_Item(int index) const { return F_Items[index].get(); }
    O_Ini_Data* Get_Item_By_Name(std::string_view name) const;
    const O_Ini_Rep_Table_Data_List& Rep_Tables() const { return F_Rep_Tables; }

    T_Rep_Preprint_Form F_Form;
    Layout_Device* F_Device = nullptr;
    Layout_Font F_Font;
    int F_Copies = 1;
    int F_X_Offset = 0, F_Y_Offset = 0;
    int F_Page_No = 1;
    int F_Last_Page_No = 1;
    T_Language F_BiDiMode = ARABIC;
    std::string F_Print_Scale = "PIXEL";
    std::string F_Print_Direction = "PORT";
    T_Language F_language = ARABIC;
    const O_Rep_Page* F_Rep_Page = nullptr;

private:
    void Clear();
    void Read_Item(O_Ini_Data& item, const class O_Ini_Section& s) const;
    void Print_Page();
    bool Item_In_Scope(const O_Ini_Data& item) const;
    void Print_Plain_Item(O_Ini_Data& item);
    void Print_Table(O_Ini_Rep_Table_Data& part);
    void Draw_Table_Lines(const O_Ini_Rep_Table_Data& part);
    void Draw_Headings(const O_Ini_Rep_Table_Data& part);
    std::string Function_Value(O_Ini_Data& item);
    // The element of the page whose parent item is named as given; none.
    const O_Element* Item_Element(std::string_view item_name) const;
    // An element's value in the layout's language in the item's forms.
    std::string Element_Text(const O_Element& element, const O_Ini_Data& item, int decimals);
    Layout_Rect Mirror_Rect(Layout_Rect r) const;
    void Draw_Text(const O_Ini_Data& item, const Layout_Rect& r, const std::string& text);
    void Draw_Frame(const Layout_Rect& r, int width);

    std::vector<std::unique_ptr<O_Ini_Data>> F_Items;
    O_Ini_Rep_Table_Data_List F_Rep_Tables;
};

// Prints layout N of the form (or N"_A" / N"_E" by the form's language): '1' when it exists,
// else '0'.
T_Logic Print_Report_Preprinted_Layout(const T_Rep_Preprint_Form& form, Layout_Device& device,
                                       std::string_view name);
// The layout named after the form's component name, else after its form name.
T_Logic Print_Report_Preprinted(const T_Rep_Preprint_Form& form, Layout_Device& device);

// The choice among a report form's layouts (its ".Prp" list, read as for forms). The dialog
// for several is the desktop's: given the entries, it answers '0' when cancelled.
class O_Rep_PrePrint_List {
public:
    O_Rep_PrePrint_List(const T_Rep_Preprint_Form& form, Layout_Device& device)
        : F_Form(form), F_Device(device) {}
    // 0 printed (or the choice ended normally), -1 not printed or cancelled.
    int Execute(const std::function<T_Logic(const O_Form_Preprint_Entries&)>& choose);

private:
    T_Rep_Preprint_Form F_Form;
    Layout_Device& F_Device;
};

}  // namespace qzv
