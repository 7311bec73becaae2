// Offer slices: a ladder of prizes by a distributor's accumulated BP within the offer's period.
// Each row names an item, a quantity and the cumulative BP (OFFER_BP) at which it is earned; the
// ladder starts again from its first row once exhausted. The invoice form adds the items a
// distributor earned as gift lines and records on each line "SLC;<offer id>;<step BP>", which
// the next computation reads back. The header is kept in DS_OFFER_SLICE_HEADER_TBL, the rows in
// DS_OFFER_SLICE_TBL.
#pragma once

#include <string>
#include <string_view>

#include "core/data_table.h"
#include "dictionary/master_objects.h"
#include "directsales/kernel/offer_list.h"

namespace qzv {

class TC_DS_OFFER_SLICE : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;

public:
    // The inherited load; when found, the step BPs.
    T_Logic Disk2Class_By_Key() override;
    // Clears the offer and loads the valid, not held offer of the date that started last; '0'
    // when there is none.
    T_Logic Load_By_Date(std::string_view date);

    // STEP_BP of each row: its OFFER_BP less the previous row's (the first row's own).
    void Calc_Step_BP();
    // The smallest OFFER_BP of the rows; 0 without rows.
    long double min_offer_bp() const;
    // The largest OFFER_BP of the rows, never below 0.
    long double max_offer_bp() const;
    // The times the BP covers the whole ladder, truncated; 0 for a ladder of no BP.
    int offer_Times(long double bp) const;

    // The BP the distributor's invoice lines of the period already turned into this offer's
    // prizes (the step BPs their prize-row records carry) and the item of the last such line.
    // 0, or the read's error.
    int Distr_Prev_Slice_BP(std::string_view distr_id, long double& bp, std::string& last_item);
    // The prizes the distributor's BP of the period (the invoice being entered included) earns
    // beyond what earlier lines took: into the items table (ITEM_ID, QTY, STEP_BP; one row per
    // item, quantities and steps summed), climbing the ladder from the row after the last item
    // given; MAX_TIMES, when above 0, caps the whole. 0, or the read's error.
    int get_Distr_Offer_items(std::string_view distr_id, O_Data_Table& items, long double bp);

    O_Abs_Detail_Class& items_Detailed() const { return *Detail_By_Id("items_Detailed"); }
};

class C_DS_Offer_Slice_List : public C_DS_Offer_List<TC_DS_OFFER_SLICE> {
public:
    TC_DS_OFFER_SLICE* get_by_id(std::string_view id) const { return Get_By_Id(id); }
};

// The valid, not held slice offers of the date that have rows, by id, each with its header and
// its rows in ascending OFFER_BP (the step BPs not computed).
void Load_Offer_Slice_List(std::string_view session_id, std::string_view date,
                           C_DS_Offer_Slice_List& list);

}  // namespace qzv
