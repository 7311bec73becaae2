// The text, number and date edits: creation, the inner edit's case, kind and mask, the moves
// between the screen and the buffers, the calculator and calendar buttons, the date checks and
// the initial dates.
#include "ui/controls/typed_edits.h"

#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "ui/controls/calculator_form.h"
#include "ui/controls/calendar_form.h"
#include "ui/controls/control_search.h"
#include "ui/controls/pictures.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {

// Three edits over one base edit, each with its own set-up, value moves and tool button. Every
// Create runs the base's first and then puts its own settings over it. For numbers and dates
// Read_Screen takes the inner edit's content to the buffer, and DoValidate decides whether the
// value stands. A click on the number or date button passes one shared gate, and the chosen value
// comes back through the edit's setter. Dates are kept as year-month-day text whatever order the
// screen uses, with "0000-00-00" for no date.
constexpr const char* No_Date = "0000-00-00";

// A null button is skipped, and a picture that fails to load leaves the button's present glyph in
// place.
void Show_Button_Picture(plat::Speed_Button* button, std::string_view picture_name) {
    if (button == nullptr) return;
    plat::Bitmap picture;
    if (Load_Bitmap_Resource(picture_name, picture) == Logic_True) button->set_Glyph(picture);
}

// Whether the button of an edited control that may be entered opens the control's own tool;
// with a search id the search runs instead and the answer is false.
bool Button_Opens_Tool(O_PreEDIT& edit) {
    if (!edit.Button_Visible() || edit.Ctrl_Mode() != CONTROL_IS_EDITED) return false;
    // Pre-validation comes after the two plain checks, so it runs only for a control that is being
    // edited and shows its button.
    if (edit.DoPreValidate() == Logic_False) return false;
    if (Search_ID(edit).empty()) return true;
    Fire_Search_Form(edit, spControl);
    return false;
}

}  // namespace

// ---- O_Text_EDIT --------------------------------------------------------------------------------

O_Text_EDIT::O_Text_EDIT(plat::Component* owner) : O_PreEDIT(owner) {}

void O_Text_EDIT::Create() {
    O_PreEDIT::Create();
    F_Single_Value = Logic_False;
    set_Data_Type(IS_TEXT);
    set_SizeInChar(100);
}

void O_Text_EDIT::Init_Control_Type() { F_Control_Type = IS_TEXT_EDIT; }

void O_Text_EDIT::Apply_Char_Case() {
    // Without an inner edit the case only stays in F_CharCase; a later call of this method applies
    // it.
    if (F_Edit == nullptr) return;
    // Arabic has no letter case: a case conversion would only garble the typed text.
    F_Edit->set_CharCase(Get_Lang_Direction(Language()) == 0 ? plat::Char_Case::normal
                                                             : F_CharCase);
}

void O_Text_EDIT::set_Language(T_Language language) {
    // The case of the new language first: a case change turns the text shown then, and that
    // text, the other language's, would be read back as typed.
    if (F_Edit != nullptr)
        F_Edit->set_CharCase(Get_Lang_Direction(language) == 0 ? plat::Char_Case::normal
                                                               : F_CharCase);
    // The case above is worked out from the parameter because Apply_Char_Case goes by Language(),
    // which this call is to change.
    O_PreEDIT::set_Language(language);
    Apply_Char_Case();
}

void O_Text_EDIT::set_CharCase(plat::Char_Case c) {
    F_CharCase = c;
    Apply_Char_Case();
}

// The picture goes on after the base call, to F_Button as that call leaves it, and a null F_Button
// is passed over.
void O_Text_EDIT::set_Button_Visible(bool on) {
    O_PreEDIT::set_Button_Visible(on);
    Show_Button_Picture(F_Button, "SEARCH");
}

// ---- O_Num_EDIT ---------------------------------------------------------------------------------

O_Num_EDIT::O_Num_EDIT(plat::Component* owner) : O_PreEDIT(owner) {}

O_Num_EDIT::~O_Num_EDIT() = default;

void O_Num_EDIT::Create() {
    O_PreEDIT::Create();
    set_Data_Type(IS_NUMBER);
    set_Button_Visible(true);
    // The flag, the text and the parsed form are cleared together, so no parsed expression
    // outlives the text it came from.
    F_Calculated = Logic_False;
    F_Calc_Exp.clear();
    F_Parse_Exp.reset();
}

void O_Num_EDIT::Init_Control_Type() { F_Control_Type = IS_NUM_EDIT; }

void O_Num_EDIT::Init_Data() {
    // The inner edit must exist by now, since F_Edit is used here without a test.
    F_Edit->Engine().set_Thousand_Separators(F_Thousand_Separator);
    O_PreEDIT::Init_Data();
    Working_Buffer().set_Decimals(Decimals());
}

T_Logic O_Num_EDIT::DoValidate() {
    const T_Logic result = O_PreEDIT::DoValidate();
    // Dependent controls are recalculated only after the number has been accepted, so a refused
    // one does not reach them. A control without a form just returns its result.
    if (result == Logic_True)
        if (O_Form* form = Get_Control_O_Form(this)) form->Calc_Exp_Ctrl(this, 0);
    return result;
}

// A single-valued edit writes to L_Buffer, any other to the working buffer. Digits beyond Decimals
// are lost here: with 2 decimals a typed 12.347 is stored as 12.35.
void O_Num_EDIT::Read_Screen() {
    O_Value& buffer = F_Single_Value == Logic_True ? L_Buffer() : Working_Buffer();
    buffer.set_AsNum(Round_Num(Decimals(), F_Edit->Engine().AsNum()));
}

// The base call goes first so that the expression is worked out with whatever a change handler has
// altered.
void O_Num_EDIT::Do_Change_Value() {
    O_PreEDIT::Do_Change_Value();
    Calc_Expression(0);
}

void O_Num_EDIT::Fire_Click_Button() {
    if (!Button_Opens_Tool(*this)) return;
    // The calculator starts from the present value and works on a copy; unless it answers
    // Logic_True the edit keeps its number.
    long double value = AsNum();
    if (Show_Calculator(Language(), this, value) == Logic_True) set_AsNum(value);
}

void O_Num_EDIT::set_Button_Visible(bool on) {
    O_PreEDIT::set_Button_Visible(on);
    Show_Button_Picture(F_Button, "CALCULATOR");
}

// set_Calculated and set_Calc_Exp only store what they are given, so this has to run after them
// for Parse_Exp to follow. The reset comes first, so an edit that is no longer calculated ends
// with no parsed expression.
void O_Num_EDIT::Set_Parse_Exp() {
    F_Parse_Exp.reset();
    if (F_Calculated == Logic_True) F_Parse_Exp = O_Parse_Exp::Parse_Exp_Text(F_Calc_Exp);
}

// ---- O_Date_EDIT --------------------------------------------------------------------------------

O_Date_EDIT::O_Date_EDIT(plat::Component* owner) : O_PreEDIT(owner) {}

void O_Date_EDIT::Create() {
    O_PreEDIT::Create();
    f_init_date_type = idnone;
    set_Data_Type(IS_DATE);
    set_Century_On(true);
    F_Date_Format = DD_MM_YY;
    // Set directly and not through set_Date_Type_Original, which would take the program's date
    // type; a new edit therefore starts out Gregorian.
    F_Date_Type_Original = Logic_True;
    F_Date_Type = GREGORIAN;
    set_Button_Visible(true);
}

void O_Date_EDIT::Init_Control_Type() { F_Control_Type = IS_DATE_EDIT; }

// The sizes are the lengths of the masks: 10 for "99-99-9999" and 8 for "99-99-99". The mask
// itself follows only at the next Set_Format.
void O_Date_EDIT::set_Century_On(bool on) {
    F_C = on;
    set_SizeInChar(on ? 10 : 8);
}

void O_Date_EDIT::set_Date_Type_Original(T_Logic on) {
    F_Date_Type_Original = on;
    // Switching the flag off leaves the date type as it was.
    if (on == Logic_True) F_Date_Type = Main_Data().Date_Type;
}

void O_Date_EDIT::set_Button_Visible(bool on) {
    O_PreEDIT::set_Button_Visible(on);
    Show_Button_Picture(F_Button, "CALENDAR");
}

std::string O_Date_EDIT::Date_Mask(T_Input_Date_Format format, bool century) {
    // Without the century all three groups have two digits, so the order makes no difference to
    // the mask. With it only YY_MM_DD puts the four-digit group first; the day-first and
    // month-first forms share one mask.
    if (!century) return "99-99-99";
    return format == YY_MM_DD ? "9999-99-99" : "99-99-9999";
}

// Showing, reading and validating each start from a fresh date made here, so they follow the
// calendar and century setting of the moment.
O_Date O_Date_EDIT::New_Date() const {
    O_Date date(F_Date_Type);
    date.set_Century(F_C ? '1' : '0');
    return date;
}

void O_Date_EDIT::Set_Format() {
    O_CustomMaskEdit& engine = F_Edit->Engine();
    engine.set_EntryRequired(tMask);
    // Unfilled places count as 0, so an untouched date reads back as year, month and day 0, which
    // Read_Screen takes for blank.
    engine.set_Mask_Blank(U'0');
    engine.set_EditMask(Date_Mask(F_Date_Format, F_C));
    F_Edit->Show_Engine();
    // Comes last so that the date is laid out again under the new mask.
    Show_Buffer(Language());
}

void O_Date_EDIT::Show_Buffer(T_Language language) {
    (void)language;
    O_Date date = New_Date();
    // Only a stored text of the full ten-character shape is cut up by position below; anything
    // else is left to the calendar object.
    const std::string stored = L_Buffer().AsDate();
    // A day the calendar has not (the 31st of February) is shown as it was typed, for the
    // operator to mend; the calendar would turn it into another, or no, date.
    if (stored.size() == 10 && stored[4] == '-' && stored[7] == '-' &&
        date.Valid(stored) != Logic_True) {
        // With 2023-02-31 stored, a day-first edit shows 31-02-2023, or 31-02-23 without the
        // century.
        const std::string year = F_C ? stored.substr(0, 4) : stored.substr(2, 2);
        const std::string month = stored.substr(5, 2), day = stored.substr(8, 2);
        Show_Text(F_Date_Format == YY_MM_DD   ? year + "-" + month + "-" + day
                  : F_Date_Format == MM_DD_YY ? month + "-" + day + "-" + year
                                              : day + "-" + month + "-" + year);
        return;
    }
    date.set_Date_Buffer(stored);
    Show_Text(date.Get_Str(F_Date_Format, Language()));
}

void O_Date_EDIT::Read_Screen() {
    const std::string shown = F_Edit->Engine().Text();
    // An unchanged text is not read back: a year shown with two digits would be given a century
    // anew, and the stored one could be lost.
    if (shown == AsText()) return;
    const Text_Lines parts = Split_Text(shown, "-");
    // A text that does not split into three parts leaves the buffer as it was.
    if (parts.count() != 3) return;
    const int first = Text_To_Int(parts[0]), second = Text_To_Int(parts[1]),
              third = Text_To_Int(parts[2]);
    // Covers the two orders with the year last: 03-04-2024 is 3 April day first and 4 March month
    // first. YY_MM_DD reassigns all three below.
    int year = third, month = F_Date_Format == MM_DD_YY ? first : second,
        day = F_Date_Format == MM_DD_YY ? second : first;
    std::string year_text = parts[2];
    if (F_Date_Format == YY_MM_DD) {
        year = first;
        month = second;
        day = third;
        year_text = parts[0];
    }
    // A year typed without its century lies in the century of the date's calendar.
    const bool blank = year == 0 && month == 0 && day == 0;
    // The length of the typed text decides, not the number, so "0024" stays year 24 while "24"
    // gets the century added. An all-zero date is left alone, or it would turn into a year without
    // month and day.
    if (!blank && Text_Length(Trim_Text(year_text)) <= 2)
        year += static_cast<int>(New_Date().Century_Num());
    set_AsDate(Normalize_Date_Text(Make_Date_Text(year, month, day)));
}

T_Logic O_Date_EDIT::DoValidate() {
    // Done before the date is read, so the checks below see "0000-00-00" and not an empty text.
    if (Trim_Text(AsText()).empty()) set_AsDate(No_Date);
    const std::string date = AsDate();
    // An invalid date is refused at once: no later check may accept it.
    if (date != No_Date && New_Date().Valid(date) != Logic_True) return execute_error(-1115);
    T_Logic result = Logic_True;
    // The no-date value reaches these checks too, since only the calendar test lets it by. The
    // period check takes precedence; the close date is tested only when this control is the one
    // the form names as its date control.
    if (F_Validate_Period) {
        result = execute_error(Check_Trans_Date(session_id(), Module_Id(), date));
    } else if (const O_Form* form = Get_Control_O_Form(this);
               form != nullptr && !Trim_Text(form->Date_Ctrl_Id()).empty() &&
               Same_Text(form->Date_Ctrl_Id(), Name())) {
        result = execute_error(Check_Comp_Close_Date(session_id(), Module_Id(), date));
    }
    // The base validation runs only once the date checks have passed.
    if (result == Logic_True) result = O_PreEDIT::DoValidate();
    return result;
}

void O_Date_EDIT::Fire_Click_Button() {
    if (!Button_Opens_Tool(*this)) return;
    std::string chosen;
    // The calendar opens on the present date, and only a Logic_True answer replaces it.
    if (Show_Calendar(Language(), F_Date_Type, AsDate(), this, 0, 0, chosen) == Logic_True)
        set_AsDate(chosen);
}

void O_Date_EDIT::Init_Data() {
    O_PreEDIT::Init_Data();
    // With a handler assigned the defaults below are skipped, so they cannot overwrite a value it
    // has set.
    if (F_OnInitData) return;
    // Init_Today wins over init_date_type when both are set.
    if (F_Init_Today)
        set_AsDate(Today_Date_Text());
    else
        init_date(f_init_date_type);
}

std::string O_Date_EDIT::get_init_date(t_init_date_type kind) const {
    switch (kind) {
        case idtoday:
            return Today_Date_Text();
        case idfirstPeriod:
        case idlastPeriod: {
            const o_periods_basic* periods = Get_Comp_Periods(session_id(), Module_Id());
            // Without periods for the company the answer is an empty text, the same as for a kind
            // that names no date.
            if (periods == nullptr) return {};
            return kind == idfirstPeriod ? periods->Start_Date_Of_Period(periods->First_Open())
                                         : periods->End_Date_Of_Period(periods->Last_Open());
        }
        default:
            return {};
    }
}

}  // namespace qzv
