// The form "Items Definition" (form id "B_SA_ST_ITEM", properties id "B_ST_ITEM"): the items
// distributors buy, in ST_ITEM_TBL. Besides names, group, unit and prices it holds the
// direct-selling values in columns of other names: the BP in VOLUM, the BV in WEIGHT, the
// minimum BP of one piece in ROUND_TO, the two tax rates in PRFT_RATIO and TAX_2_PERCENT, the
// item's largest share of an invoice in MIN_PROFIT and the no-return mark "R" in PR_PART_NO. A
// tab holds the item's own offer with the grid of its offers by start date
// (DS_ITEM_OFFER_TBL), one the four item classifications, one the stock balance by store and
// batch (not saved). Item sets (ITEM_TYPE "2") are never shown here: they have their own form.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "directsales/desktop/ds_master_forms.h"
#include "platform/component/component.h"
#include "stock/st_params.h"
#include "ui/forms/data_entry_form.h"

namespace qzv::plat {
class Tab_Sheet;
}

namespace qzv {

class O_CustomControl;
class O_DEFrmProp;
class O_Grid;
class O_PageControl;

enum class T_Item_Kind { Edit, Number, Date, Check, Radio };

// A control of the item forms: id, field (Latin field of a bilingual one), kind, captions,
// dictionary, options of a radio group, decimals, and the tab column (0 or 1) it stands in. A
// control without a field is not saved.
struct T_Item_Field {
    const char* Id;
    const char* Field;
    const char* Latin_Field;
    T_Item_Kind Kind;
    const char* ACaption;
    const char* LCaption;
    const char* Dict_Id = "";
    T_Radio_Items Radio = {};
    int Decimals = 0;
    int Column = 0;
};

// The control of the field, owned by the form, on the parent with its caption at the place.
O_Control* Make_Item_Field(O_Form* form, plat::WinControl* parent, const T_Item_Field& field,
                           int left, int top);
// The height the field takes on its tab.
int Item_Field_Height(const T_Item_Field& field);

// The grid's columns: a column is saved (and read) in its field when it is saved and has one.
void Add_Item_Grid_Columns(O_Grid& grid, std::span<const T_Master_Column> columns);

// The control's validation and search take only items of the condition (a condition on
// ITEM_TYPE without alias; the search adds the alias "A.").
void Restrict_Item_Types(O_CustomControl& control, std::string_view condition);

class TB_SA_ST_ITEM : public O_DEForm {
protected:
    explicit TB_SA_ST_ITEM(plat::Component* owner);

public:
    void Design() override;
    // An empty category code is shown zero filled; it is saved empty, as no category.
    void DoSaved_Flds_Event(O_Flds& flds) override;

    // ---- The control groups.
    // COSTING_METHOD enabled and set to 0; the balance tab shown.
    virtual void Enable_Stock_Ctrls();
    // COSTING_METHOD enabled for a stock item; MULTI_VENDOR, VENDOR_ID, V_PART_NO and
    // PU_REO_LMT enabled.
    virtual void Enable_Purchase_Ctrls();
    // GROUP_ID and ITEM_TYPE enabled; HAS_EX_DAT too when the expiry may be edited and the
    // costing method is 1.
    virtual void Enable_Trans_Ctrls();
    // SALES_PRICE and MAX_DISC edited.
    virtual void Enable_Sales_Ctrls();
    // GROUP_ID and ITEM_TYPE disabled; HAS_EX_DAT too when the costing method is 1.
    virtual void Disable_Trans_Ctrls();
    // The five purchase controls disabled and emptied.
    virtual void Disable_Purchase_Ctrls();
    // SALES_PRICE and MAX_DISC display only.
    virtual void Disable_Sales_Ctrls();
    // COSTING_METHOD set to 0 and disabled; the basic tab active, the balance tab hidden.
    virtual void Disable_Stock_Ctrls();

    // Without item classifications (DS_USE_ITEM_CLASSIFY '0') their tab is hidden and its four
    // controls leave the record.
    void FormStart(plat::Component* sender);
    // A changed id: an item set is refused (1004); the record is loaded; the type and group
    // controls follow whether the item has stock movements; NO_RETURN from PR_PART_NO; the
    // offers tab rule.
    void ITEM_IDValidate(O_Control* sender, T_Logic& ok);
    // The form's stock parameters loaded (Load_ST_Parameters, which also sets the stock
    // dictionaries); when that succeeds the costing method takes their evaluation method and the
    // expiry flag is offered when that method is not 0. '1' when the read succeeded.
    T_Logic Load_Stock_Params();
    // The expiry may be edited for a stock item whose costing method is not 0; with method 1
    // HAS_EX_DAT is enabled.
    void Expiry_Rule();
    // The category's prize type shown; a category with a prize resets the item's own prize type
    // to None and hides the offers tab, else the tab is shown.
    void Offers_Tab_Rule();
    // The enabling and required rules of the first (second) prize type.
    void Prize_Type_Change();
    void Prize_Type2_Change();
    // The values a prize type does not use emptied.
    void Prize_Type_Validate(O_Control* sender, T_Logic& ok);
    void Prize_Type2_Validate(O_Control* sender, T_Logic& ok);
    // A From date already in the offers grid is refused (message 13 with its own text).
    void OFFER_FROM_DATEValidate(O_Control* sender, T_Logic& ok);
    // "Add to Grid": the entered offer becomes the grid's first row unless a row has its From
    // date.
    void Add_Offer_To_Grid();
    // "Fill Balances": the item's balance rows, one per store and batch.
    void Fill_Balances();

    // A control by id; none when the form has no such control.
    O_Control* Ctrl(std::string_view id) const;
    O_Grid* Offer_Grid() const { return f_offer_grid; }
    O_Grid* Balance_Grid() const { return f_balance_grid; }
    O_PageControl* Pages() const { return f_pages; }
    plat::Tab_Sheet* Basic_Tab() const { return f_basic_tab; }
    plat::Tab_Sheet* Offers_Tab() const { return f_offers_tab; }
    plat::Tab_Sheet* Classify_Tab() const { return f_classify_tab; }
    plat::Tab_Sheet* Balance_Tab() const { return f_balance_tab; }
    O_DEFrmProp* Properties() const { return f_prop; }
    // The stock parameters the form owns (made at their first load, freed with the form); none
    // before the form's start.
    TC_ST_Param* ST_Params() const { return f_st_params.get(); }

private:
    void Add_Tab_Controls();
    void Add_Offer_Grid();
    void Add_Balance_Grid();
    void Bind_Events();
    int Item_Type() const;
    int Costing_Method() const;
    // The item category's item count recounted after a save or delete.
    void Recount_Category(T_Logic& result);
    plat::Tab_Sheet* Add_Tab(const char* name, const char* a_caption, const char* l_caption);

    O_DEFrmProp* f_prop = nullptr;  // owned as components
    O_PageControl* f_pages = nullptr;
    std::vector<std::string> f_a_captions, f_l_captions;  // the tabs' captions
    plat::Tab_Sheet* f_basic_tab = nullptr;
    plat::Tab_Sheet* f_offers_tab = nullptr;
    plat::Tab_Sheet* f_classify_tab = nullptr;
    plat::Tab_Sheet* f_balance_tab = nullptr;
    O_Grid* f_offer_grid = nullptr;
    O_Grid* f_balance_grid = nullptr;
    std::map<std::string, O_Control*, std::less<>> f_ctrls;
    bool f_expiry_editable = false;
    // The category whose count a save or delete refreshes (the loaded one for a delete).
    std::string f_category;
    plat::Owned<TC_ST_Param> f_st_params;
};

}  // namespace qzv
