// A small item form as the business forms are built: its properties component, a key edit on
// the item dictionary, a name edit, a page of two edits, a grid with a column, a button and a
// popup item; the tests may add to its design before its creation reads it.
#pragma once

#include <functional>
#include <string>

#include "core/data_table.h"
#include "platform/gui/page_control.h"
#include "shell/desktop/popup_menus.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/page_control.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_properties.h"

namespace qzv::test {

class Item_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    // Run at the end of the design of every item form made while it is set.
    static std::function<void(Item_Form&)>& extra_design() {
        static std::function<void(Item_Form&)> design;
        return design;
    }

    void Design() override {
        set_Name("ITEM_FORM");
        SetBounds(0, 0, 500, 400);
        prop = plat::Make<O_DEFrmProp>(this);
        prop->set_Name("O_DEFrmProp1");
        prop->set_Parent(this);
        prop->set_Dict_ID("ds_item");
        key = place<Test_Control>(this, "ITEM_CODE", 10, 40);
        key->set_Fld_Name("ITEM_CODE");
        key->set_Tbl_Key_Order(1);
        name = place<Test_Control>(this, "ITEM_NAME", 10, 70);
        name->set_Fld_Name("ITEM_NAME");
        pages = place<O_PageControl>(this, "PAGES", 10, 100);
        sheet = plat::Make<plat::Tab_Sheet>(this);
        sheet->set_Name("PAGE_NOTES");
        sheet->set_PageControl(pages);
        note1 = place<Test_Control>(sheet, "NOTE1", 5, 5);
        note2 = place<Test_Control>(sheet, "NOTE2", 5, 35);
        grid = place<Editing_Grid>(this, "LINES", 10, 200);
        column = Add_Test_Column(grid, this, "LINE_QTY");
        button = place<O_UserBtn>(this, "BTN_POST", 10, 350);
        if (extra_design()) extra_design()(*this);
    }
    o_popup_menu_item* add_item(const std::string& name) {
        return APopupMenu()->Add_Menu(name, "بند", "Item", nullptr);
    }
    // The control-attributes table, made when missing.
    O_Data_Table& attr_table() {
        if (!F_Ctrls_Attr_Table) F_Ctrls_Attr_Table = std::make_unique<O_Data_Table>();
        return *F_Ctrls_Attr_Table;
    }
    void set_type(T_Form_Type type) { set_Form_Type(type); }
    void set_tool_bar(plat::WinControl* bar) { set_Panel(bar); }

    O_DEFrmProp* prop = nullptr;
    Test_Control* key = nullptr;
    Test_Control* name = nullptr;
    O_PageControl* pages = nullptr;
    plat::Tab_Sheet* sheet = nullptr;
    Test_Control* note1 = nullptr;
    Test_Control* note2 = nullptr;
    Editing_Grid* grid = nullptr;
    Test_Column* column = nullptr;
    O_UserBtn* button = nullptr;

private:
    template <class T>
    T* place(plat::WinControl* parent, const std::string& id, int left, int top) {
        T* c = plat::Make<T>(this);
        c->set_Name(id);
        c->set_Parent(parent);
        c->SetBounds(left, top, 200, 24);
        return c;
    }
};

// One row of the control-attributes table: the element, its mode and its kind (CTRL_TYPE).
inline void Add_Attr_Row(O_Data_Table& table, const std::string& name, const std::string& mode,
                         const std::string& type = "", const std::string& caption = "") {
    const int row = table.Add_Empty_Row() - 1;
    table.Set_Text("CTRL_NAME", row, name);
    table.Set_Text("CTRL_MODE", row, mode);
    table.Set_Text("CTRL_LCAPTION", row, caption);
    table.Set_Text("S_PARAM", row, type.empty() ? "" : "CTRL_TYPE=" + type);
}

}  // namespace qzv::test
