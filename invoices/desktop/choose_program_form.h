// The programme and offer choice of an invoice: the dialog "P_DS_CHOOSE_PROGRAM" where the
// operator enters how many times the distributor takes each of his programme choices, BP offers
// and activation offers within the BP the invoice and the programmes allow, and the procedures
// that gather the candidates, run the dialog and turn the chosen times into item rows.
//
// The invoice form's entry point is Choose_Programs; the result rows become invoice lines
// (programme items, offer prizes, activation items), QTY x TIMES each.
#pragma once

#include <string_view>
#include <vector>

#include "invoices/program_choice_rules.h"
#include "ui/forms/process_form.h"

namespace qzv {

class C_DS_Offer_BP_List;
class C_DS_Program_Offer_List;
class O_Column;
class O_Data_Table;
class O_EDIT;
class O_Flds;
class O_Grid;
class O_Panel;

// A process form of one choice: created, filled from the candidates, shown modally, read and
// freed by Show_Choose_Program. f_ok stays '0' unless the operator confirms.
class TP_DS_Choose_program : public O_PForm {
protected:
    explicit TP_DS_Choose_program(plat::Component* owner);

public:
    // The header numbers, the three grids in their panels and the process properties.
    void Design() override;

    // Fills the grids from the candidates (kept in f_data_table): a programme row per
    // "TYPE_1" choice with times (C2 choices yellow) setting its kind's allowed and rest BP,
    // an offer row per "TYPE_2" offer (the first one at the times its BP fits in the invoice
    // BP), an activation row per "ACTIVATION" offer (the first one at its times; the panel
    // shown only with one). Whether any row was added (f_has_data).
    bool Fill_From_Candidates(O_Data_Table& candidates);
    // Appends the chosen rows (Init_Program_Chosen_Table): every candidate of a programme row
    // with times, every offer row with times, every activation row.
    void Collect_Chosen(O_Data_Table& chosen);

    // ---- Handlers.
    void O_PFrmProp1StartForm(plat::Component* sender);
    // Confirms: f_ok '1'.
    void O_PFrmProp1DoIt(plat::Component* sender);
    // The dialog closes.
    void O_PFrmProp1After_Commit(plat::Component* sender);
    // The times (and the activation item) of a row without a programme or offer take no entry.
    void TIMES_PreValid(O_Column* col, int row, T_Logic& ok);
    // The programme times: 20073 above the available or allowed times, 20069 above the kind's
    // allowed BP; else CHOOSE_BP and the kinds' rest BP follow.
    void TIMES_Valid(O_Column* col, int row, T_Logic& ok);
    // The offer times (also the activation times): 20069 when the offers pass the invoice BP;
    // else the row's total and OFFER_REST_BP follow.
    void OFFER_TIMES_Valid(O_Column* col, int row, T_Logic& ok);
    // The activation item: its name shown.
    void ACTIVATION_ITEM_IDValid(O_Column* col, int row, T_Logic& ok);
    // The item list and validation take only items of the activation BP range.
    void ACTIVATION_ITEM_IDSearch_Query_Filter_Event(O_CustomControl* sender, O_Flds& flds);
    void ACTIVATION_ITEM_IDvalid_Filter_Event(O_CustomControl* sender);

    char f_ok = '0';
    bool f_has_data = false;
    O_Data_Table* f_data_table = nullptr;  // the candidates, not owned
    long double f_inv_bp = 0;

    O_EDIT* MARK_1_ALLOWED_BP = nullptr;  // owned as components
    O_EDIT* MARK_1_REST_BP = nullptr;
    O_EDIT* MARK_2_ALLOWED_BP = nullptr;
    O_EDIT* MARK_2_REST_BP = nullptr;
    O_EDIT* INV_BP = nullptr;
    O_EDIT* OFFER_REST_BP = nullptr;
    O_Panel* PROGRAM_PANEL = nullptr;
    O_Panel* OFFERS_PANEL = nullptr;
    O_Panel* ACTIVATION_PANEL = nullptr;
    O_Grid* DATA_GRID = nullptr;
    O_Grid* OFFER_GRID = nullptr;
    O_Grid* ACTIVATION_GRID = nullptr;

private:
    void Add_Program_Row(const O_Data_Table& candidates, int row);
    void Add_Offer_Row(const O_Data_Table& candidates, int row);
    void Add_Activation_Row(const O_Data_Table& candidates, int row);
    // The programme grid's rows as the checks read them.
    std::vector<T_Program_Times_Row> Program_Rows();
    // The offer's names of the candidates: the first candidate of the type and id.
    void Candidate_Names(std::string_view type, std::string_view id, std::string& aname,
                         std::string& lname) const;
    // The name in the form's language.
    std::string Name_Of(const O_Data_Table& table, int row) const;
};

// Runs the dialog over the candidates for the invoice BP in the language; when the operator
// confirms, the chosen rows are appended (Init_Program_Chosen_Table). Nothing is shown without a
// candidate to show. 0.
int Show_Choose_Program(std::string_view session_id, T_Language language, T_Logic internal_process,
                        O_Data_Table& chosen, O_Data_Table& candidates, long double inv_bp);

// The choice of an invoice: the result table gets its columns
// (Init_Program_Choice_Items_Table); the candidates are the distributor's programme choices
// (the programme list loaded for the offer date) and, with an offer list, the offers of
// Add_Offer_Candidates; with any candidate the dialog runs and the chosen rows' items are
// appended to the result. 0.
int Choose_Programs(std::string_view session_id, C_DS_Program_Offer_List& programs,
                    const C_DS_Offer_BP_List* offers, O_Data_Table& result,
                    T_Logic internal_process, const T_Choice_Invoice& invoice,
                    std::string_view join_date, T_Language language);

}  // namespace qzv
