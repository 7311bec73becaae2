// The general-ledger journal voucher.
#include "stock/gl_jvr.h"

#include <cmath>
#include <memory>

#include "core/data_table.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "data/table_registry.h"
#include "dictionary/code_services.h"
#include "dictionary/detail_objects.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/distribution_dicts.h"
#include "stock/gl_account.h"
#include "stock/gl_jvr_type.h"
#include "stock/gl_params.h"

namespace qzv {

namespace {

// Builds a journal voucher in memory, completes and checks it when it is saved, and posts it
// afterwards. Two property tables define the header and the line columns; callers append lines,
// may merge like ones, then save. The save hook balances first, then clears unwanted analysis,
// sets the period, picks the numbering, applies the type's rules, sorts the lines and numbers
// them, and a refusal stops the later steps. Several of these steps change the lines, so their
// order matters. Posting works on a stored voucher: the header first, then its lines in one
// statement.
struct T_Jvr_Prop {
    std::string_view Name;
    T_Property_Type Type;
    std::string_view Fld_Name, Dict_Id;
};

// The code looks a property up by its first name, while the third entry is the column it is stored
// in. The two can differ: GL_POST_BATCH_ID is kept in OWNER and CONSALID_VOUCHER_ID in CNSLD_JVR.
constexpr T_Jvr_Prop Jvr_Header_Props[] = {
    {"JVR_TYPE", PROPERTY_ID, "JVR_TYPE", "JVR_TYPE"},
    {"TRANS_NO", PROPERTY_ID, "TRANS_NO", "JVR"},
    {"TRANS_DATE", PROPERTY_DATE, "TRANS_DATE", ""},
    {"AName", PROPERTY_TEXT, "ANAME", ""},
    {"LNAME", PROPERTY_TEXT, "LNAME", ""},
    {"VOID", PROPERTY_LOGIC, "VOID", ""},
    {"POSTED", PROPERTY_LOGIC, "POSTED", ""},
    {"CONSALID_VOUCHER_ID", PROPERTY_ID, "CNSLD_JVR", ""},
    {"RECURRING_VOUCHER_ID", PROPERTY_ID, "RECUR_ID", "GL_RECU"},
    {"CONSLD", PROPERTY_LOGIC, "CONSLD", ""},
    {"PERIOD", PROPERTY_TEXT, "PERIOD", ""},
    {"JVR_SOURCE", PROPERTY_ID, "JVR_SOURCE", ""},
    {"REF_NO", PROPERTY_TEXT, "REF_NO", ""},
    {"GL_POST_BATCH_ID", PROPERTY_ID, "OWNER", ""},
    {"DISTR_ID", PROPERTY_ID, "DISTR_ID", ""},
};

// Lines are read and written by the first name, so the analysis id is "ID_ACC" here although its
// column is ID_ID. AC_GRP has no column: it is a working value that Income_Analysis fills, and
// Design keeps it from being saved.
constexpr T_Jvr_Prop Jvr_Line_Props[] = {
    {"GL_AC_ID", PROPERTY_ID, "GL_AC_ID", "ACC"},
    {"ID_ACC", PROPERTY_ID, "ID_ID", "ID"},
    {"CC_ID", PROPERTY_ID, "CC_ID", "CC"},
    {"DEBIT", PROPERTY_NUM, "DEBIT", "S_LOCAL_AMOUNT"},
    {"CREDIT", PROPERTY_NUM, "CREDIT", "S_LOCAL_AMOUNT"},
    {"CUR_CREDIT", PROPERTY_NUM, "CUR_CREDIT", "S_CURR_AMOUNT"},
    {"CUR_DEBIT", PROPERTY_NUM, "CUR_DEBIT", "S_CURR_AMOUNT"},
    {"CURR_ID", PROPERTY_ID, "CURR_ID", "CURR"},
    {"CURR_RATE", PROPERTY_NUM, "CURR_RATE", "S_CURR_RATE"},
    {"ADESCR", PROPERTY_TEXT, "ADESCR", ""},
    {"LDESCR", PROPERTY_TEXT, "LDESCR", ""},
    {"ROW_COUNT", PROPERTY_TEXT, "COUNTER", ""},
    {"DOC_TYPE", PROPERTY_ID, "DOC_TYPE", "DOC"},
    {"DOC_NO", PROPERTY_ID, "DOC_NO", ""},
    {"DOC_DATE", PROPERTY_DATE, "DOC_DATE", ""},
    {"DOC_AMOUNT", PROPERTY_NUM, "DOC_AMOUNT", ""},
    {"DOC_ADESRC", PROPERTY_TEXT, "DOC_ADESCR", ""},
    {"DOC_LDESRC", PROPERTY_TEXT, "DOC_LDESCR", ""},
    {"PRJ_ID", PROPERTY_ID, "PRJ_ID", "PRJ"},
    {"ORG_DOC_TYPE", PROPERTY_ID, "ORG_DOC_TYPE", "DOC"},
    {"ORG_DOC_NO", PROPERTY_ID, "ORG_DOC_NO", ""},
    {"APPLY2DOC", PROPERTY_LOGIC, "APPLY2DOC", ""},
    {"CURR_DIFF_ID", PROPERTY_ID, "CURR_DIFF_ID", "CURR"},
    {"AC_GRP", PROPERTY_NUM, "", ""},
};

// The columns two like lines share, besides the distribution columns.
constexpr std::string_view Like_Columns[] = {"GL_AC_ID", "CURR_ID", "ID_ACC", "PRJ_ID", "CC_ID"};

// The largest rounding difference the first line absorbs.
constexpr long double Max_Rounding_Diff = 0.02L;

// These two groups are also written into the query of Income_Analysis, so a change must be made in
// both places. The 0 that a line starts with there counts as not income.
bool Income_Group(long double group) { return group == 2 || group == 3; }

}  // namespace

TC_GL_JVR::TC_GL_JVR(plat::Component* owner, std::string_view session_id,
                     std::string_view module_id)
    : TVoucher_Class(owner, session_id, module_id) {}

void TC_GL_JVR::Design() {
    Dict_Id = "JVR";
    table_Info_name = "JVR_HEADER_TBL";
    for (const T_Jvr_Prop& p : Jvr_Header_Props) {
        O_Abs_Property* prop = Add_prop(p.Name, p.Type, p.Fld_Name);
        prop->set_Dict_Id(p.Dict_Id);
        if (p.Type == PROPERTY_LOGIC) prop->set_AsLogic(Logic_False);
    }
    // The voucher is keyed by type and then number; Post finds its lines by the same pair.
    Voucher_Type_Prop = Get_Prop("JVR_TYPE");
    Voucher_Type_Prop->Key_Order = 1;
    ID_Prop = Get_Prop("TRANS_NO");
    ID_Prop->Key_Order = 2;
    Date_Prop = Get_Prop("TRANS_DATE");
    Descr_AProp = Get_Prop("AName");
    Descr_LProp = Get_Prop("LNAME");

    auto* attrs = plat::Make<O_Detailed_Attributes>(this);
    F_Line_Attributes = attrs;
    attrs->set_Name("JVR_TRANS");
    attrs->Table_Info_name = "TRANSACTION_TBL";
    attrs->Dict_Id = "GL_JVR_DETAIL";
    attrs->Use_Distr = Logic_True;
    for (const T_Jvr_Prop& p : Jvr_Line_Props) {
        O_Detail_Property* col = Make_Detail_Column(this, attrs, p.Name, p.Type, p.Fld_Name);
        col->set_Dict_Id(p.Dict_Id);
        if (p.Type == PROPERTY_LOGIC) col->set_AsLogic(Logic_False);
        // The zero date is the starting value of a date column. Add_Detail_Line relies on it when
        // a line comes without a document date.
        if (p.Type == PROPERTY_DATE) col->set_AsText("0000-00-00");
        if (p.Fld_Name.empty()) col->Saved = Logic_False;
        if (p.Name == "ROW_COUNT") attrs->Counter_Col = col;
    }
    // Every line carries the header's date, period and flags.
    attrs->Before_Save = [this](T_Logic&) {
        // The values are read from the header when the lines are saved, not when this hook is set
        // up, so a period computed during the save still reaches them.
        O_Flds& flds = *Lines().Saved_Flds;
        for (const char* name : {"TRANS_DATE", "PERIOD", "VOID", "POSTED", "CONSLD"})
            flds.Add_Text_Fld(name, get_prop_astext(name));
    };
    Before_Save = [this](T_Logic& result) { JVR_VoucherBefore_Save(result); };
}

void TC_GL_JVR::Create() {
    TVoucher_Class::Create();
    F_Serial_Module_Id = "GL";
    // The line table gets its distribution columns with the lines (Use_Distr); the preview
    // table needs them too before a preview writes there.
    if (O_Table_Info* preview = Table_Info_By_Name("TRANSACTION_PREVIEW_TBL"))
        Add_Distr_Columns_Outside_Transaction(session_id(), preview);
    save_direct = Logic_False;
}

T_Logic TC_GL_JVR::IS_CONSALIDATED_BEFORE() const { return Get_Prop("CONSLD")->AsLogic(); }
void TC_GL_JVR::set_IS_CONSALIDATED_BEFORE(T_Logic value) {
    Get_Prop("CONSLD")->set_AsLogic(value);
}
T_Logic TC_GL_JVR::Is_Posted_before() const { return Get_Prop("POSTED")->AsLogic(); }
T_Logic TC_GL_JVR::Is_Void() const { return Get_Prop("VOID")->AsLogic(); }

// Header and lines must move to the preview tables together. The line table is set on both the
// attributes and the line object itself, and the instance id in JVR_SOURCE tells one running
// program's preview from another's.
void TC_GL_JVR::set_Preview(T_Logic value) {
    F_Preview = value;
    const bool preview = value == Logic_True;
    set_Table_Info(Table_Info_By_Name(preview ? "JVR_HEADER_PREVIEW_TBL" : "JVR_HEADER_TBL"));
    O_Table_Info* lines =
        Table_Info_By_Name(preview ? "TRANSACTION_PREVIEW_TBL" : "TRANSACTION_TBL");
    F_Line_Attributes->set_Table_Info(lines);
    Lines().set_Table_Info(lines);
    if (preview) set_prop_astext("JVR_SOURCE", Instance_Id());
}

// ---- Lines

int TC_GL_JVR::Add_Detail_Line(const T_GL_JVR_Detail& d) {
    O_Abs_Detail_Class& lines = Lines();
    // Add_Empty_Row's result is one more than the zero-based index of the new row, which is what
    // the column setters and the caller need.
    const int row = lines.Add_Empty_Row() - 1;
    const auto text = [&](const char* col, const std::string& value) {
        lines.Get_Col(col)->Set_AsText(row, value);
    };
    const auto num = [&](const char* col, long double value) {
        lines.Get_Col(col)->Set_AsNum(row, value);
    };
    text("GL_AC_ID", d.GL_Ac);
    text("ID_ACC", d.GL_Id);
    text("CC_ID", d.CC_id);
    text("PRJ_ID", d.PRJ_id);
    text("DOC_TYPE", d.Trans_Type);
    text("DOC_NO", d.Doc_No);
    text("ORG_DOC_TYPE", d.Org_Doc_Type);
    text("ORG_DOC_NO", d.Org_Doc_No);
    // An empty date is left out so that the column keeps the "0000-00-00" given in Design.
    if (!Is_Empty_Text(d.Doc_Date)) text("DOC_DATE", d.Doc_Date);
    text("CURR_ID", d.Curr_ID);
    num("DEBIT", d.Debit);
    num("CREDIT", d.Credit);
    num("CUR_DEBIT", d.Curr_Debit);
    num("CUR_CREDIT", d.Curr_Credit);
    num("CURR_RATE", d.Curr_Rate);
    text("ADESCR", d.ADescr);
    text("LDESCR", d.LDescr);
    return row;
}

// The texts are compared as they stand, without trimming, so callers must pass them as the lines
// hold them. Currency takes no part, unlike in Like_Lines. A negative `current` excludes no row.
int TC_GL_JVR::Get_Data_Row_No(int current, std::string_view account, std::string_view gl_id,
                               std::string_view cc, std::string_view prj) const {
    const O_Abs_Detail_Class& lines = Lines();
    for (int row = 0; row < lines.Rows_Count(); ++row) {
        if (row == current) continue;
        if (lines.Get_Col("GL_AC_ID")->Get_AsText(row) == account &&
            lines.Get_Col("ID_ACC")->Get_AsText(row) == gl_id &&
            lines.Get_Col("CC_ID")->Get_AsText(row) == cc &&
            lines.Get_Col("PRJ_ID")->Get_AsText(row) == prj)
            return row;
    }
    return -1;
}

// Documents, descriptions and amounts are not compared. When such lines are merged, the earlier
// line keeps its own document and texts and those of the later one are lost.
bool TC_GL_JVR::Like_Lines(int a, int b) const {
    const O_Abs_Detail_Class& lines = Lines();
    for (std::string_view col : Like_Columns)
        if (lines.Get_Col(col)->Get_AsText(a) != lines.Get_Col(col)->Get_AsText(b)) return false;
    // The distribution columns ("DA_" + dictionary id) must agree as well.
    for (int i = 0; i < lines.Prop_Count(); ++i) {
        const O_Detail_Property* col = lines.Get_Col_At(i);
        if (col == nullptr || Upper_Text(col->Fld_Name()).rfind("DA_", 0) != 0) continue;
        if (col->Get_AsText(a) != col->Get_AsText(b)) return false;
    }
    return true;
}

// Adds both lines up and leaves the net on one side of the earlier line. A debit of 100 merged
// with a credit of 30 leaves debit 70 and credit 0; with foreign amounts of 25 debit and 5 credit,
// 20 stays as foreign debit and the rate becomes 70 / 20 = 3.5.
bool TC_GL_JVR::Merge_Line(int line, int mode) {
    O_Abs_Detail_Class& lines = Lines();
    O_Detail_Property& debit = *lines.Get_Col("DEBIT");
    O_Detail_Property& credit = *lines.Get_Col("CREDIT");
    O_Detail_Property& cur_debit = *lines.Get_Col("CUR_DEBIT");
    O_Detail_Property& cur_credit = *lines.Get_Col("CUR_CREDIT");
    // The mode tests only the later line. A debit line in mode 1 may therefore still merge into an
    // earlier credit line and be netted against it.
    if (mode == 1 && debit.Get_AsNum(line) == 0) return false;
    if (mode == 2 && credit.Get_AsNum(line) == 0) return false;
    int earlier = 0;
    while (earlier < line && !Like_Lines(earlier, line)) ++earlier;
    // The search stopped at the line itself, so nothing before it is alike. Row 0 always ends
    // here.
    if (earlier == line) return false;
    const long double d = debit.Get_AsNum(earlier) + debit.Get_AsNum(line);
    const long double c = credit.Get_AsNum(earlier) + credit.Get_AsNum(line);
    const long double cd = cur_debit.Get_AsNum(earlier) + cur_debit.Get_AsNum(line);
    const long double cc = cur_credit.Get_AsNum(earlier) + cur_credit.Get_AsNum(line);
    const long double r = d - c;
    debit.Set_AsNum(earlier, r >= 0 ? r : 0);
    credit.Set_AsNum(earlier, r >= 0 ? 0 : -r);
    const long double u = cd - cc;
    cur_debit.Set_AsNum(earlier, u >= 0 ? u : 0);
    cur_credit.Set_AsNum(earlier, u >= 0 ? 0 : -u);
    // Local and foreign amounts are netted separately and may end on opposite sides, so absolute
    // values keep the rate from turning negative. A foreign net of zero gives rate 0 instead of a
    // division by zero.
    lines.Get_Col("CURR_RATE")->Set_AsNum(earlier, u != 0 ? std::fabs(r) / std::fabs(u) : 0);
    // Removing the row moves the following rows up, so a caller looping over the lines has to
    // allow for that.
    lines.Delete_Detail(line);
    return true;
}

void TC_GL_JVR::Optimize(int mode) {
    // This must come before merging: Like_Lines compares cost centre and project, and lines that
    // differ only in analysis about to be cleared can merge once it is gone.
    Income_Analysis();
    O_Abs_Detail_Class& lines = Lines();
    // Going from the last line to the first means a removal shifts only rows already handled. With
    // lines A, B, A, A, row 3 merges into row 0, then row 2 does, leaving A and B.
    for (int line = lines.Rows_Count() - 1; line >= 0; --line) Merge_Line(line, mode);
    O_Detail_Property& debit = *lines.Get_Col("DEBIT");
    O_Detail_Property& credit = *lines.Get_Col("CREDIT");
    O_Detail_Property& cur_debit = *lines.Get_Col("CUR_DEBIT");
    O_Detail_Property& cur_credit = *lines.Get_Col("CUR_CREDIT");
    // The index stays put after a deletion because the next line has moved into its place.
    for (int line = 0; line < lines.Rows_Count();) {
        const long double cd = cur_debit.Get_AsNum(line), cc = cur_credit.Get_AsNum(line);
        // The signed differences give a positive rate on either side: debit 70 with foreign debit
        // 20 gives 3.5, and credit 70 with foreign credit 20 gives -70 / -20 = 3.5. The second
        // test guards the division when both foreign amounts are equal.
        if ((cd > 0 || cc > 0) && cd - cc != 0)
            lines.Get_Col("CURR_RATE")
                ->Set_AsNum(line, (debit.Get_AsNum(line) - credit.Get_AsNum(line)) / (cd - cc));
        // Lines whose local amounts cancel out are dropped whatever the mode, including lines that
        // were never merged.
        if (debit.Get_AsNum(line) == credit.Get_AsNum(line))
            lines.Delete_Detail(line);
        else
            ++line;
    }
}

// ---- Balance

long double TC_GL_JVR::Total(std::string_view column) const {
    const O_Abs_Detail_Class& lines = Lines();
    const O_Detail_Property& col = *lines.Get_Col(column);
    long double total = 0;
    for (int row = 0; row < lines.Rows_Count(); ++row) total += col.Get_AsNum(row);
    // Rounding the sum lets JV_Is_Balanced compare two totals with plain equality, without tiny
    // floating-point remainders deciding the result.
    return Round_Local_Amount(total);
}

// The difference is debits minus credits. With debits of 100.01 against credits of 100.00 it is
// 0.01: a first line with debit 50.01 becomes 50.00, while a first line with credit 40.00 becomes
// 40.01. A larger difference is left alone, as is a first line with no positive amount.
void TC_GL_JVR::Adjust_Curr_Diff() {
    O_Abs_Detail_Class& lines = Lines();
    if (lines.Rows_Count() == 0) return;
    const long double d = Round_Local_Amount(Total("DEBIT") - Total("CREDIT"));
    if (d == 0 || std::fabs(d) > Max_Rounding_Diff) return;
    O_Detail_Property& debit = *lines.Get_Col("DEBIT");
    O_Detail_Property& credit = *lines.Get_Col("CREDIT");
    if (debit.Get_AsNum(0) > 0)
        debit.Set_AsNum(0, debit.Get_AsNum(0) - d);
    else if (credit.Get_AsNum(0) > 0)
        credit.Set_AsNum(0, credit.Get_AsNum(0) + d);
}

// This is more than a test: it may change the amount of the first line. A voucher without lines
// has two zero totals and counts as balanced.
T_Logic TC_GL_JVR::JV_Is_Balanced() {
    Adjust_Curr_Diff();
    return Bool_To_Logic(Total("DEBIT") == Total("CREDIT"));
}

// ---- Before save

void TC_GL_JVR::Mark_Descriptions(std::string_view a_mark, std::string_view l_mark) {
    // Each call puts its mark in front of the text already there. A preview that is both
    // unbalanced and against the currency rule shows the currency mark first, as it is added last.
    Descr_AProp->set_AsText(std::string(a_mark) + Descr_AProp->AsText());
    Descr_LProp->set_AsText(std::string(l_mark) + Descr_LProp->AsText());
}

void TC_GL_JVR::fill_period() {
    const int period = Get_Date_Period_Num(session_id(), "GL", Comp_Id(), Date_Prop->AsText());
    // The period is stored as text padded to three digits, so period 7 becomes "007". It is
    // derived from the voucher date, which must be set by then.
    set_prop_astext("PERIOD", Pad_Left(std::to_string(period), "0", 3));
}

// When the ledger parameter is off, the lines keep their cost centres and projects and AC_GRP is
// not touched.
void TC_GL_JVR::Income_Analysis() {
    if (Get_GL_Params(session_id()).Logic("GL_ANALYSIS_FOR_INCOME") != Logic_True) return;
    O_Abs_Detail_Class& lines = Lines();
    O_Detail_Property& group = *lines.Get_Col("AC_GRP");
    O_Detail_Property& account = *lines.Get_Col("GL_AC_ID");
    // Groups are cleared first because the query returns only accounts of groups 2 and 3. An
    // account it does not return keeps 0 and loses its analysis below.
    for (int row = 0; row < lines.Rows_Count(); ++row) group.Set_AsNum(row, 0);
    // Without lines the parentheses of the condition would stay empty, which is not valid SQL.
    if (lines.Rows_Count() > 0) {
        Text_Lines sql{" select GL_AC_ID,AC_GRP", " from &ACC_TABLE",
                       " where (AC_GRP = " + Sql_Text_Literal("2") +
                           " or AC_GRP = " + Sql_Text_Literal("3") + ")",
                       " And ( "};
        for (int row = 0; row < lines.Rows_Count(); ++row) {
            if (row > 0) sql.add(" OR ");
            sql.add(" GL_AC_ID = " + Sql_Text_Literal(account.Get_AsText(row)));
        }
        sql.add(" ) ");
        O_Data_Table groups;
        if (Sql_Lines_To_Data_Table(session_id(), sql, groups) == 0)
            for (int i = 0; i < groups.Rows_Count(); ++i) {
                const std::string id = Trim_Text(groups.Get_Text("GL_AC_ID", i));
                // The loop goes on after a match since several lines may carry the same account,
                // while the query returns it once per account row.
                for (int row = 0; row < lines.Rows_Count(); ++row)
                    if (Trim_Text(account.Get_AsText(row)) == id)
                        group.Set_AsNum(row, Text_To_Num(groups.Get_Text("AC_GRP", i)));
            }
    }
    for (int row = 0; row < lines.Rows_Count(); ++row)
        if (!Income_Group(group.Get_AsNum(row))) {
            lines.Get_Col("CC_ID")->Set_AsText(row, "");
            lines.Get_Col("PRJ_ID")->Set_AsText(row, "");
        }
}

// Looks for the type's dictionary under "JVR-" plus the type, so a type " a1 " is sought as
// "JVR-A1", and then under the id that the voucher type registers when saved. The dictionary found
// is loaded into the number property, so it has to run before the voucher is stored.
bool TC_GL_JVR::Use_Type_Numbering() {
    const std::string type = Trim_Upper_Text(Voucher_Type_Prop->AsText());
    std::string dict_id = Trim_Upper_Text("JVR-" + type);
    O_Dict* dict = get_dict(dict_id);
    if (dict == nullptr) {
        dict_id = Trim_Upper_Text(Jvr_Type_Dict_Id(type));
        dict = get_dict(dict_id);
    }
    if (dict != nullptr) {
        ID_Prop->set_Dict_Id(dict_id);
        ID_Prop->Load_From_Dict(dict);
        return true;
    }
    // Without a numbering of its type a new voucher would be stored under an empty number.
    return !Is_Empty_Value(ID_Prop->AsText());
}

int TC_GL_JVR::Apply_Voucher_Type_Rules() {
    if (save_direct == Logic_True) return 0;
    auto* type = plat::Make<TC_GL_JVR_Type>(nullptr, session_id());
    // The type object has no owner; the holder frees it through Free on each way out of the
    // method.
    const std::unique_ptr<TC_GL_JVR_Type, void (*)(TC_GL_JVR_Type*)> hold(
        type, [](TC_GL_JVR_Type* t) { t->Free(); });
    type->set_prop_astext("JVR_TYPE_ID", Trim_Text(Voucher_Type_Prop->AsText()));
    // A type with no stored row imposes no rules, so the voucher goes on as it is.
    if (type->Disk2Class_By_Key() != Logic_True) return 0;
    const std::string type_cc = Trim_Text(type->get_prop_astext("CC_ID"));
    const std::string type_prj = Trim_Text(type->get_prop_astext("PRJ_ID"));
    const bool accepts_currencies = type->Get_Prop("CURR_JVR")->AsLogic() == Logic_True;
    O_Abs_Detail_Class& lines = Lines();
    for (int row = 0; row < lines.Rows_Count(); ++row) {
        // The type's cost centre and project overwrite those of the line. This runs after
        // Income_Analysis, so they also land on lines whose analysis was just cleared because the
        // account is not an income one.
        if (!type_cc.empty() || !accepts_currencies) {
            if (!type_cc.empty()) lines.Get_Col("CC_ID")->Set_AsText(row, type_cc);
            if (!type_prj.empty()) lines.Get_Col("PRJ_ID")->Set_AsText(row, type_prj);
        }
        // A line without a currency is purely local: foreign amounts are zeroed and the rate is 1.
        // It passes under types that accept currencies and those that do not.
        if (Is_Empty_Value(lines.Get_Col("CURR_ID")->Get_AsText(row))) {
            lines.Get_Col("CUR_CREDIT")->Set_AsNum(row, 0);
            lines.Get_Col("CUR_DEBIT")->Set_AsNum(row, 0);
            lines.Get_Col("CURR_RATE")->Set_AsNum(row, 1);
            continue;
        }
        if (accepts_currencies) continue;
        // A preview is marked at the first offending line and the loop ends, so the mark is added
        // once however many currency lines there are. Otherwise the message number is returned and
        // the save is refused.
        if (F_Preview == Logic_True) {
            Mark_Descriptions("%يومية لا تقبل عملات%", "%JV Not For Cuur%");
            return 0;
        }
        return GL_Msg_JV_Not_For_Curr;
    }
    return 0;
}

// Each credit line met on the way down swaps places with the next debit line below it. C1, D1, D2
// becomes D1, C1, D2 and then D1, D2, C1. Credit lines may change order among themselves: C1, C2,
// D1 ends as D1, C2, C1.
void TC_GL_JVR::Debit_Lines_First() {
    O_Abs_Detail_Class& lines = Lines();
    O_Detail_Property& debit = *lines.Get_Col("DEBIT");
    O_Detail_Property& credit = *lines.Get_Col("CREDIT");
    for (int at = 0; at < lines.Rows_Count(); ++at) {
        if (credit.Get_AsNum(at) == 0) continue;
        int later = at + 1;
        while (later < lines.Rows_Count() && debit.Get_AsNum(later) == 0) ++later;
        // No debit is left below, so the remaining lines are already in place.
        if (later == lines.Rows_Count()) return;
        lines.Swap_Rows(at, later);
    }
}

void TC_GL_JVR::JVR_VoucherBefore_Save(T_Logic& result) {
    result = JV_Is_Balanced();
    // An unbalanced preview is marked and carries on through the remaining steps; an unbalanced
    // real voucher skips them all and is refused.
    if (result == Logic_False && F_Preview == Logic_True) {
        Mark_Descriptions("*غير موزون* ", "*Not Balanced*");
        result = Logic_True;
    }
    if (result == Logic_True) {
        Income_Analysis();
        fill_period();
        if (!Use_Type_Numbering()) result = Logic_False;
        if (result == Logic_True && Apply_Voucher_Type_Rules() != 0) result = Logic_False;
    }
    if (result == Logic_True) {
        // Sorting comes before numbering, so that the stored counters follow the final order of
        // the lines.
        Debit_Lines_First();
        Lines().Fill_Counter_Col(*F_Line_Attributes->Counter_Col);
    }
}

// ---- Posting

int TC_GL_JVR::Post() {
    // Previews are not posted, and posting twice does nothing; both return 0 just as a successful
    // posting does.
    if (F_Preview == Logic_True || Is_Posted_before() != Logic_False) return 0;
    Get_Prop("POSTED")->set_AsLogic(Logic_True);
    // Posting applies to a voucher already on disk, so the header is treated as an existing
    // record. If saving it fails, its code is returned before the lines are touched.
    Rec_Exist = Logic_True;
    if (const int saved = Save_Header2Disk(); saved != 0) return saved;
    O_Flds keys;
    keys.Add_Text_Fld("JVR_TYPE", Voucher_Type_Prop->AsText());
    keys.Add_Text_Fld("TRANS_NO", ID_Prop->AsText());
    // The lines hold their own copy of the flag from when they were saved, so the header alone
    // would not mark them as posted.
    return Exec_Sql_Lines(session_id(),
                          {"Update &TRANSACTION_TBL Set POSTED = " + Sql_Text_Literal("1"),
                           " Where JVR_TYPE = :JVR_TYPE And TRANS_NO = :TRANS_NO"},
                          &keys);
}

void TC_GL_JVR::UnPost() {
    // A consolidated voucher stays posted.
    if (Is_Posted_before() != Logic_True || IS_CONSALIDATED_BEFORE() == Logic_True) return;
    Get_Prop("POSTED")->set_AsLogic(Logic_False);
    Rec_Exist = Logic_True;
    Save_Header2Disk();
}

void TC_GL_JVR::Consalidate() {
    // Merging comes first so that the reduced lines are the ones saved, and posting follows only a
    // save that returned 0.
    OPTIMIZE();
    if (Save2Disk() == 0) Post();
}

}  // namespace qzv
