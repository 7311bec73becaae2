// The date combo with its range edits, the month edit and the period combo.
#include "ui/controls/date_controls.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "ui/controls/date_ranges.h"
#include "ui/controls/mask_edit_adapter.h"
#include "ui/controls/mask_edit_engine.h"

namespace qzv {

namespace {

// Turns a choice of range, month or accounting period into dates, and keeps the date combo and its
// two edits in step. Choosing an item runs Item_Selected, which writes a computed range into the
// linked edits; a change made in an edit outside that write turns the combo back to its custom
// item. Combo and edits hold plain pointers to each other, so linking goes through Link and
// Unlink, and Notification clears a pointer whose component is being freed. The period combo
// rebuilds its items from the loaded periods whenever its form activates.
constexpr std::string_view No_Date_Text = "0000-00-00";

}  // namespace

// ---- O_Date_Combo ---------------------------------------------------------------------------

O_Date_Combo::O_Date_Combo(plat::Component* owner) : O_ComboBox(owner) {}

// The edits can outlive the combo, and their change handler follows F_DateCombo, so both back
// pointers are cleared here.
O_Date_Combo::~O_Date_Combo() {
    Unlink(FFromDate);
    Unlink(FToDate);
}

void O_Date_Combo::Create() {
    O_ComboBox::Create();
    // Adding in this order makes an item's index equal to its T_Date_Combo_Item value; Fill_Edits
    // passes Selected_Item on as the range to compute.
    for (int item = 0; item < Date_Combo_Items_Count; ++item) {
        const std::string arabic = Date_Combo_Item_Text(item, ARABIC);
        const std::string latin = Date_Combo_Item_Text(item, LATIN);
        Add_raw_Item(arabic, latin, arabic, latin, nullptr);
    }
    Copy_Captions();
}

void O_Date_Combo::Loaded() {
    O_ComboBox::Loaded();
    Caption().Assign("نوع التاريخ", "Date Type");
}

void O_Date_Combo::set_Items_Count(int) { O_ComboBox::set_Items_Count(Date_Combo_Items_Count); }
void O_Date_Combo::set_Items_Arabic(const Text_Lines&) {}
void O_Date_Combo::set_Items_Latin(const Text_Lines&) {}
void O_Date_Combo::set_Items_Buffer_Arabic(const Text_Lines&) {}
void O_Date_Combo::set_Items_Buffer_Latin(const Text_Lines&) {}

void O_Date_Combo::Notification(plat::Component* c, plat::Operation op) {
    O_ComboBox::Notification(c, op);
    if (op != plat::Operation::remove) return;
    // Clearing the pointer is enough, because the edit itself is going away; Unlink would call
    // back into it.
    if (c == FFromDate) FFromDate = nullptr;
    if (c == FToDate) FToDate = nullptr;
}

// The role is passed by reference, so the same steps serve FFromDate and FToDate. Free
// notifications are removed in both directions before the pointers are cleared.
void O_Date_Combo::Unlink(O_Date_Range_Edit*& role) {
    if (role == nullptr) return;
    RemoveFreeNotification(role);
    role->RemoveFreeNotification(this);
    role->set_DateCombo(nullptr);
    role = nullptr;
}

void O_Date_Combo::Link(O_Date_Range_Edit*& role, O_Date_Range_Edit* other, O_Date_Range_Edit* edit,
                        const char* a_caption, const char* l_caption) {
    // One edit in both roles would lose its back pointer as soon as either role was unlinked, so
    // the other role's edit is refused. The null test lets a role be cleared even when the other
    // role is empty too.
    if (edit == role || (edit != nullptr && edit == other)) return;
    Unlink(role);
    if (edit == nullptr) return;
    role = edit;
    FreeNotification(edit);
    edit->FreeNotification(this);
    edit->set_DateCombo(this);
    // Each language is tested by itself, so a caption the form has set in one language stays while
    // the other gets its default.
    if (edit->Caption().AText().empty()) edit->Caption().set_AText(a_caption);
    if (edit->Caption().LText().empty()) edit->Caption().set_LText(l_caption);
    // A newly linked edit gets the dates of the item already chosen, without waiting for the next
    // choice.
    Item_Selected();
}

void O_Date_Combo::set_FromDateEdit(O_Date_Range_Edit* edit) {
    Link(FFromDate, FToDate, edit, "من تاريخ", "From Date");
}

void O_Date_Combo::set_ToDateEdit(O_Date_Range_Edit* edit) {
    Link(FToDate, FFromDate, edit, "إلى تاريخ", "To Date");
}

void O_Date_Combo::Item_Selected() {
    O_ComboBox::Item_Selected();
    if (FFromDate == nullptr && FToDate == nullptr) return;
    // The edits report no change of their own while the combo writes into them.
    F_Filling = true;
    // The flag must drop on failure as well: left on, it would stop typed dates from ever choosing
    // the custom item again.
    try {
        Fill_Edits();
    } catch (...) {
        F_Filling = false;
        throw;
    }
    F_Filling = false;
}

void O_Date_Combo::Fill_Edits() {
    const int item = Selected_Item();
    // Custom, no choice (a negative index) and an index past the end leave the edits as they are,
    // so typed dates survive.
    if (item <= dciCustom || item >= Date_Combo_Items_Count) return;
    const std::string today = Today_Date_Text();
    const T_Language language = Language();
    // Writes straight into the edit's buffer of the current language, while into_date goes through
    // the edit's virtual set_AsDate. Both skip an empty role, so a combo with a single linked edit
    // works.
    auto into_buffer = [language](O_Date_Range_Edit* edit, const std::string& date) {
        if (edit != nullptr) edit->Get_Buffer(language)->set_AsDate(date);
    };
    auto into_date = [](O_Date_Range_Edit* edit, const std::string& date) {
        if (edit != nullptr) edit->set_AsDate(date);
    };
    const o_periods_basic* periods = Get_Comp_Periods(session_id(), Module_Id());
    // The company's periods take precedence; the calendar serves when they are not loaded.
    if (Periods_Loaded(periods)) {
        const T_Date_Range range = Period_Date_Range(*periods, item, today);
        into_buffer(FFromDate, range.From);
        into_buffer(FToDate, range.To);
        return;
    }
    const T_Date_Range range = Calendar_Date_Range(item, today);
    into_date(FFromDate, range.From);
    if (item == dciYearToDate)
        into_buffer(FToDate, range.To);
    else
        into_date(FToDate, range.To);
}

// ---- O_Date_Range_Edit ----------------------------------------------------------------------

O_Date_Range_Edit::O_Date_Range_Edit(plat::Component* owner) : O_Date_EDIT(owner) {}

// The combo forgets the edit through its free notification.
O_Date_Range_Edit::~O_Date_Range_Edit() = default;

void O_Date_Range_Edit::Create() {
    O_Date_EDIT::Create();
    set_Init_Today(true);
    // Without the Filling_Edits test, the range the combo writes would itself turn the combo back
    // to the custom item.
    set_OnChangeValue([this](plat::Component*) {
        if (F_DateCombo != nullptr && !F_DateCombo->Filling_Edits())
            F_DateCombo->set_Selected_Item(dciCustom);
    });
}

void O_Date_Range_Edit::Notification(plat::Component* c, plat::Operation op) {
    O_Date_EDIT::Notification(c, op);
    if (op == plat::Operation::remove && c == F_DateCombo) F_DateCombo = nullptr;
}

void O_Date_Range_Edit::set_DateCombo(O_Date_Combo* combo) { F_DateCombo = combo; }

// ---- O_Month_EDIT ---------------------------------------------------------------------------

O_Month_EDIT::O_Month_EDIT(plat::Component* owner) : O_Date_EDIT(owner) {}

void O_Month_EDIT::Set_Format() {
    O_CustomMaskEdit& engine = EDIT()->Engine();
    engine.set_EntryRequired(tMask);
    engine.set_Mask_Blank(U'0');
    engine.set_EditMask("99-9999");
    // The mask is in place before Show_Buffer puts a month and year text on the screen.
    EDIT()->Show_Engine();
    Show_Buffer(Language());
}

void O_Month_EDIT::Show_Buffer(T_Language) {
    std::string stored = L_Buffer().AsDate();
    // Only the local copy gets the zeros; the buffer stays blank until DoValidate fills it.
    if (Trim_Text(stored).empty()) stored = "0000-00";
    Show_Text(Date_To_Month_Year_Text(stored));
}

void O_Month_EDIT::Read_Screen() {
    const std::string stored = Month_Year_To_Date_Text(EDIT()->Engine().Text());
    // Writing only on a difference leaves the buffer untouched when an unchanged screen is read
    // again.
    if (stored != L_Buffer().AsDate()) L_Buffer().set_AsDate(stored);
}

std::string O_Month_EDIT::AsDate() const {
    const std::string stored = L_Buffer().AsDate();
    // Positions count from 1: in "2024-03" the year is at 1 to 4 and the month at 6 to 7, giving
    // "2024-03-01".
    const int year = Str_To_Int(Copy_Text(stored, 1, 4));
    const int month = Str_To_Int(Copy_Text(stored, 6, 2));
    // Both parts must be zero to count as no date. "2024-00" becomes "2024-00-01", which is left
    // for DoValidate to judge.
    if (year == 0 && month == 0) return std::string(No_Date_Text);
    return Copy_Text(stored, 1, 4) + "-" + Copy_Text(stored, 6, 2) + "-01";
}

void O_Month_EDIT::set_AsDate(std::string_view date) {
    L_Buffer().set_AsDate(Year_Month_Text(date));
}

std::string O_Month_EDIT::AsMonth() const { return Year_Month_Text(AsDate()); }

std::string O_Month_EDIT::First_Date_In_Month() const { return Month_Start_Date(AsDate()); }

std::string O_Month_EDIT::Last_Date_In_Month() const { return Month_End_Date(AsDate()); }

T_Logic O_Month_EDIT::DoValidate() {
    if (Trim_Text(L_Buffer().AsDate()).empty()) L_Buffer().set_AsDate("0000-00");
    const std::string date = AsDate();
    O_Date check(Date_Type());
    check.Make_Date(Date_Year_Num(date), Date_Month_Num(date), 1);
    // An empty month skips this check; whether it is acceptable is up to the inherited validation.
    if (date != No_Date_Text && check.Valid_Month_Date(date) != Logic_True) return Logic_False;
    return O_Date_EDIT::DoValidate();
}

void O_Month_EDIT::Init_Data() {
    O_Date_EDIT::Init_Data();
    // Comes after the inherited initialisation, so today's month has the last word over what that
    // left in the buffer.
    if (Init_Today()) L_Buffer().set_AsDate(Year_Month_Text(Today_Date_Text()));
}

// ---- O_Period_Combo -------------------------------------------------------------------------

O_Period_Combo::O_Period_Combo(plat::Component* owner) : O_ComboBox(owner) {}

void O_Period_Combo::Create() {
    O_ComboBox::Create();
    set_Caption_Width(60);
    Caption().Assign("الفترة", "Period");
    F_Open_Periods_Only = Logic_True;
}

void O_Period_Combo::on_activate_form() {
    O_ComboBox::on_activate_form();
    Build_Period_Items();
}

void O_Period_Combo::Build_Period_Items() {
    // Clearing comes before the test for loaded periods, so items of earlier periods do not linger
    // when there are none.
    clear_Lists();
    const o_periods_basic* periods = Get_Comp_Periods(session_id(), Module_Id());
    if (!Periods_Loaded(periods)) return;
    // The three-digit value is the same in both languages and is the number AsInt reads back for
    // the start and end dates.
    for (const T_Period_Item& item : Period_Combo_Items(*periods, F_Open_Periods_Only))
        Add_raw_Item(item.Value, item.Value, item.ACaption, item.LCaption, nullptr);
    Refresh_Lists();
}

void O_Period_Combo::Init_Data() {
    O_ComboBox::Init_Data();
    // Items run in ascending period order, so the last one is the latest open period: with 5
    // items, index 4.
    if (Items_Count() > 0) set_Selected_Item(Items_Count() - 1);
}

std::string O_Period_Combo::Period_Start_Date() const {
    const o_periods_basic* periods = Get_Comp_Periods(session_id(), Module_Id());
    return Periods_Loaded(periods) ? periods->Start_Date_Of_Period(AsInt()) : std::string();
}

std::string O_Period_Combo::Period_End_Date() const {
    const o_periods_basic* periods = Get_Comp_Periods(session_id(), Module_Id());
    return Periods_Loaded(periods) ? periods->End_Date_Of_Period(AsInt()) : std::string();
}

}  // namespace qzv
