// The sales order "T_DS_SALES_ORDER": a distributor's order at a service centre before it is
// invoiced. Every save writes the order's stock reservation anew (one voucher, a new number);
// deleting the order deletes it. While lines are typed the form holds each against the store's
// stock less what other distributors reserved, expands item sets into their components, adds the
// prizes of the items' offers, and keeps the BP, BV and discount totals. The header and events
// are here, the line rules in sales_order_lines.cpp.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/text_basics.h"
#include "directsales/desktop/ds_master_forms.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_DEFrmProp;
class O_Grid;
class T_Order_Number_Prefix;
class o_button;

class TT_DS_Sales_Order : public O_DEForm {
protected:
    explicit TT_DS_Sales_Order(plat::Component* owner);

public:
    ~TT_DS_Sales_Order() override;
    void Design() override;

    O_Control* Ctrl(std::string_view id) const { return f_ctrls.Find(id); }
    O_DEFrmProp* Properties() const { return f_prop; }
    O_Grid* ITEMS_GRID = nullptr;     // owned as a component
    o_button* del_res_btn = nullptr;  // owned as a component

    // ---- Header.
    // A changed number loads its order: another service centre's is refused (20020), a closed
    // one is shown read-only with the invoice that took it.
    void DOC_IDValidate(O_Control* sender, T_Logic& ok);
    // The reservation deleted and the order closed.
    void del_res_btnClick(plat::Component* sender);

    // ---- Lines (sales_order_lines.cpp).
    // A typed item: a duplicate ordinary line is refused (-1130); a set brings its components,
    // an offer its prize lines; the prices follow.
    void Item_Id_Valid(O_Column* column, int row, T_Logic& ok);
    // The quantity held against the store less the others' reservations (1001), the set's
    // components and the prizes following it.
    void Qty_Valid(O_Column* column, int row, T_Logic& ok);
    // A derived row is not deleted; an ordinary one takes its components and prizes with it.
    void Items_Grid_Delete_Row(int row, T_Logic& ok);
    // UNIT_PRICE from the item's price (0 on a derived line), the line recomputed.
    void Adjust_Item_Prices(int row);
    // The order's gross, discount and net from the lines.
    void Recalc_Order_Totals();
    // TOTAL_BP and TOTAL_BV from the lines.
    void Calc_BP_Totals();

    // ---- Save and delete.
    // The handling-fee line after a yes to 20012, the service centre as the number's prefix,
    // then the reservation written.
    void O_DEFrmProp1Before_Save(T_Logic& result);
    // The company's prefix back; the printing.
    void O_DEFrmProp1After_Save(T_Logic& result);
    void O_DEFrmProp1Before_Delete(T_Logic& result);
    // The reservation: the old one deleted, then for "S" one written for the lines.
    T_Logic Write_Reservation(char operation);

private:
    void Add_Header();
    void Add_Lines_Grid();
    void Bind_Events();
    void Bind_Line_Events();
    std::string Ctrl_Text(std::string_view id) const { return f_ctrls.Text(id); }
    std::string Cell(std::string_view column, int row) const;
    long double Cell_Num(std::string_view column, int row) const;
    void Set_Cell(std::string_view column, int row, std::string_view text);
    void Set_Cell_Num(std::string_view column, int row, long double value);
    int Gift_Type(int row) const;
    bool Is_Derived_Row(int row) const;
    std::string Order_Param(std::string_view key) const;
    void Clear_Order();
    // The distributor's name and address and the service centre's name beside their codes.
    void Show_Order_Names();
    std::string Order_Loc_Name(std::string_view loc);
    // The open shift's date, today without one.
    std::string Order_Start_Date();
    void Print_Order();

    // Lines (sales_order_lines.cpp).
    // Puts the item on the row and validates it without the duplicate check.
    void Put_Derived_Item(int row, std::string_view item);
    bool Read_Item(int row, std::string_view item);
    void Load_Line_Offer(int row);
    // The prize line of the offering row (second: the "2" columns).
    void Add_Prize_Line(int row, bool second);
    void Set_Prize_Qty(int row, bool second);
    void Expand_Item_Set(int row);
    // The set's components follow its quantity; 1001 for one that is short.
    int Set_Component_Qtys(int row);
    long double Available_Qty(std::string_view item);
    void Calc_Line(int row, int changed);
    void Paint_Line(int row);
    int Prize_Row(int row, bool second) const;

    O_DEFrmProp* f_prop = nullptr;
    T_Master_Ctrls f_ctrls;
    bool f_no_duplicate_check = false;
    bool f_clearing = false;
    // The service centre as the company's prefix while a save runs.
    std::unique_ptr<T_Order_Number_Prefix> f_prefix;
};

}  // namespace qzv
