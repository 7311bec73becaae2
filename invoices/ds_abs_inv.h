// The business object of one direct-selling invoice: its header is an AR_INV_TBL row and its
// lines SA_INVOICES_ITEMS_TBL rows. Every process that makes, completes, reloads or deletes an
// invoice without a form on screen goes through it. Its save handlers complete and check the
// invoice inside the save transaction and write its two-tax rows; its delete handler removes the
// tax rows and the invoice's stock voucher.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/enumerations.h"
#include "dictionary/master_objects.h"

namespace qzv {

class O_Dict;
class O_Flds;

// The delivery state of an invoice's stock.
enum T_SL_VOUCHER_STATUS : int { vsTOTAL_DELIVERY, vsPARTIAL_DELIVERY, vsNO_DELIVERY };

// Messages of the invoice's save.
constexpr int DS_Msg_Incorrect_Inv_Total = 20032;
constexpr int DS_Msg_Empty_Distr = 20054;
constexpr int DS_Msg_Empty_System_Prefix = 20056;

// The numbering dictionary of an invoice type (CA, CR, RC, RD); empty for any other code.
std::string_view Inv_Type_Dict_Id(std::string_view inv_type);
// Sets the entry up as an invoice numbering dictionary: continuous numbers of DOC_ID in
// AR_INV_TBL under the system prefix.
void Set_Invoice_Dict(O_Dict& dict, std::string_view dict_id);
// Places the four invoice numbering dictionaries on the module's data module (before it
// registers).
void Add_Invoice_Dicts(plat::Component& data_module);

// What the invoice needs of an item's ST_ITEM_TBL row: its kind and its two tax rates.
struct T_Inv_Item_Row {
    std::string Item_Type;
    long double Tax_1_Percent = 0, Tax_2_Percent = 0;
};
using T_Inv_Item_Rows = std::unordered_map<std::string, T_Inv_Item_Row>;

class TC_DS_ABS_INV : public TVoucher_Class {
protected:
    using TVoucher_Class::TVoucher_Class;
    // The header and line properties, the lines' attributes and the bound handlers.
    void Design() override;

public:
    // The voucher's construction; then calc_tax_with_save and the id property Doc_Id.
    void Create() override;

    // For CA, CR, RC, RD the type's numbering dictionary becomes the object's (another code keeps
    // the one it has); FLAG_TYPE takes the code and Doc_Id reloads its settings from the object's
    // dictionary. Called right after the construction, before Doc_Id is set.
    void Set_Inv_Type(std::string_view inv_type);

    T_SL_VOUCHER_STATUS SL_VOUCHER_STATUS() const { return vsTOTAL_DELIVERY; }
    // Deletes the invoice's stock voucher: Delete_Inv_Stock_Voucher's result.
    int delete_stock_data();
    // The HELD property.
    O_Abs_Property* Hold() const { return Get_Prop("Held"); }
    O_Abs_Detail_Class& Invoice_Items_Details() const;

    // The lines are keyed by the header's type and number.
    void Invoice_Items_DetailsKeyFldsEvent(O_Flds& flds);
    // The handlers bound to the save and delete events; Result '0' refuses the save or reports
    // the failure.
    void C_ABS_INVBefore_Save(T_Logic& Result);
    void C_DS_ABS_INVAfter_Save(T_Logic& Result);
    void C_DS_ABS_INVAfter_Delete(T_Logic& Result);

    // While true the save recomputes the added tax INV_ADD_TAX; it turns false once tax rows
    // have been written for this object.
    bool calc_tax_with_save = true;

private:
    // The tax rows of the saved invoice while DS_GENERATE_TAX_INV is on: 0 or the error.
    int Write_Inv_Taxes();
    // The line defaults of the save, NON_STOCK_TOTAL, OFFER_CALC_DATE and the added tax.
    void Complete_Invoice();
    // 0 when the stored lines' NET_TOTAL adds up to NET_VAL; 20032, or the read's error.
    int Check_Lines_Total();
    T_Logic Show_Result(int code);

    // The rows of the lines' items, read by the before-save step.
    T_Inv_Item_Rows F_Item_Rows;
};

}  // namespace qzv
