// Programme offers, their choice codes and the list of a date.
#include "directsales/kernel/program_offer.h"

#include <cmath>

#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "dictionary/detail_objects.h"

namespace qzv {

namespace {

// The marks are two characters long and the code helpers count on it: in a code such as C1222 the
// month digit is then the third character and the combination digit the fifth.
constexpr std::string_view Program_Kind_C1 = "C1";
constexpr std::string_view Program_Kind_C2 = "C2";
constexpr std::string_view Program_Item_Table = "DS_PROGRAM_OFFER_ITEM_TBL";

std::string Append_Choice(std::string_view mark, std::string_view digits) {
    return std::string(mark) + std::string(digits);
}

struct T_Program_Prop {
    std::string_view Name;
    T_Property_Type Type;
};

// Each name is both the property's id and the field name handed to Add_prop. Num answers 0 for an
// id it cannot find, so a name changed here but not in the methods that read it gives zero BP
// instead of an error. The C1_ properties serve a "C2" programme too, because the methods below
// read them whatever the mark is.
constexpr T_Program_Prop Program_Props[] = {
    {"ANAME", PROPERTY_TEXT},
    {"LNAME", PROPERTY_TEXT},
    {"HELD", PROPERTY_LOGIC},
    {"PROGRAM_KIND", PROPERTY_TEXT},
    {"PROGRAM_FROM_DATE", PROPERTY_DATE},
    {"PROGRAM_TO_DATE", PROPERTY_DATE},
    {"C1_MONTH1", PROPERTY_DATE},
    {"C1_MONTH1_BP", PROPERTY_NUM},
    {"C1_MONTH1_FROM_DATE", PROPERTY_DATE},
    {"C1_MONTH1_TO_DATE", PROPERTY_DATE},
    {"C1_MONTH2", PROPERTY_DATE},
    {"C1_MONTH2_BP", PROPERTY_NUM},
    {"C1_MONTH2_FROM_DATE", PROPERTY_DATE},
    {"C1_MONTH2_TO_DATE", PROPERTY_DATE},
    {"PROGRAM_MONTH", PROPERTY_DATE},
    {"PROGRAM_MONTH_FROM_DATE", PROPERTY_DATE},
    {"PROGRAM_MONTH_TO_DATE", PROPERTY_DATE},
    {"PROGRAM_BP", PROPERTY_NUM},
    {"NO_OF_MONTHS", PROPERTY_NUM},
    {"MONTH3_MAX_TIMES", PROPERTY_NUM},
    {"NEW_DISTR_FROM_DATE", PROPERTY_DATE},
    {"NEW_DISTR_TO_DATE", PROPERTY_DATE},
};

// The digit of the code at the 1-based position; 0 for a non-digit or a short code.
int Choice_Digit(std::string_view code, int pos) {
    // Only the ASCII digits 0 to 9 count; another script's digit gives 0 like a letter does. A 0
    // can also be a real digit 0, so callers take it as "no month".
    const char32_t c = Char_At(code, pos);
    return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : 0;
}

}  // namespace

// ---- Choice codes

std::string Program_Choice_1(std::string_view mark) { return Append_Choice(mark, "1"); }
std::string Program_Choice_11(std::string_view mark) { return Append_Choice(mark, "11"); }
// The first digit after the mark names the month whose item set is meant. The sets of 122 and 133
// therefore lie in the month-1 grid and those of 232 and 233 in the month-2 grid, although they
// are taken together with a later month: C1222 puts the month-1 set on the invoice as C1122.
std::string Program_Choice_122(std::string_view mark) { return Append_Choice(mark, "122"); }
std::string Program_Choice_133(std::string_view mark) { return Append_Choice(mark, "133"); }
std::string Program_Choice_2(std::string_view mark) { return Append_Choice(mark, "2"); }
std::string Program_Choice_221(std::string_view mark) { return Append_Choice(mark, "221"); }
std::string Program_Choice_222(std::string_view mark) { return Append_Choice(mark, "222"); }
std::string Program_Choice_232(std::string_view mark) { return Append_Choice(mark, "232"); }
std::string Program_Choice_233(std::string_view mark) { return Append_Choice(mark, "233"); }
std::string Program_Choice_3(std::string_view mark) { return Append_Choice(mark, "3"); }
std::string Program_Choice_33(std::string_view mark) { return Append_Choice(mark, "33"); }
std::string Program_Choice_331(std::string_view mark) { return Append_Choice(mark, "331"); }
std::string Program_Choice_332(std::string_view mark) { return Append_Choice(mark, "332"); }
std::string Program_Choice_333(std::string_view mark) { return Append_Choice(mark, "333"); }
std::string Program_Choice_Template() { return Program_Choice_222(Program_Kind_C1); }

bool Is_Program_Kind_C1(std::string_view kind) { return kind == Program_Kind_C1; }
bool Is_Program_Kind_C2(std::string_view kind) { return kind == Program_Kind_C2; }

std::string Program_Choice_Kind(std::string_view code) {
    return Copy_Text(code, Text_Start_Pos, 2);
}

bool Is_Program_Choice_C2(std::string_view code) {
    return Program_Choice_Contains(Program_Kind_C2, code);
}

// The part comes first and the code second. Swapped, the month tests would fail for every longer
// code: C12 is found in C1222, but C1222 is not found in C12.
bool Program_Choice_Contains(std::string_view part, std::string_view code) {
    return Pos_Text(part, code) > 0;
}

bool Is_Program_Choice_Month1(std::string_view mark, std::string_view code) {
    return Program_Choice_Contains(Program_Choice_1(mark), code);
}

bool Is_Program_Choice_Month2(std::string_view mark, std::string_view code) {
    return Program_Choice_Contains(Program_Choice_2(mark), code);
}

bool Is_Program_Choice_Month3(std::string_view mark, std::string_view code) {
    return Program_Choice_Contains(Program_Choice_3(mark), code);
}

// The third character is the choice's own month, the fifth tells which earlier months it covers.
// C1222 fits months 2 and 1, C1221 only month 2; C1331 fits only month 3, C1332 months 3 and 2,
// C1333 all three. A level number at the end, as in C23332, is the sixth character and plays no
// part. A code without a month digit gives 0 and so fits none of the months 1 to 3.
bool Program_Choice_Fits_Month(std::string_view code, int month) {
    const int a = Choice_Digit(code, 3);
    const int b = Choice_Digit(code, 5);
    if (month == a) return true;
    if (a == 2) return month == 1 && b == 2;
    if (a == 3) return (month == 1 && b == 3) || (month == 2 && (b == 2 || b == 3));
    return false;
}

// The alias is put before the field name as it stands, so it has to bring its own dot: "A." gives
// A.DS_PRIZE_ROW_ID. The dash after the id keeps programme P7 from also matching the rows of P70.
std::string Program_Prize_Row_Filter(std::string_view program_id, std::string_view mark,
                                     std::string_view alias) {
    std::string field = Is_Empty_Text(alias) ? std::string() : std::string(alias);
    field += "DS_PRIZE_ROW_ID";
    return "(" + field + Sql_Like_Begins(std::string(program_id) + "-" + std::string(mark)) + ")";
}

// The split is at the first dash, so this and Prize_Row_Choice undo Program_Prize_Row_Id only for
// programme ids that hold no dash themselves: "P7-C1222" gives P7 here and C1222 there.
std::string Prize_Row_Program_Id(std::string_view prize_row) {
    const std::size_t dash = prize_row.find('-');
    return dash == std::string_view::npos ? std::string() : std::string(prize_row.substr(0, dash));
}

std::string Prize_Row_Choice(std::string_view prize_row) {
    const std::size_t dash = prize_row.find('-');
    return dash == std::string_view::npos ? std::string() : std::string(prize_row.substr(dash + 1));
}

// Three characters are the mark and the month digit, so "P7-C1222" gives C12, the same text that
// Program_Choice_2 builds for the mark C1.
std::string Prize_Row_Choice_Month(std::string_view prize_row) {
    return Copy_Text(Prize_Row_Choice(prize_row), Text_Start_Pos, 3);
}

std::string Program_Prize_Row_Id(std::string_view program_id, std::string_view code) {
    return std::string(program_id) + "-" + std::string(code);
}

// The cut drops the level number of a "C2" third-month code, so C23311 and C23312 both become
// C2331 and can be compared without regard to the level. Shorter codes such as C111 stay whole.
std::string Program_Choice_Short(std::string_view code) {
    return Copy_Text(code, Text_Start_Pos, 5);
}

// The Arabic caption; Program_Kind_LName gives the English one for the same kinds, so a new kind
// needs a line in both.
std::string Program_Kind_AName(std::string_view kind) {
    if (Is_Program_Kind_C1(kind)) return "برامج عادية و سوبر";
    if (Is_Program_Kind_C2(kind)) return "برامج عضوية جديدة";
    return {};
}

std::string Program_Kind_LName(std::string_view kind) {
    if (Is_Program_Kind_C1(kind)) return "Normal and Super Programs";
    if (Is_Program_Kind_C2(kind)) return "New Distr Programs";
    return {};
}

// ---- The programme

TC_DS_PROGRAM_OFFER::TC_DS_PROGRAM_OFFER(plat::Component* owner, std::string_view session_id)
    : TMaster_Class(owner, session_id) {}

// The header properties come first, then the three grids. F_Item_BP has to be made after F_Month3,
// since it is added to that grid's attributes; the other two grids have no BP column and take
// their BP from the header.
void TC_DS_PROGRAM_OFFER::Design() {
    Dict_Id = "DS_PROGRAM_OFFER";
    table_Info_name = "DS_PROGRAM_OFFER_TBL";
    O_Abs_Property* id = Add_prop("DS_PROGRAM_OFFER", PROPERTY_ID, "DS_PROGRAM_OFFER");
    id->set_Dict_Id("DS_PROGRAM_OFFER");
    id->Key_Order = 1;
    ID_Prop = id;
    for (const T_Program_Prop& def : Program_Props) {
        O_Abs_Property* prop = Add_prop(def.Name, def.Type, def.Name);
        if (def.Type == PROPERTY_NUM) prop->Init_Value().set_AsNum(0);
        if (def.Type == PROPERTY_LOGIC) prop->Init_Value().set_AsLogic(Logic_False);
    }
    F_Month1 = Make_Grid("C1_MONTH1_Details", "C1_MONTH1_", &TC_DS_PROGRAM_OFFER::Choice_1);
    F_Month2 = Make_Grid("C1_MONTH2_Details", "C1_MONTH2_", &TC_DS_PROGRAM_OFFER::Choice_2);
    F_Month3 = Make_Grid("PROGRAM_ITEM_DETAIL", "PROGRAM_", &TC_DS_PROGRAM_OFFER::Choice_3);
    F_Item_BP = Make_Detail_Column(this, F_Month3.Item->Detailed_Attributes(), "PROGRAM_ITEM_BP",
                                   PROPERTY_NUM, "PROGRAM_ITEM_BP");
}

// The three grids share one item table and one set of field names. The prefix only keeps their
// property names apart within the programme, and the choice code in the key keeps their rows
// apart.
TC_DS_PROGRAM_OFFER::T_Grid TC_DS_PROGRAM_OFFER::Make_Grid(
    std::string_view name, std::string_view prefix,
    std::string (TC_DS_PROGRAM_OFFER::*choice)() const) {
    auto* attrs = plat::Make<O_Detailed_Attributes>(this);
    attrs->set_Name(std::string(name));
    attrs->Table_Info_name = std::string(Program_Item_Table);
    // The rows of a grid are those of its month choice code and the programme.
    attrs->KeyFldsEvent = [this, choice](O_Flds& flds) {
        // The code and the id are worked out when the event runs, not when the grid is designed,
        // so the key follows the programme's current kind and id. The month-2 grid asks for C12 in
        // a "C1" programme and for C22 in a "C2" one.
        flds.Add_Text_Fld("PROGRAM_CHOICE", (this->*choice)());
        flds.Add_Text_Fld("DS_PROGRAM_OFFER", ID_Prop->AsText());
    };
    const std::string p(prefix);
    T_Grid grid;
    grid.Item = Make_Detail_Column(this, attrs, p + "ITEM_ID", PROPERTY_ID, "ITEM_ID");
    grid.Item->set_Dict_Id("ST_ITEM");
    grid.Qty = Make_Detail_Column(this, attrs, p + "QTY", PROPERTY_NUM, "QTY");
    grid.Qty->set_Dict_Id("ST_QTY");
    grid.Counter = Make_Detail_Column(this, attrs, p + "COUNTER", PROPERTY_TEXT, "COUNTER");
    attrs->Counter_Col = grid.Counter;
    return grid;
}

// The levels are derived from the loaded third-month rows, so they can only be built after the
// inherited load. Code that fills the grid in another way has to see to the levels itself, or the
// third-month choices find no level or an old one.
T_Logic TC_DS_PROGRAM_OFFER::Disk2Class_By_Key() {
    const T_Logic found = TMaster_Class::Disk2Class_By_Key();
    if (found == Logic_True) Rebuild_BP_Levels();
    return found;
}

// With PROGRAM_BP 300 and rows at 0, 500 and 300, the first row is set to 300 and the list becomes
// 300, 500. A level's index becomes the number at the end of a "C2" code, so the order of the rows
// decides which code stands for which BP.
void TC_DS_PROGRAM_OFFER::Rebuild_BP_Levels() {
    f_prog_bp_list.Clear();
    const long double program_bp = Num("PROGRAM_BP");
    for (int row = 0; row < F_Item_BP->Cells_Count(); ++row) {
        long double level = F_Item_BP->Get_AsNum(row);
        if (level == 0) {
            // The cell itself is filled, not only the list, because Item_Choice_Times reads the BP
            // straight from the row.
            F_Item_BP->Set_AsNum(row, program_bp);
            level = program_bp;
        }
        if (f_prog_bp_list.IndexOf(level) < 0) f_prog_bp_list.Add(level);
    }
    // A programme without third-month rows still gets one level, so its third-month codes can be
    // matched and priced.
    if (f_prog_bp_list.count() == 0 && program_bp > 0) f_prog_bp_list.Add(program_bp);
}

long double TC_DS_PROGRAM_OFFER::Num(std::string_view prop_id) const {
    const O_Abs_Property* prop = Get_Prop(prop_id);
    return prop ? prop->AsNum() : 0;
}

// Every Choice_ method takes its mark from here, so the codes of a programme change with its kind.
// A kind that is not blank is used as it stands, without a check against the two known marks.
std::string TC_DS_PROGRAM_OFFER::PROGRAM_MARK() const {
    const std::string kind = get_prop_astext("PROGRAM_KIND");
    return Is_Empty_Text(kind) ? std::string(Program_Kind_C1) : kind;
}

std::string TC_DS_PROGRAM_OFFER::Choice_1() const { return Program_Choice_1(PROGRAM_MARK()); }
std::string TC_DS_PROGRAM_OFFER::Choice_11() const { return Program_Choice_11(PROGRAM_MARK()); }
std::string TC_DS_PROGRAM_OFFER::Choice_122() const { return Program_Choice_122(PROGRAM_MARK()); }
std::string TC_DS_PROGRAM_OFFER::Choice_133() const { return Program_Choice_133(PROGRAM_MARK()); }
std::string TC_DS_PROGRAM_OFFER::Choice_2() const { return Program_Choice_2(PROGRAM_MARK()); }
std::string TC_DS_PROGRAM_OFFER::Choice_221() const { return Program_Choice_221(PROGRAM_MARK()); }
std::string TC_DS_PROGRAM_OFFER::Choice_222() const { return Program_Choice_222(PROGRAM_MARK()); }
std::string TC_DS_PROGRAM_OFFER::Choice_232() const { return Program_Choice_232(PROGRAM_MARK()); }
std::string TC_DS_PROGRAM_OFFER::Choice_233() const { return Program_Choice_233(PROGRAM_MARK()); }
std::string TC_DS_PROGRAM_OFFER::Choice_3() const { return Program_Choice_3(PROGRAM_MARK()); }

namespace {

// A third-month code with, for a "C2" programme, the level's number.
std::string Level_Choice(std::string_view mark, std::string code, int level) {
    // Index 0 gives C23311 and index 1 gives C23312 for the digits 331. A "C1" code is the same at
    // every level, so a search through the levels stops at index 0 for it.
    if (Is_Program_Kind_C2(mark)) code += std::to_string(level + 1);
    return code;
}

}  // namespace

std::string TC_DS_PROGRAM_OFFER::Choice_331(int level) const {
    const std::string mark = PROGRAM_MARK();
    return Level_Choice(mark, Program_Choice_331(mark), level);
}

std::string TC_DS_PROGRAM_OFFER::Choice_332(int level) const {
    const std::string mark = PROGRAM_MARK();
    return Level_Choice(mark, Program_Choice_332(mark), level);
}

std::string TC_DS_PROGRAM_OFFER::Choice_333(int level) const {
    const std::string mark = PROGRAM_MARK();
    return Level_Choice(mark, Program_Choice_333(mark), level);
}

// The test uses this programme's own mark: C1331 is no third-month choice for a "C2" programme.
bool TC_DS_PROGRAM_OFFER::Is_Month3_Choice(std::string_view code) const {
    return Program_Choice_Contains(Choice_3(), code);
}

// The builder is one of Choice_331, Choice_332 and Choice_333. Each level's code is built and
// compared whole, so a "C2" code without its level number matches nothing.
int TC_DS_PROGRAM_OFFER::Level_Of(std::string_view code,
                                  std::string (TC_DS_PROGRAM_OFFER::*builder)(int) const) const {
    for (int i = 0; i < f_prog_bp_list.count(); ++i)
        if ((this->*builder)(i) == code) return i;
    return -1;
}

// The level is read back from the list's text line. The index is not checked here; callers pass
// one below f_prog_bp_list.count().
long double TC_DS_PROGRAM_OFFER::Level_BP(int level) const {
    return Str_To_Num(f_prog_bp_list.List().line(level));
}

// This is the month's full target, with nothing taken off for earlier months; Choice_BP gives what
// the choice itself costs. All three third-month codes of a level therefore give the same BP here.
long double TC_DS_PROGRAM_OFFER::Choice_Month_BP(std::string_view code) const {
    if (Is_Month3_Choice(code))
        for (int i = 0; i < f_prog_bp_list.count(); ++i)
            if (Choice_331(i) == code || Choice_332(i) == code || Choice_333(i) == code)
                return Level_BP(i);
    if (code == Choice_1() || code == Choice_11()) return Num("C1_MONTH1_BP");
    if (code == Choice_2() || code == Choice_221() || code == Choice_222())
        return Num("C1_MONTH2_BP");
    return 0;
}

// A third-month level is a total over all three months, while the BP of months 1 and 2 stand for
// one month each. With 100, 150 and a level of 400, code 331 needs 400 - 150 - 100 = 150, 332
// needs 400 - 100 = 300 and 333 the whole 400; 221 needs 150 and 222 needs 250. The differences
// are not held at 0 when a level is below the months' sum.
long double TC_DS_PROGRAM_OFFER::Choice_BP(std::string_view code) const {
    const long double m1 = Num("C1_MONTH1_BP");
    const long double m2 = Num("C1_MONTH2_BP");
    if (Is_Month3_Choice(code)) {
        if (const int i = Level_Of(code, &TC_DS_PROGRAM_OFFER::Choice_331); i >= 0)
            return Level_BP(i) - m2 - m1;
        if (const int i = Level_Of(code, &TC_DS_PROGRAM_OFFER::Choice_332); i >= 0)
            return Level_BP(i) - m1;
        if (const int i = Level_Of(code, &TC_DS_PROGRAM_OFFER::Choice_333); i >= 0)
            return Level_BP(i);
    }
    if (code == Choice_11()) return m1;
    if (code == Choice_221()) return m2;
    if (code == Choice_222()) return m1 + m2;
    return 0;
}

// Months 1 and 2 are matched against their full codes, so the plain month codes and the listed
// item codes get a column and other codes get none. The third-month column holds the rows of all
// levels together; picking those of one level is left to the caller.
O_Detail_Property* TC_DS_PROGRAM_OFFER::Choice_Qty_Property(std::string_view code) const {
    if (Is_Month3_Choice(code)) return F_Month3.Qty;
    for (const std::string& c : {Choice_1(), Choice_11(), Choice_122(), Choice_133()})
        if (code == c) return F_Month1.Qty;
    for (const std::string& c :
         {Choice_2(), Choice_221(), Choice_222(), Choice_232(), Choice_233()})
        if (code == c) return F_Month2.Qty;
    return nullptr;
}

// Here the month code only has to be contained, which accepts more codes than Choice_Qty_Property
// does. Callers have to test both results for null separately.
O_Detail_Property* TC_DS_PROGRAM_OFFER::Choice_Item_Property(std::string_view code) const {
    if (Is_Month3_Choice(code)) return F_Month3.Item;
    if (Program_Choice_Contains(Choice_1(), code)) return F_Month1.Item;
    if (Program_Choice_Contains(Choice_2(), code)) return F_Month2.Item;
    return nullptr;
}

std::string TC_DS_PROGRAM_OFFER::Choice_From_Date(std::string_view code) const {
    if (Is_Month3_Choice(code)) return get_prop_astext("PROGRAM_MONTH_FROM_DATE");
    if (Program_Choice_Contains(Choice_1(), code)) return get_prop_astext("C1_MONTH1_FROM_DATE");
    if (Program_Choice_Contains(Choice_2(), code)) return get_prop_astext("C1_MONTH2_FROM_DATE");
    return {};
}

// A result of 0 only says that the item is in a grid; times can still be 0, when the quantity is
// too small or one of the quantities is not above 0. The BP is that of taking the set once and is
// not multiplied by times.
int TC_DS_PROGRAM_OFFER::Item_Choice_Times(std::string_view item, int& times, long double& bp,
                                           long double quantity) const {
    times = 0;
    bp = 0;
    const long double m1 = Num("C1_MONTH1_BP");
    const long double m2 = Num("C1_MONTH2_BP");
    for (const T_Grid* grid : {&F_Month1, &F_Month2, &F_Month3}) {
        const int row = grid->Item->Value_Index(item);
        if (row < 0) continue;
        const long double row_qty = grid->Qty->Get_AsNum(row);
        // Only whole sets count: 7 pieces against a grid quantity of 3 give 2 times.
        if (quantity > 0 && row_qty > 0) times = static_cast<int>(std::trunc(quantity / row_qty));
        // The loop runs over the addresses of the members, so comparing pointers tells which month
        // the row came from. A third-month row uses its own BP less months 1 and 2, as Choice_BP
        // does for code 331.
        if (grid == &F_Month1)
            bp = m1;
        else if (grid == &F_Month2)
            bp = m2;
        else
            bp = F_Item_BP->Get_AsNum(row) - m2 - m1;
        return 0;
    }
    return -1;
}

// ---- The list

TC_DS_PROGRAM_OFFER* C_DS_Program_Offer_List::Get_Item(int index) const {
    // The cast is unchecked and relies on Add taking nothing but programmes.
    return static_cast<TC_DS_PROGRAM_OFFER*>(get_obj(index));
}

void C_DS_Program_Offer_List::Clear() {
    // Going from the end keeps the remaining indexes valid while entries are removed. Each entry
    // leaves the list before its programme is freed, so the list never holds a pointer to a freed
    // object.
    for (int i = count() - 1; i >= 0; --i) {
        TC_DS_PROGRAM_OFFER* program = Get_Item(i);
        delete_item(i);
        if (program) program->Free();
    }
}

TC_DS_PROGRAM_OFFER* C_DS_Program_Offer_List::get_program_by_id(std::string_view id) const {
    for (int i = 0; i < count(); ++i)
        if (TC_DS_PROGRAM_OFFER* program = Get_Item(i);
            program && program->get_prop_astext("DS_PROGRAM_OFFER") == id)
            return program;
    return nullptr;
}

// A 0 can mean that the programme is not listed or that the code needs no BP; callers that must
// tell them apart ask get_program_by_id first.
long double C_DS_Program_Offer_List::get_bp_by_choice(std::string_view program_id,
                                                      std::string_view code) const {
    const TC_DS_PROGRAM_OFFER* program = get_program_by_id(program_id);
    return program ? program->Choice_BP(code) : 0;
}

// Loading another date frees the programmes of the previous one, so pointers taken from the list
// earlier must not be used afterwards. For an unchanged date the programmes stay as they were
// read, even when their rows have changed in the database since.
int Load_Program_Offer_List(std::string_view session_id, std::string_view date,
                            C_DS_Program_Offer_List& list) {
    if (list.last_load_date == date) return 0;
    list.last_load_date = std::string(date);
    list.Clear();
    const std::string literal = Sql_Text_Literal(date);
    // Both ends of the programme's period are included. A row whose HELD is null fails the
    // comparison and is left out like a held one. The order by id becomes the order of the list.
    const Text_Lines lines = {"Select A.DS_PROGRAM_OFFER",
                              "From &DS_PROGRAM_Offer_TBL A",
                              "where A.PROGRAM_FROM_DATE <=" + literal,
                              "and A.PROGRAM_TO_DATE >=" + literal,
                              "And A.HELD <" + Sql_Text_Literal("1"),
                              "Order By A.DS_PROGRAM_OFFER"};
    O_Data_Table rows;
    const int result = Sql_Lines_To_Data_Table(session_id, lines, rows);
    if (result != 0) return result;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        // The programme is made without an owner, so it lives until the list's Clear frees it.
        auto* program = plat::Make<TC_DS_PROGRAM_OFFER>(nullptr, session_id);
        list.Add(program);
        // The id has to be set before the load, which finds the programme by its key; the grids'
        // key event reads the same property.
        program->ID_Prop->set_AsText(rows.Get_Cell_AsText("DS_PROGRAM_OFFER", row));
        program->Disk2Class_By_Key();
    }
    return 0;
}

}  // namespace qzv
