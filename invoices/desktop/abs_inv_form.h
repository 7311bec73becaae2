// The abstract invoice entry form: the data-entry form on which every direct-selling invoice is
// typed (cash and credit invoices, and through the return form base their returns). It holds the
// header of AR_INV_TBL and the line grid of SA_INVOICES_ITEMS_TBL, the form's fields, its twelve
// virtual operations, the events of its controls, its start, clear, the loading of an existing
// invoice with its rights and locks, and the exchange mode in which exchange documents drive it.
// The leaf forms set the type and a few controls. The header controls and grid columns are
// built in abs_inv_design.cpp, the events, start and loading in abs_inv_events.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text_search.h"
#include "platform/component/component.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class C_DS_Offer_BP_List;
class C_DS_Offer_for_item_List;
class C_DS_Offer_Slice_List;
class C_DS_Program_Offer_List;
class C_DS_Retail_Bonuses;
class O_Column;
class O_CustomControl;
class O_DEFrmProp;
class O_Grid;
class O_Row_Info;
class o_button;
class TC_SA_Params;
struct T_Inv_Price_Facts;
struct T_Item_Offer_Line;
struct T_Item_Prize;
struct T_Order_Filter_Facts;

class TD_E_ABS_INV : public O_DEForm {
protected:
    // A leaf names its own form id.
    explicit TD_E_ABS_INV(plat::Component* owner, std::string_view form_id = "D_E_ABS_INV");

public:
    ~TD_E_ABS_INV() override;

    // The fields in construction order, the session's document numbering, the data-entry
    // form, then the lists the form owns.
    void Create() override;
    // The properties component with its hooks, the header controls, the buttons and the line
    // grid with their events.
    void Design() override;
    // Every key goes to the data-entry form's own handling unchanged.
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;

    // ---- Virtual operations, in slot order.
    // Validation of a line's QTY cell: sign, largest quantity, store quantity, sets, prices.
    virtual void Qty_Valid(O_Column* column, int row, T_Logic& ok);
    // The date the invoice rules are applied at: DOC_DATE.
    virtual void Get_Rule_Date(std::string& date);
    // The header fields from a sales order (the sales-order link).
    virtual void Fill_Distr_Header(O_Flds& fields);
    // Closes ("S") or reopens the invoice's sales order (the sales-order link): the update's
    // result, which refuses the save or delete when it failed.
    virtual int Close_Sales_Order(std::string_view kind);
    // Line BP and the BP/BV totals.
    virtual void Calc_Grid_Totals();
    // Value totals, discount and tax; '1'.
    virtual T_Logic Calc_Totals();
    // The minimum BP per unit of the line: 0 or 20075.
    virtual int Check_Row_Min_BP(int row);
    // The invoice the rules are applied to: DOC_ID.
    virtual void Get_Rule_Inv_Id(std::string& id);
    // The date at which offers are valued (Offer_Date of the form's values).
    virtual void Get_Offer_Date(std::string& date);
    // OFFER_CALC_DATE := DOC_DATE, unless in exchange mode.
    virtual void Set_OFFER_CALC_DATE();
    // UNIT_PRICE := ITEM_PRICE, the line recalculated.
    virtual void Adjust_Item_Prices(int row);
    // '1'.
    virtual T_Logic Check_Payments();

    // ---- Operations other forms call.
    // A non-administrator loses the update and delete rights; the buttons follow the rights.
    void disable_modify_delete();
    // The first row of kind 7, 8 or 12 whose DS_PRIZE_ROW_ID is the id; -1 when none.
    int Find_Prize_Row(std::string_view id);
    // '1' when the line's ITEM_FIELD_MULTI contains "R".
    T_Logic Item_Multi_Flag(int row);
    // '1' when SO_ID is empty and no line but default-item lines (kind 50) holds an item.
    T_Logic Can_Change_Distr();
    // PERIOD_NO := the SA period of DOC_DATE as three digits.
    void Set_Period_No();
    // PERIOD_NO, then the distributor's own and his subtree's net BP of that period.
    void Show_Distr_Period_BP();
    // The form's own parameters, made and loaded on first use.
    TC_SA_Params& Get_DS_Params();
    // The form parameter of the key as text ('0', empty or a value).
    std::string DS_Param(std::string_view key);
    // The COUNTER cell of the row takes the colour of its line kind.
    void Color_Row_Kind(int row);
    // The minimum BP of every sale line, the failing ones listed: 0 or the last error.
    int Check_Items_Min_BP();
    // Removes the lines without item or quantity and the prizes left without their source.
    void Remove_Orphan_Rows();

    // ---- Line prices, BP and totals (abs_inv_prices.cpp).
    // The grid columns a line's prices and BP read and write, found once for a pass over the
    // lines.
    struct Line_Columns {
        explicit Line_Columns(O_Grid& grid);
        O_Column *Item_Id, *Gift_Type, *Itemset_Row, *Prize_Type, *Qty, *Unit_Price, *Disc_Ratio,
            *Disc_Value, *Net_Price, *Total_Price, *Item_BP, *Item_BV, *Org_Item_BP, *Org_Item_BV,
            *Item_Units, *Offer_From, *Offer_To, *Offer_Inv_BP, *Total_Item_BP, *Total_Item_BV,
            *Total_Units;
    };
    // Net price and total of the line.
    void calc_row_prices(int row);
    // The same with the columns and the facts every line shares (keep the net price, amount
    // decimals) taken once for all the rows.
    void calc_row_prices(int row, const Line_Columns& columns, T_Inv_Price_Facts facts);
    T_Inv_Price_Facts Shared_Price_Facts();
    // The line's price, BP and the invoice totals; nothing while sorting. '1'.
    T_Logic Recalc_prices(int row);
    // The same after the line's item code changed before its validation: the totals only when
    // the line's value, BP or BV moved or a line's BP follows the invoice's.
    T_Logic Recalc_Typed_Item(int row);
    // The prices of every row, then the totals once.
    void Calc_Items_Totals();
    // BP, BV and units of the line.
    void Calc_Row_BP(int row);
    // The same with the offer date and the invoice BP (TOTAL_BP) taken once for all the rows.
    void Calc_Row_BP(int row, const std::string& offer_date, long double invoice_bp);
    void Calc_Row_BP(int row, const std::string& offer_date, long double invoice_bp,
                     const Line_Columns& columns);
    // INV_ADD_TAX and TAXED_NET from NET_VAL.
    void Calc_Tax();
    // A total shown in its header control (set_Ctrl_Text of the value's text), unless the
    // control holds that number already.
    void Show_Total(std::string_view id, long double value);
    // The invoice totals after a line was recalculated: at once, or at the end of the running
    // cell validation of the lines. '1'.
    T_Logic Totals_After_Line();
    // The totals wait for the end of the running cell validation of the lines.
    bool F_Totals_Pending = false;
    // A line's BP depends on the invoice's BP (a sale line with a discount offer), as found by
    // the last pass over the lines and the lines recalculated since.
    bool F_Invoice_BP_Lines = false;
    // NON_STOCK_TOTAL: the total of the non-stock lines.
    void Calc_Non_Stock_Total();
    // The weights of a credit invoice; Update_Weights does nothing for other types.
    void Calc_Weights();
    void Update_Weights();
    // TOTAL_ACTIVATION_AMOUNT: the value of the activation lines.
    void Calc_Activation_Amount();
    // PERSONAL_BP with the BP of every line.
    long double Personal_And_Invoice_BP();

    // ---- Lines, quantities and stock (abs_inv_lines.cpp, abs_inv_sets.cpp).
    // The item's available quantity in the invoice's store (less others' reservations when
    // sales orders are shown in invoices); a modified invoice counts what its stored issue took.
    long double Get_Stock_Qty(std::string_view item);
    // What the stored invoice's own issue took from the store, by upper-cased item; empty for a
    // new invoice.
    std::unordered_map<std::string, long double> Own_Stored_Issues();
    // For a modified invoice, the condition that leaves its stored row (alias) out of the
    // distributor's sums; empty for a new invoice.
    std::string Other_Invoices_Condition(std::string_view alias);
    // The line item's available quantity; unlimited while sorting or for a non-stock item.
    long double Get_Item_Qty(int row);
    // The sum of ST_QTY of every line of the item.
    long double Item_Stock_Qty_In_Invoice(std::string_view item);
    // 0, or 1001 when the line's store quantity is short (a set fills its components').
    int Check_Row_Stock(int row);
    // 0, or 20062 when the line passes the largest quantity.
    int Check_Max_Qty(int row);
    // 0, or 1001 with the list of the lines whose stock is short (a sale after its save).
    int Check_Stock_Availability();
    // The components of the set line below it; '1'.
    T_Logic Fill_Set_Items(int row);
    // The components' quantities from the set's; 0 or -1106.
    int Fill_Set_Qtys(int row);
    // The components' store quantities from the set's, "O" on a sale, "I" on a return; 0, 1001 or
    // -1106.
    int Fill_Set_ST_Qtys(int row, std::string_view direction);
    // Removes the set's component lines below the row.
    void Delete_Item_Set_Items(int row, std::string_view set_item);
    // Removes what depends on the line's old item on a sale; '1'.
    T_Logic Remove_Item_Dependents(std::string_view old_item, int row);
    // Removes the lines whose ST_QTY and QTY are both 0.
    void Remove_Zero_Rows();
    // Appends an empty row when the last one is not empty.
    void Ensure_Empty_Last_Row();
    // The line's active state and the colour of its COUNTER cell.
    void Paint_Row(int row);
    // REST_QTY := QTY - ST_QTY, never below 0.
    void Calc_Rest_Qty(int row);
    // Adds the item, trimmed and upper-cased, to F_Inv_Items_List once.
    void Remember_Item(std::string_view item);
    // Another row with the line's ITEM_ID and GIFT_TYPE; -1 when none.
    int Find_Duplicate_Row(int row);
    // The cell validations of the line grid.
    void ITEM_ID_Valid(O_Column* column, int row, T_Logic& ok);
    void ST_QTY_Valid(O_Column* column, int row, T_Logic& ok);
    // A cell's number.
    long double Cell_Num(std::string_view column, int row);
    void set_Cell_Num(std::string_view column, int row, long double value);
    void set_Cell_Text(std::string_view column, int row, std::string_view text);
    // '1' while the form saves (set by the save).
    T_Logic F_In_Save = Logic_False;
    // Shows a list of lines under a title in the form's language; the list message dialog.
    std::function<void(std::string_view a_title, std::string_view l_title, const Text_Lines&)>
        Show_Lines_List;

    // ---- Controls and grid.
    O_DEFrmProp* Properties() const { return f_prop; }
    O_Grid* Items_Grid() const { return f_grid; }
    // The header control or button of that id; none when absent.
    O_CustomControl* Ctrl(std::string_view id) const;
    o_button* Button(std::string_view id) const;
    std::string Ctrl_Text(std::string_view id) const;
    void set_Ctrl_Text(std::string_view id, std::string_view text);
    // The type of the shown invoice (FLAG_TYPE).
    std::string Inv_Type() const { return Ctrl_Text("FLAG_TYPE"); }
    // A line's GIFT_TYPE as an integer.
    int Gift_Type(int row);
    // A cell of the line grid.
    std::string Cell_Text(std::string_view column, int row);

    // ---- Form fields.
    std::unique_ptr<C_DS_Retail_Bonuses> F_Retail_Bonuses;
    std::unique_ptr<C_DS_Offer_BP_List> F_DS_Offer_BP_List;
    std::unique_ptr<C_DS_Offer_Slice_List> F_DS_Offer_Slice_List;
    std::unique_ptr<C_DS_Offer_BP_List> F_DS_Offer_Program_List;
    std::unique_ptr<C_DS_Offer_for_item_List> F_DS_Offer_for_item_list;
    std::unique_ptr<C_DS_Program_Offer_List> F_DS_program_Offer_List;
    std::string F_Last_Offer_Load_date;
    Text_Lines F_A9_S_Serial_List, F_AA_S_Serial_List, F_Inv_Items_List;
    std::string F_Shift_Date, F_Shift_Id;
    T_Logic F_Check_Duplicate = Logic_True;
    int F_Dont_Chek_Duplication = 0;
    T_Logic F_Sort_Items = Logic_False;
    T_Logic F_Change_Flag = Logic_False;
    T_Logic F_In_Calc_Offer = Logic_False;
    int F_Last_Retail_Level = -1;
    T_Logic F_No_error_Flag = Logic_False;
    bool f_check_balance = true;
    o_preForm* f_shipment_form = nullptr;  // not owned
    bool f_new_distr_inv_is_updated = false;
    O_Column* f_cash_inv_id_col = nullptr;  // not owned
    T_Logic IS_CHANGE_Inv = Logic_False;
    T_Logic CHANGE_Inv_Ok = Logic_False;
    long double Org_Inv_Discount_Ratio = 0;
    bool force_print = false;
    // The framework's internal-process flag of the form.
    T_Logic F_Internal_Process = Logic_False;
    // The DOC_DATE of the sales order loaded with SO_ID; empty when none was loaded.
    std::string F_Order_Date;

protected:
    // ---- Hooks bound to the properties component (abs_inv_events.cpp).
    void Start_Inv_Form(plat::Component* sender);
    void Clear_Inv_Form(plat::Component* sender);
    void Inv_Saved_Flds(O_Flds& fields);
    // Loading of an existing invoice when DOC_ID changed.
    void Doc_Id_Validate(O_Control* sender, T_Logic& ok);
    void Distr_Id_Validate(O_Control* sender, T_Logic& ok);
    void Change_OK(plat::Component* sender);
    void Change_Cancel(plat::Component* sender);
    // The events of the controls, buttons and grid.
    void Bind_Events();
    // After a record was loaded: the data buttons by its posted flag, transactions, the
    // distributor's package invoice, a return invoice and the shipment; the totals, weights,
    // stock voucher and row colours.
    void After_Load_Rights();
    // The mode of a control; hidden and shown by the start's rules.
    void Show_Ctrl(std::string_view id, bool visible, bool read_only = true);
    // Places a control a leaf adds in the next free cell of the header's columns (a button
    // takes its own width).
    void Place_In_Header(plat::Control* control, int width = 0);

private:
    // The events of the price cells and of the line cells (abs_inv_prices.cpp,
    // abs_inv_lines.cpp).
    void Bind_Price_Events();
    void Bind_Line_Events();
    // The line is not a 151/152 offer bonus line.
    bool Not_Bonus_Line(int row);
    // The line's Is_Free_Row and Is_Set_Component_Row.
    bool Free_Line(int row);
    bool Set_Component_Line(int row);
    // The stock check applies to the line (not a sales-order line).
    bool Needs_Stock_Check(int row);
    // The row's item set line whose item is the set's.
    bool Is_Item_Set(int row);

    // Built by abs_inv_design.cpp.
    void Add_Header_Controls();
    void Add_Buttons();
    // The header cells taken so far by shown controls.
    int F_Header_Cells = 0;
    void Add_Items_Grid();

    std::string f_form_id;
    O_DEFrmProp* f_prop = nullptr;  // owned as components
    O_Grid* f_grid = nullptr;
    plat::Owned<TC_SA_Params> F_ds_Params;

    // ---- The item's own offer on the lines (abs_inv_offers.cpp).
public:
    // The line's nine prize columns emptied, then filled with the item's offer valid at the
    // offer date, with its window and invoice BP.
    void Load_Item_Offer(int row);
    // The offer date inside the line's offer window; a zero date is an open bound.
    bool In_Item_Offer_Window(int row);
    // The prize line of the first (second) prize found or appended, its item, kind and links set:
    // '1' when a prize line exists afterwards or no prize item was found, '0' when the line has
    // no prize or the offer date lies outside the window.
    T_Logic Add_Prize1_Row(int row);
    T_Logic Add_Prize2_Row(int row);
    // Both quantities of the line's first (second) prize line from the line's quantities.
    void Calc_Prize1_Qtys(int row);
    void Calc_Prize2_Qtys(int row);
    // The invoiced quantity of the first (second) prize line after the line's QTY changed: '1' or
    // the prize line's failed validation.
    T_Logic Calc_Prize1_Qty(int row);
    T_Logic Calc_Prize2_Qty(int row);
    // The item's first (second) prize line; -1 when none.
    int Find_Prize1_Row(std::string_view item);
    int Find_Prize2_Row(std::string_view item);
    // The source line of a prize line; -1 when none.
    int Find_Prize_Source_Row(int row);
    // Removes the item's first and second prize lines.
    void Remove_Item_Prizes(std::string_view item);
    // On a sale, the prize lines of the lines whose offer asks an invoice BP follow TOTAL_BP.
    void Refresh_Item_Prizes();
    void Refresh_Row_Prizes(int row);
    // '1' when the distributor reached the line's offer BP with an earlier sale in the window.
    T_Logic Has_Offer_BP_Invoice(int row);
    // 0, or 20079 when an item-set offer asks more BP than the other lines give.
    int Check_Set_Offer_BP();
    // The save check of a sale's prize lines: 0, or 20023.
    int Check_Prize_Qtys();
    // The BP of the normal lines without a discount offer.
    long double Discount_Offer_Base_BP();
    // On a sale outside exchange mode, every discount-offer line gets its discount when the base
    // BP reaches its threshold inside its window, none otherwise; the totals follow.
    void Apply_Discount_Offers();

private:
    T_Logic Add_Prize_Row(int row, const T_Item_Prize& prize);
    void Calc_Prize_Qtys(int row, const T_Item_Prize& prize);
    T_Logic Calc_Prize_Qty(int row, const T_Item_Prize& prize);
    int Find_Item_Prize_Row(std::string_view item, const T_Item_Prize& prize);
    // The line is a source line of the prize whose prize line is asked about: no prize line
    // itself, a prize item or category, the offer date between the window's dates.
    bool Has_Item_Prize(int row, const T_Item_Prize& prize);
    // The lines as the offer checks read them.
    std::vector<T_Item_Offer_Line> Item_Offer_Lines();
    // ITEM_ID_Valid's part for prize lines: a category prize's picked item takes its quantities.
    void Prize_Item_Changed(int row, T_Logic& ok);
    // A prize line whose item the operator is about to pick keeps its values aside (the item
    // column clears the row when it changes); they come back under the new item and name.
    void Keep_Prize_Row(int row);
    // A refused item gets the whole line back, its item included.
    void Restore_Prize_Row(int row, bool refused = false);
    int F_Kept_Prize_Row = -1;
    // The line whose dependents are being removed: the removal of orphan lines leaves it.
    const O_Row_Info* F_Dependents_Line = nullptr;
    std::vector<std::string> F_Kept_Prize_Values;

public:
    // ---- Invoice item quantity dialog (abs_inv_item_qty.cpp).
    // The quantity dialog over the line grid, shown modally; not during internal processing and
    // only while the grid's cursor is on one of its rows.
    void Update_Items_Grid_Item_Data();

private:
    // The line grid's popup entry "_GRID_UPDATE_INV_ITEM" that opens the dialog.
    void Add_Item_Qty_Popup();

public:
    // ---- Saving, deleting and printing (abs_inv_save.cpp, abs_inv_print.cpp).
    // The save, delete and commit hooks bound to the properties component.
    void Bind_Save_Events();
    void O_DEFrmProp1Before_Save(T_Logic& result);
    void O_DEFrmProp1After_Save(T_Logic& result);
    void O_DEFrmProp1Before_Delete(T_Logic& result);
    void O_DEFrmProp1After_Delete(T_Logic& result);
    void O_DEFrmProp1After_Commit(plat::Component* sender);
    // The invoice's stock voucher written from its lines: 0 when no line has a store quantity,
    // else the voucher's save result; STOCK_VOUCHER_ID then holds its number.
    int Write_Stock_Voucher();
    // Deletes the voucher of STOCK_VOUCHER_ID; 0 when there is none.
    int Delete_Invoice_Stock_Voucher();
    // '0' with 20061 for a held distributor without the membership-fees line.
    T_Logic Check_Distr_Hold();
    // HOLD_CRE "0" when a line has the membership-fees item.
    void Release_Distr_Hold();
    // '0' with -1106 for an item never validated in this invoice.
    T_Logic Check_Items_Validated();
    // '0' with 20042 and the line number for a store quantity above the invoice quantity.
    T_Logic Check_Stock_Qty_Lines();
    // The footer: the sum of the lines' TOTAL_PRICE.
    long double Total_Price_Footer();
    // 0, or 20032 when the footer of TOTAL_PRICE differs from NET_VAL.
    int Check_Net_Total();
    // 0, or 20032 when the saved lines do not add up to the footer and TOTAL_VAL.
    int Check_Saved_Totals();
    // The new distributor's free fees on his first invoice on the day he joined.
    void Apply_New_Distr_Free_Fees();
    // '1' when something was printed.
    T_Logic Print_Invoice();
    // The lines sorted by SHELF_NO, then BIN_LOC.
    void Sort_Items();
    // One line of a new cash invoice in DS_INVOICES.log.
    void Log_Invoice(T_Logic printed);
    // The open shipment form of the invoice's kind, looked up once; none when not open.
    o_preForm* Shipment_Form();
    // The invoice handed to its open shipment form, which is saved and shown; the invoice form
    // hides. '1' when the order's stock documents went in.
    T_Logic Add_To_Shipment();
    void Save_Shipment_Form();

private:
    // True when a line holds the membership-fees item DS_NEW_DISTR_FEES_ITEM.
    bool Has_Fees_Item();
    // ---- The sales order taken into the invoice (abs_inv_orders.cpp).
public:
    // The search filter, valid filter and validation of SO_ID.
    void Bind_Order_Events();
    // What the order filters depend on: the centre, type, distributor and the opener's values.
    T_Order_Filter_Facts Order_Filter_Facts();
    // The order typed in SO_ID read under the valid filter, refused on an order shipment when its
    // reference does not fit, else the header and the lines taken from it.
    void SO_ID_Validate(O_Control* sender, T_Logic& ok);
    // The grid cleared and filled with the order's sale lines, marked "IS_ORDER"; 0.
    int Fill_Grid_From_Order();
    // ---- Leaf forms (the cash, credit and return leaves).
public:
    // The leaf's invoice type: FLAG_TYPE starts with it and DOC_ID is numbered by the type's
    // dictionary.
    void Set_Leaf_Type(std::string_view type);
    // ---- Invoice-wide offers, programmes and automatic lines (abs_inv_fill_offers.cpp,
    // abs_inv_auto_lines.cpp).
public:
    // The programme choice the filling runs: the BP offers it may offer (none unless INV_OFFER
    // holds more than two entries) and the result table (ITEM_ID, OFFER_TYPE, PROG_ID,
    // ITEM_CHOICE, TIMES, QTY, PROG_KIND, BP) it fills. The desktop sets it; none chooses nothing.
    std::function<void(TD_E_ABS_INV& form, C_DS_Offer_BP_List* offers, O_Data_Table& result)>
        Choose_Programs_Hook;
    // The buttons of the offers and programmes.
    void Bind_Offer_Fill_Events();
    // Fills the offers: the checks, then every generated line removed and computed again, with
    // the timers stopped and the flags set until the end, an error included.
    void Offer_BP_BtnClick(plat::Component* sender);
    // Exchange mode: the offers for items filled again.
    void Offer_for_item_BtnClick(plat::Component* sender);
    // After the confirmation, the programme (activation) lines removed.
    void Remove_Program_Items_BtnClick(plat::Component* sender);
    void Remove_ACtivation_Items_BtnClick(plat::Component* sender);
    // The programme item dialogs.
    void SHOW_PROGRAM_BTNClick(plat::Component* sender);
    void Change_Program_BtnClick(plat::Component* sender);
    // The offer lists for the offer date, once per date.
    void Load_Offers();
    // Every invoice-wide offer and the bag, in their order.
    void Calc_Offers();
    // The generated lines (the bag and the orphans too) removed; the cursor to the item's line.
    void Remove_Offer_Rows(std::string_view item = {});
    // The lines of the kinds removed (a line with a quantity but no item stays).
    void Remove_Gift_Rows(const std::vector<int>& kinds);
    // The prize lines of each kind of offer.
    void Add_BP_Offers();
    void Add_Slice_Offers();
    void Add_Programme_Rows(int kind);
    void Add_Item_Offer_Bonuses();
    void Add_Chosen_Programmes();
    void Add_Activation_Rows();
    void Add_Inactive_Programme_Rows();
    void Add_Selected_Items_Programme_Rows();
    // The bag lines removed; the bags the lines' BP asks for added.
    void Delete_Bag_Item();
    void Add_Bag_Item();
    // The default invoice items of the kind (1 the administration fee, 0 at clear).
    void Add_Default_Items(int kind);
    long double Admin_Item_Price();
    bool Needs_Admin_Item();
    bool Admin_Item_Charged_Today();
    void Remove_Admin_Rows();
    // Before the save: a sale below the limit gets the handling fee when the operator agrees.
    void Add_Handling_Fee();
    // The programme (not slice) lines, resp. the activation lines, removed.
    void Remove_Programme_Rows();
    void Remove_Activation_Rows();
    // A generated line appended and validated: the item, kind, prize-row id and both quantities;
    // the row.
    int Add_Generated_Line(std::string_view item, int gift_type, std::string_view prize_row_id,
                           long double qty);

private:
    // The entries of INV_OFFER, the empty one included.
    int Inv_Offer_Count();
    // The cursor on the last row's item when the rows fell below the former current row.
    void Cursor_After_Removal(int former_row);

    // ---- The rule check and programme choice of the filling, the retail packages, the
    // hand-over to the shipment form (abs_inv_choice.cpp, abs_inv_packages.cpp,
    // abs_inv_shipment.cpp).
public:
    // Choose_Programs_Hook as the form sets it: the choice dialog over the distributor's
    // programmes of the offer date and the offers given, for TOTAL_BP, JOIN_DATE and the form's
    // language.
    static void Run_Programme_Choice(TD_E_ABS_INV& form, C_DS_Offer_BP_List* offers,
                                     O_Data_Table& result);
    // After the quantity of a line that is not a gift changed on a new sale: the package lines
    // follow the retail level the invoice reaches above the distributor's own BP.
    void Apply_Retail_Packages();
    // The items of the package unit appended as package lines (kind 1).
    void Add_Package_Items(std::string_view package_id);
    // The package lines (kinds 1 and 2) removed.
    void Remove_Package_Rows();
    // The shower and item-share rule over the lines (of a return, over what stays with the
    // distributor), its refusal shown: 0, 20076 or 20082.
    int Check_Invoice_Rules();

    // A credit invoice or its return with DS_SHIPMENT_PLACE_IN_INVOICE on: the shipment form's
    // shown place and company controls (else their "_2" twins) take the invoice's, validated.
    void Copy_Shipment_Place(o_preForm& shipment);
    // A sale of a sales order: in a session transaction, the stock issue vouchers of the order's
    // reserve invoices into the shipment's stock-document grid, then the bonuses of the order's
    // distributors paid into its payment grid; '1' when both went in.
    T_Logic Fill_Order_Stock_Docs(o_preForm& shipment);
    // The order's reserve invoices issued and each voucher a row of the column's grid (with
    // ORG_VOU, ST_DISTR_ID and STOCK_WEIGHT where the grid has them): 0 or the first error.
    int Fill_Shipment_Stock_Docs(O_Column* column);
    // ---- The item column's search and validation filters (abs_inv_item_filters.cpp).
public:
    // The filters bound to the item column.
    void Bind_Item_Filter_Events();
    // The search's where text, resp. the validation's filter, for the current line.
    void ITEM_IDSearch_Query_Filter_Event(O_CustomControl* sender);
    void ITEM_IDvalid_Filter_Event(O_CustomControl* sender);

    // The source line of a prize line of the kind whose item (kinds 3, 4) or category (5, 6) is
    // the key; -1 when none (abs_inv_offers.cpp).
    int Find_Prize_Source_Row(int kind, std::string_view prize_key);

private:
    // The items the current line accepts, after the condition on all items.
    std::string Item_Filter(std::string_view all_items);
    // The line's cell; for the prize line whose item is being changed (the change emptied its
    // item's cells) the value kept before the change.
    std::string Item_Filter_Cell(std::string_view column, int row);
    // ---- The cash and credit leaves' own header controls (inv_leaf_forms.cpp).
public:
    // Sets up a header control a leaf made on the form: its id, captions, the column it is saved
    // in (not saved when empty) and its mode.
    void Setup_Leaf_Ctrl(O_CustomControl* control, std::string_view id, std::string_view a_caption,
                         std::string_view l_caption, std::string_view column, T_Control_Mode mode);
    // A button a leaf adds, placed in the next free cell of the header.
    o_button* Add_Leaf_Button(std::string_view id, std::string_view a_caption,
                              std::string_view l_caption);
    // The credit leaves' "Shipment Form" button: the open shipment form saved and shown.
    void Add_Shipment_Form_Button();
};

}  // namespace qzv
