// The offer forms: members of the master-data form family with several detail grids. BP offers
// (prizes for an amount of BP, by the kind of use chosen in "Used For"), offers for items (buy
// these items, receive those), programme and bonus programme offers (three consecutive months
// with their BP and items) and slice offers (a ladder of prizes by BP).
#pragma once

#include <string>
#include <vector>

namespace qzv {

struct T_Master_Member;
class TDS_Master_Form;

// The offer members, in menu order.
std::vector<T_Master_Member> DS_Offer_Members();

// BP offer: the use ("FOR_PROGRAMS") decides what may be entered and what is reset; the prize
// grid holds items or categories by IS_CATEGORY; the classification grid only with item
// classifications in use.
void Offer_BP_Rules(TDS_Master_Form& form);
// Offer for items: an offer with items cannot be deleted; the offer's quantity is one total or
// one per item.
void Offer_For_Item_Rules(TDS_Master_Form& form);
// Programme offers ("C1"/"C2" kinds) and bonus programme offers ("P1"): months, dates, rest BP
// and the choice codes of the item grids.
void Program_Offer_Rules(TDS_Master_Form& form);
void Bonus_Program_Offer_Rules(TDS_Master_Form& form);

// The kind of a programme offer form's grids: the chosen PROGRAM_KIND, "C1" when none; always
// "P1" on the bonus programme form.
std::string Program_Kind(const TDS_Master_Form& form);

}  // namespace qzv
