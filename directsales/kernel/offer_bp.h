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

class TC_DS_OFFER_BP;
// FOR_PROGRAMS as an integer.
int Offer_BP_Kind(const TC_DS_OFFER_BP& offer);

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

    // ---- Entitlements of a distributor (offer_bp_entitlements.cpp): how often he received
    // the offer and how often his invoices entitle him to it. Each reads his non-void invoice
    // lines of the kind's GIFT_TYPE (Offer_BP_Gift_Type) in the session of the offer.

    // The times the quantity holds the item's prize quantity (its first prize row), truncated
    // toward zero; 0 for an item without a row or a row quantity not above 0.
    int Program_Offer_Times(std::string_view item_id, long double quantity) const;
    // The times this offer was given to the distributor between the dates: the first item (by
    // id) of its lines with a net quantity.
    int Get_Distr_Program_Times(std::string_view distr_id, std::string_view from_date,
                                std::string_view to_date) const;
    // The BP the offer lines of this kind consumed between the dates: per invoice one line
    // (the maxima), valued by its own offer, signed by the invoice. Each offer named is loaded
    // once per call.
    long double Distr_Used_Offer_BP(std::string_view distr_id, std::string_view from_date,
                                    std::string_view to_date) const;
    // The times his net BP of the offer period plus add_bp holds OFFER_BP; 0 when not above 0.
    int Distr_Month_Program_Offer_Times(std::string_view distr_id, long double add_bp) const;
    // The same for the BP not yet consumed by offer lines of the kind.
    int Distr_Rest_Offer_Times(std::string_view distr_id, long double add_bp) const;
    // His net quantity of the item on lines of the kind in the offer period; 0 when OFFER_BP
    // is 0.
    long double Program_Offer_ST_Qty(std::string_view distr_id, std::string_view item_id) const;
    // The times his lines of the kind in the offer period amount to (of this offer only with
    // '1'): the largest item's times, and for a category offer the items of a category met
    // again added to the total. 0 when OFFER_BP is 0.
    int Distr_Program_Offer_Times(std::string_view distr_id, char this_offer_only) const;
    // OFFER_BP x Distr_Program_Offer_Times.
    long double Distr_Program_Offer_prev_Times_bp(std::string_view distr_id,
                                                  char this_offer_only) const;
    // With a previous-month offer: has_prev '1', prev_times its Distr_Program_Offer_Times of
    // all offers of its kind, 0. Without: has_prev '0', prev_times 0, -1.
    int Prev_Month_Offer_Times(std::string_view distr_id, int& prev_times, char& has_prev) const;
    // The times the distributor still deserves the offer with add_bp, the invoice's BP: behind
    // a previous-month offer at most its times less those taken of this kind, within the rest
    // BP; a catalogue offer (kind 4) at most once a period; another kind by his BP less the
    // times given, or, while another BP offer is valid at the offer's start, by his BP not yet
    // consumed. May be negative: callers take <= 0 as none.
    int Distr_Deserve_Program_Offer_Times(std::string_view distr_id, long double add_bp) const;
    // The times an activation offer applies to an invoice of the BP dated in the offer period:
    // with FOR_ALL_INV on the invoice alone, else with his other invoices' activation BP less
    // the BP of this offer's grants, held to MAX_BP when above 0. The invoice type is not used.
    int get_activation_offer_times(std::string_view location, std::string_view distr_id,
                                   long double bp, std::string_view inv_date,
                                   std::string_view inv_id, std::string_view inv_type) const;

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
