// The stock voucher: one header row in ST_TRANS_HEADERS_TBL and one line per item in
// ST_TRANS_DETAILS_TBL, keyed by transaction type and voucher number. The transaction type
// decides the sign every line is written with (+1 in, -1 out, 0 no movement), so that a stock
// balance is the sum of QTY x VOU_SIGN over the lines alone; each line also carries the header's
// store, date and period. The kinds of voucher (sales, stock out) derive from it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/text_search.h"
#include "dictionary/master_objects.h"

namespace qzv {

// ---- Transaction types
// One transaction type: its number, the dictionary that numbers its vouchers over
// TRANS_TYPE;VOU_ID (empty for "NV", which has no voucher of its own), the voucher's names and
// the form that enters it (empty for none).
struct T_Stock_Voucher_Kind {
    std::string_view Type;
    int No;
    std::string_view Dict_Id;
    std::string_view AName, LName;
    std::string_view Form_Id;
};
// The types in the order of their numbers.
std::span<const T_Stock_Voucher_Kind> Stock_Voucher_Kinds();
// The number of a transaction type ("ST_RC_STI_I" 1 ... "NV" 20); 0 for any other text.
int Stock_Trans_Type_No(std::string_view trans_type);
// The sign of a type number: +1 for a receipt, -1 for an issue, 0 for a type that moves no
// stock (reservations, their cancellation, the removal of damaged goods, unknown numbers).
int Stock_Trans_No_Sign(int type_no);
// The sign a line of the type is written with.
int Stock_Trans_Sign(std::string_view trans_type);
// The type whose vouchers the dictionary numbers ("ST_OUT_SAL_VOU_ID": "SL_IS_SLO_O"); empty
// for a dictionary of no type.
std::string Stock_Trans_Type_Of_Dict(std::string_view dict_id);

// A voucher line given by its values (TC_ST_ABS_Stock_Vou::Save_With_Lines); the item text is
// the caller's and must outlive the save.
struct T_Stock_Vou_Line {
    std::string_view Item_Id;
    int Gift_Type = 0;
    long double Packing_Units = 1, Quantity = 0, Item_Cost = 0;
};

class TC_ST_ABS_Stock_Vou : public TVoucher_Class {
protected:
    // Created with its owner form, session and owner module ("SA" from the sales forms).
    TC_ST_ABS_Stock_Vou(plat::Component* owner, std::string_view session_id,
                        std::string_view module_id);
    void Design() override;
    // The before-save steps: period and user of the voucher, the lines numbered, their packing
    // units (0 becomes 1), new and total cost, and the voucher's total cost. Never refuses.
    virtual void C_Abstract_Stock_VoucherBefore_Save();
    // The type the voucher's number dictionary gives: its initial value, else the type the
    // table pairs with the dictionary.
    std::string Voucher_Dict_Trans_Type() const;

public:
    // The construction, then Allow_Save_Empty_details and Posted '0'.
    void Create() override;
    // Writes header and lines together; a voucher without lines is not written (0, and the
    // number stays empty) unless Allow_Save_Empty_details is '1'.
    int Save2Disk() override;

    // Binds the voucher to a number dictionary: the voucher number's and the object's
    // dictionary, the number's settings, and the transaction type the dictionary gives.
    void set_voucher_dict(std::string_view dict_id);
    // The store's change: a store whose row names a branch gives the voucher that branch; a
    // store with a blank branch leaves the voucher's branch as it is.
    void Store_IdChange();

    O_Abs_Detail_Class& Lines() const { return *Detail_By_Id("Detailed_Attributes"); }
    // Appends a line of the item and quantity; the row number.
    int Add_Line(std::string_view item_id, long double quantity, long double item_cost);
    // Saves the voucher with these lines as Add_Line for each (with its gift type and packing
    // units) and Save2Disk would: the same header and line rows, numbered and ordered alike.
    // The lines go from their values through one prepared insert, without detail rows, unless
    // the detail holds rows already or a line column's dictionary records its values in the
    // dictionary transactions (those are written from the detail's rows). The lines' keys are
    // put into `line_keys` in order (emptied when the save fails).
    int Save_With_Lines(std::span<const T_Stock_Vou_Line> lines, Text_Lines& line_keys);

    // The voucher's weight under its two names: both are the one LABOR property.
    O_Abs_Property& VOUCHER_WEIGHT() const { return *Weight_Prop; }
    O_Abs_Property& LABOR() const { return *Weight_Prop; }

    T_Logic Allow_Save_Empty_details = Logic_False;
    O_Abs_Property* Transaction_Type = nullptr;  // not owned
    O_Abs_Property* Voucher_Id = nullptr;        // not owned
    O_Abs_Property* Store_Id = nullptr;          // not owned
    O_Abs_Property* Branch_Id = nullptr;         // not owned

protected:
    O_Detailed_Attributes* Line_Attributes = nullptr;  // not owned
    // The lines' item, quantity and cost columns, made by Design (not owned).
    O_Detail_Property* F_Item_Col = nullptr;
    O_Detail_Property* F_Quantity_Col = nullptr;
    O_Detail_Property* F_Item_Cost_Col = nullptr;

private:
    // Whether Save_With_Lines may insert the lines without detail rows.
    bool Lines_Insertable_Directly();
    // The lines of the running Save_With_Lines inserted as the detail inserts new rows, inside
    // the detail's save (the header is written and numbered then): 0 or the first error.
    int Insert_Direct_Lines();

    O_Abs_Property* Weight_Prop = nullptr;  // not owned
    // The running Save_With_Lines' lines, when they go without detail rows, and their keys.
    std::span<const T_Stock_Vou_Line> F_Direct_Lines;
    bool F_Direct = false;
    Text_Lines* F_Direct_Keys = nullptr;
    int F_Direct_Error = 0;
};

// A stock-out voucher with no behaviour of its own: the distributor form writes the starter
// kit's issue ("ST_IS_STO_O") with it.
class TC_ST_ABS_STOCK_OUT_VOU : public TC_ST_ABS_Stock_Vou {
protected:
    using TC_ST_ABS_Stock_Vou::TC_ST_ABS_Stock_Vou;
};

}  // namespace qzv
