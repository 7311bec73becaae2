// BP offers: a dated offer that pays prize items by the BP of a distributor's invoices, or opens
// a programme, activation, catalogue or re-activation scheme. The offer is kept in
// DS_OFFER_BP_TBL with its prize rows (items, or item categories with IS_CATEGORY '1') and the
// item classifications a kind "6" offer is paid on. The invoice form loads two lists for its
// offer date: the offers paid by invoice BP and the programme-like offers.
//
// Kinds (FOR_PROGRAMS): "0" offer, "1" programme, "2" activation, "3" selected items (the items
// whose V_PART_NO is the offer's SELECTED_ITEMS_MARK), "4" catalogue, "5" inactive member,
// "6" item classification offer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/object_lists.h"
#include "core/text_search.h"
#include "dictionary/master_objects.h"
#include "directsales/kernel/offer_list.h"

namespace qzv {

// An offer kind: its code, the definition form's captions and the GIFT_TYPE of the invoice lines
// an offer of the kind produced (empty: any line; "NOT_USED" matches none).
struct T_Offer_BP_Kind {
    std::string_view Code, LName, AName, Gift_Type;
};
// The kinds "0" to "6" in code order.
const std::vector<T_Offer_BP_Kind>& Offer_BP_Kinds();
// The GIFT_TYPE of a kind's lines; empty for a kind without a condition or an unknown code.
std::string_view Offer_BP_Gift_Type(std::string_view kind);

// One entry of an offer's item list.
class C_DS_Item_Offer : public Object {
public:
    C_DS_Item_Offer(std::string item_id, long double qty) : Item_Id(std::move(item_id)), Qty(qty) {}
    std::string Item_Id;
    long double Qty = 0;
};

class C_DS_Items_Offer : public O_Owning_List<C_DS_Item_Offer> {
public:
    C_DS_Item_Offer* Get_Item(int index) const { return Item(index); }
};

class TC_DS_OFFER_BP : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;

public:
    // Loads the offer of the id set: the classification grid only with DS_USE_ITEM_CLASSIFY
    // '1'; a kind "3" offer with a mark reads its selected items; otherwise a category offer
    // gets, after its category rows, one row per item of each category with the row's quantity
    // (rows holding both item and category, never stored, are dropped first). '1' when found.
    T_Logic Disk2Class_By_Key() override;
    // Clears the offer and loads the valid kind "0" offer of the date that started last; '0'
    // when there is none.
    T_Logic Load_By_Date(std::string_view date);

    // The category of the first prize row of the item that names a category; empty when none.
    std::string Get_Category_By_Item(std::string_view item_id) const;
    // The items of the prize rows of the category, in row order.
    Text_Lines Get_Category_Items(std::string_view category) const;
    Text_Lines Get_Category_Items_By_Item(std::string_view item_id) const;
    // One entry per prize row; for a category offer one per category (its first row with both
    // item and category).
    std::unique_ptr<C_DS_Items_Offer> Get_Offer_Items() const;
    // The times the BP earns the prize: BP / OFFER_BP truncated toward zero; 0 when OFFER_BP
    // is not above 0.
    int offer_Times(long double bp) const;
    // Whether a classification row matches the item's codes: in each row the last non-empty
    // level decides; a row of four empty cells matches every item; no rows match nothing.
    bool item_classify_is_match(std::string_view c1, std::string_view c2, std::string_view c3,
                                std::string_view c4) const;
    // The offer of PREV_MONTH_DS_OFFER_BP loaded; nil when that is empty.
    std::unique_ptr<TC_DS_OFFER_BP> Load_Prev_Month_Offer() const;

    O_Abs_Detail_Class& items_Detailed() const { return *Detail_By_Id("items_Detailed"); }
    O_Abs_Detail_Class& item_classify_details() const {
        return *Detail_By_Id("item_classify_details");
    }
    const Text_Lines& f_selected_item_list() const { return F_Selected_Items; }

private:
    // The classification grid neither read nor written.
    void Detach_Classify_Grid();
    void Load_Selected_Items();
    void Expand_Categories();

    Text_Lines F_Selected_Items;
};

class C_DS_Offer_BP_List : public C_DS_Offer_List<TC_DS_OFFER_BP> {
public:
    TC_DS_OFFER_BP* Get_Offer_Bp_id(std::string_view id) const { return Get_By_Id(id); }
    // The first offer whose prize rows hold the item; nil when none.
    TC_DS_OFFER_BP* Get_Offer_Bp_By_Item(std::string_view item_id) const;
    // The first offer with OFFER_BP <= bp valid on the date; nil when none.
    TC_DS_OFFER_BP* Get_Offer_By_BP(std::string_view date, long double bp) const;
};

// The valid offers paid by invoice BP (kinds "0" and "6") that have prize rows, the largest BP
// step first, then by id: each with its header's names, dates, BP step and switches and its
// prize rows in COUNTER order (not expanded); a kind "6" offer reads its classification rows
// when DS_USE_ITEM_CLASSIFY is '1'.
void Load_Offer_BP_Prize_List(std::string_view session_id, std::string_view date,
                              C_DS_Offer_BP_List& list);
// The valid programme-like offers (kinds "2", "0", "5", "4"), latest start first, each fully
// loaded; an offer whose load fails is listed all the same.
void Load_Offer_BP_List(std::string_view session_id, std::string_view date,
                        C_DS_Offer_BP_List& list);

}  // namespace qzv
