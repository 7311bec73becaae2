// The general-ledger journal voucher: a header row in JVR_HEADER_TBL and one line per account
// movement in TRANSACTION_TBL (debit or credit in local currency and, optionally, in a foreign
// one). Every voucher, whoever builds it, is balanced (a rounding difference of at most 0.02 is
// absorbed by the first line), takes the period of its date in module "GL", is numbered by the
// dictionary of its voucher type, takes the type's defaults and currency rule, keeps cost centres
// and projects only on income accounts when the ledger asks for that analysis, and lists its
// debit lines before its credit lines. In preview mode it lives in the preview tables under the
// program instance's id, and what would refuse it only marks its descriptions.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "dictionary/master_objects.h"

namespace qzv {

// One line to add.
struct T_GL_JVR_Detail {
    std::string ID, GL_Ac, GL_Id, CC_id, PRJ_id, Trans_Type, Doc_No, Org_Doc_Type, Org_Doc_No,
        Doc_Date, Curr_ID;
    long double Debit = 0, Credit = 0, Curr_Debit = 0, Curr_Credit = 0, Curr_Rate = 0;
    std::string ADescr, LDescr;
};

// An account with its analysis.
struct T_GL_ACC_Rec {
    std::string GL_Ac, GL_Id, Curr_id, CC_id, PRJ_id;
};

// The ledger's message of a currency line under a voucher type that accepts none.
constexpr int GL_Msg_JV_Not_For_Curr = 69;

class TC_GL_JVR : public TVoucher_Class {
public:
    // Created for an owner module ("SA" for the shipment postings).
    TC_GL_JVR(plat::Component* owner, std::string_view session_id, std::string_view module_id);
    // The construction, serial module "GL", the distribution columns of both line tables, and
    // save_direct '0'.
    void Create() override;

    O_Abs_Property& Type_Prop() const { return *Voucher_Type_Prop; }
    O_Abs_Property& No_Prop() const { return *ID_Prop; }
    O_Abs_Detail_Class& Lines() const { return *Detail_By_Id("JVR_TRANS"); }
    T_Logic IS_CONSALIDATED_BEFORE() const;
    void set_IS_CONSALIDATED_BEFORE(T_Logic value);
    T_Logic Preview() const { return F_Preview; }
    // '1' switches to the preview tables and marks the voucher with the program instance's id.
    void set_Preview(T_Logic value);
    T_Logic Is_Posted_before() const;
    T_Logic Is_Void() const;

    void Consalidate() override;
    void UnConsalidate() override {}
    int Post() override;
    void UnPost() override;

    // Merge like lines: all of them, those with a debit, those with a credit.
    void OPTIMIZE() { Optimize(3); }
    void OPTIMIZE_debit() { Optimize(1); }
    void OPTIMIZE_credit() { Optimize(2); }
    // Merges the line into the first earlier like line.
    void Optimize_Line(int line) { Merge_Line(line, 3); }
    void Adjust_Curr_Diff();
    T_Logic JV_Is_Balanced();
    void fill_period();
    void JVR_VoucherBefore_Save(T_Logic& result);
    // The first line other than `current` of the account, analysis number, cost centre and
    // project; -1 when none.
    int Get_Data_Row_No(int current, std::string_view account, std::string_view gl_id,
                        std::string_view cc, std::string_view prj) const;
    // Appends a line; the row number.
    int Add_Detail_Line(const T_GL_JVR_Detail& detail);

    // '1' skips the voucher type's rules at save.
    T_Logic save_direct = Logic_False;

protected:
    void Design() override;

private:
    void Optimize(int mode);
    // Merges the line into an earlier like one (mode 1 debits, 2 credits, 3 both); true when it
    // was merged and removed.
    bool Merge_Line(int line, int mode);
    bool Like_Lines(int a, int b) const;
    void Income_Analysis();
    // 0, or the ledger message of a line that breaks the type's currency rule.
    int Apply_Voucher_Type_Rules();
    void Debit_Lines_First();
    // Switches the voucher number to the numbering dictionary of its type: false when there is
    // none and the voucher has no number.
    bool Use_Type_Numbering();
    long double Total(std::string_view column) const;
    void Mark_Descriptions(std::string_view a_mark, std::string_view l_mark);

    T_Logic F_Preview = Logic_False;
    O_Detailed_Attributes* F_Line_Attributes = nullptr;  // not owned
};

}  // namespace qzv
