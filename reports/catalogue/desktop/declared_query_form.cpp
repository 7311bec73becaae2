// The declared pair's query form: its controls from the declaration and its hooks.
#include "reports/catalogue/desktop/declared_query_form.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/text_basics.h"
#include "reports/engine/desktop/report_image.h"
#include "reports/engine/desktop/ro_form.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/order_list_panel.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/select_list_panel.h"

namespace qzv {

// Builds a query form from a pair's declaration and lets the pair's hooks act on it. Design makes
// the controls, then links date combos and month edits to them; starting the form calls
// Query_Start, and firing it empties the fragments before the hooks write new ones. Hooks reach
// controls through Criteria, Button and Part, and hand SQL over through Set_Fragment. F_Hooks is
// made from F_Pair, as the argument has been moved from by then, so F_Pair must be initialised
// first.
TQ_Declared_Pair::TQ_Declared_Pair(plat::Component* owner,
                                   std::shared_ptr<const T_Pair_Declaration> pair)
    : O_RQForm(owner),
      F_Pair(std::move(pair)),
      F_Hooks(Make_Pair_Hooks(F_Pair->Query.Id, F_Pair->Query.Base_Id)) {}

void TQ_Declared_Pair::Design() {
    const T_Pair_Query_Form& q = F_Pair->Query;
    set_Name(q.Id);
    SetBounds(0, 0, q.Width, q.Height);
    Title().Assign(q.Caption.A, q.Caption.L);
    auto* prop = plat::Make<O_RQFrmProp>(this);
    prop->set_Name("O_RQFrmProp1");
    prop->set_Parent(this);
    prop->set_Id(q.Id);
    prop->set_ROForm_Id(q.ROForm_Id);
    prop->Caption().Assign(q.Caption.A, q.Caption.L);
    prop->OnStartForm = [this](plat::Component*) {
        // The name edits follow their code edits once the dictionaries are loaded.
        Adjust_Slave_Ctrls();
        Month_Dates();
        // The hooks come last, so the values they preset are not overwritten by the month's dates.
        F_Hooks->Query_Start(*this);
    };
    // Goes through Before_Fire_Run, not straight to the hooks, so that the fragments are emptied
    // first.
    prop->Before_Fire = [this](plat::Component*) { Before_Fire_Run(); };
    for (const T_Pair_Control& c : q.Controls) {
        if (c.Kind == pckButton)
            Make_Button(c);
        else
            Make_Control(c);
    }
    // Linking waits until all controls exist, since a combo or month may be declared ahead of the
    // date edits it fills.
    Link_Date_Combos();
    Link_Month_Edits();
}

// Returns the data control it made, or null for the two panels and for a button. The switch picks
// the class by kind; the settings after it are common to all data controls.
O_Control* TQ_Declared_Pair::Make_Control(const T_Pair_Control& declared) {
    if (declared.Kind == pckOrderPanel) {
        // The panel holds no value of its own: the hooks find it through Part.
        auto* panel = plat::Make<o_panel_order_list>(this);
        panel->set_Name(declared.Id);
        panel->set_Parent(this);
        panel->SetBounds(declared.Left, declared.Top, declared.Width, declared.Height);
        panel->Caption().Assign(declared.Caption.A, declared.Caption.L);
        return nullptr;
    }
    if (declared.Kind == pckSelectPanel) {
        auto* panel = plat::Make<o_panel_select_list>(this);
        panel->set_Name(declared.Id);
        panel->set_Parent(this);
        panel->SetBounds(declared.Left, declared.Top, declared.Width, declared.Height);
        panel->Caption().Assign(declared.Caption.A, declared.Caption.L);
        // This panel too gets a name but no ID, so it is found through Part and not by an id
        // lookup.
        return nullptr;
    }
    O_Control* control = nullptr;
    switch (declared.Kind) {
        case pckText:
        // A fragment is held in a plain text edit, which is always hidden further down;
        // Set_Fragment writes its SQL there.
        case pckFragment:
            control = plat::Make<O_Text_EDIT>(this);
            break;
        case pckCode:
            control = plat::Make<O_EDIT>(this);
            break;
        case pckNumber:
            control = plat::Make<O_Num_EDIT>(this);
            break;
        case pckDate:
            control = plat::Make<O_Date_EDIT>(this);
            break;
        case pckDateRange:
            control = plat::Make<O_Date_Range_Edit>(this);
            break;
        case pckDateCombo:
            control = plat::Make<O_Date_Combo>(this);
            break;
        case pckMonth:
            control = plat::Make<O_Month_EDIT>(this);
            break;
        case pckCheck:
            control = plat::Make<O_CHECKBOX>(this);
            break;
        case pckCombo:
            control = plat::Make<O_ComboBox>(this);
            break;
        case pckList:
            control = plat::Make<O_ListBox>(this);
            break;
        case pckPeriod:
            control = plat::Make<O_Period_Combo>(this);
            break;
        case pckReportImage:
            control = Make_Report_Image(declared);
            break;
        case pckButton:  // no data control: Make_Button makes it
        case pckOrderPanel:
        case pckSelectPanel:
            return nullptr;
        case pckRadio: {
            // The third item thus has the value "2". Reordering the items of a declaration changes
            // the values that hooks and queries compare.
            auto* radio = plat::Make<o_radiogroupbox>(this);
            // The value of an item is its index.
            for (std::size_t i = 0; i < declared.Items.size(); ++i)
                radio->add_radio(std::to_string(i), declared.Items[i].A, declared.Items[i].L);
            control = radio;
            break;
        }
    }
    control->set_Name(declared.Id);
    control->set_Parent(this);
    // A radio group is at least 30 high: a declared 20 becomes 30, while 45 stays 45.
    control->SetBounds(declared.Left, declared.Top, declared.Width,
                       declared.Kind == pckRadio ? std::max(declared.Height, 30) : declared.Height);
    // The ID is what Criteria searches by, while the name set above serves Part.
    control->set_ID(declared.Id);
    control->set_Saved2Disk(false);
    // With both captions empty the control keeps whatever caption it had.
    if (!declared.Caption.A.empty() || !declared.Caption.L.empty())
        control->Caption().Assign(declared.Caption.A, declared.Caption.L);
    if (!declared.Dict_Id.empty()) control->set_Dict_ID(declared.Dict_Id);
    // Any other text, an empty one included, leaves the control's own validation type in place.
    if (Same_Text(declared.Valid, "first"))
        control->set_Valid_type(cvtfirst);
    else if (Same_Text(declared.Valid, "first_exist"))
        control->set_Valid_type(cvtfirstexist);
    else if (Same_Text(declared.Valid, "last"))
        control->set_Valid_type(cvtlast);
    // Makes the control follow its master, with one field for each language; Adjust_Slave_Ctrls
    // applies the link when the form starts.
    if (!declared.Master_Id.empty()) {
        control->set_Master_Ctrl_ID(declared.Master_Id);
        control->set_Master_FldName(declared.Master_Fields.A);
        control->set_Master_FldName_Latin(declared.Master_Fields.L);
    }
    // A fragment is hidden whatever mode it declares. A mode other than the two tested here leaves
    // the control's own.
    if (declared.Kind == pckFragment || Same_Text(declared.Mode, "hidden"))
        control->Put_Org_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    else if (Same_Text(declared.Mode, "displayed"))
        control->Put_Org_Mode(CONTROL_IS_DISPLAYED);
    if (!declared.Default.empty()) {
        const std::string value = declared.Default;
        // The default is applied whenever the control's data is initialised, not once here. The
        // handler keeps its own copy of the text.
        control->set_OnInitData([value](O_Control* sender) { sender->set_AsText(value); });
    }
    return control;
}

O_Control* TQ_Declared_Pair::Make_Report_Image(const T_Pair_Control& declared) {
    const T_Pair_Picture& p = declared.Picture;
    auto* picture = plat::Make<O_Report_Image>(this);
    picture->set_Table_Top(p.Table_Top);
    picture->set_Table_Width(p.Table_Width);
    // Parallel lists: line i of rows_a, rows_l and types describes row i, and line i of a and l
    // describes column i, so each loop must add to all of its lists at every step.
    Text_Lines a, l, widths, rows_a, rows_l, types, orders;
    for (const T_Pair_Text& c : p.Columns) {
        a.add(c.A);
        l.add(c.L);
    }
    for (const int w : p.Cols_Width) widths.add(std::to_string(w));
    for (const T_Pair_Picture_Row& r : p.Rows) {
        rows_a.add(r.Text.A);
        rows_l.add(r.Text.L);
        types.add(r.Type);
    }
    for (const std::string& order : p.Rows_Order) orders.add(order);
    picture->set_Cols_AText(a);
    picture->set_Cols_LText(l);
    picture->set_Cols_Width(widths);
    picture->set_Column_Count(p.Column_Count);
    picture->set_Table_Header_Height(p.Header_Height);
    picture->set_Row_Height(p.Row_Height);
    picture->set_Rows_AText(rows_a);
    picture->set_Rows_LText(rows_l);
    picture->set_Rows_Types(types);
    picture->set_Rows_Order(orders);
    picture->set_Rows_Count(static_cast<int>(p.Rows.size()));
    // Selects the first declared row order, or -1 when there is none.
    picture->set_Current_Rows_Order(orders.empty() ? -1 : 0);
    // The labels are the form's (found by name) and drawn on the picture, sized to their text.
    for (const T_Pair_Picture_Label& d : p.Labels) {
        auto* label = plat::Make<O_Label>(this);
        label->set_Name(d.Id);
        label->set_Parent(picture);
        label->Caption().Assign(d.Caption.A, d.Caption.L);
        label->set_IsAutoWidth(true);
        label->set_IsAutoHeight(true);
        // Only the position is given; the zero size is left for the automatic width and height set
        // above to replace.
        label->SetBounds(d.Left, d.Top, 0, 0);
        if (d.Hidden) label->Hide();
    }
    return picture;
}

void TQ_Declared_Pair::Make_Button(const T_Pair_Control& declared) {
    auto* button = plat::Make<o_button>(this);
    button->set_Name(declared.Id);
    button->set_ID(declared.Id);
    button->set_Parent(this);
    button->Caption().Assign(declared.Caption.A, declared.Caption.L);
    button->SetBounds(declared.Left, declared.Top, declared.Width, declared.Height);
    // A button is no criterion: its click goes to the hooks unless they bind their own.
    const std::string id = declared.Id;
    // The id is captured by value, because this method's locals are gone when the click comes.
    button->set_OnClick([this, id](plat::Component*) { F_Hooks->Button_Click(*this, id); });
}

void TQ_Declared_Pair::Link_Date_Combos() {
    for (const T_Pair_Control& c : F_Pair->Query.Controls) {
        if (c.Kind != pckDateCombo) continue;
        auto* combo = dynamic_cast<O_Date_Combo*>(Criteria(c.Id));
        if (combo == nullptr) continue;
        // A From or To id that matches no date range edit yields null, so that side of the combo
        // gets no edit.
        combo->set_FromDateEdit(dynamic_cast<O_Date_Range_Edit*>(Criteria(c.From_Id)));
        combo->set_ToDateEdit(dynamic_cast<O_Date_Range_Edit*>(Criteria(c.To_Id)));
    }
}

void TQ_Declared_Pair::Link_Month_Edits() {
    for (const T_Pair_Control& c : F_Pair->Query.Controls) {
        if (c.Kind != pckMonth) continue;
        O_Control* month = Criteria(c.Id);
        if (month == nullptr) continue;
        // The dates follow both a change and a validation of the month, so they are up to date
        // whichever event comes first.
        month->set_OnChangeValue([this](plat::Component*) { Month_Dates(); });
        month->set_OnValidate([this](O_Control*, T_Logic&) { Month_Dates(); });
    }
}

void TQ_Declared_Pair::Month_Dates() {
    for (const T_Pair_Control& c : F_Pair->Query.Controls) {
        if (c.Kind != pckMonth) continue;
        const auto* month = dynamic_cast<const O_Month_EDIT*>(Criteria(c.Id));
        if (month == nullptr) continue;
        // Writes the first and last day of the month, so February of a leap year gives the 1st and
        // the 29th. It overwrites dates entered by hand, and an id without a control is passed
        // over.
        if (O_Control* from = Criteria(c.From_Id)) from->set_AsDate(month->First_Date_In_Month());
        if (O_Control* to = Criteria(c.To_Id)) to->set_AsDate(month->Last_Date_In_Month());
    }
}

void TQ_Declared_Pair::Add_Filter_Dicts() {
    // Sets already there end the method, so calling it again does not add the declared ones twice.
    if (!Dict_Fields_Sets().empty()) return;
    for (const T_Pair_Field_Set& s : F_Pair->Query.Field_Sets)
        Add_Dict_Fields(s.Dict_Id, "", Logic_False, s.Alias);
}

O_ROForm* TQ_Declared_Pair::GetROForm() {
    // The form from the base class may carry another id; it is given this form's ROForm_Id, so the
    // report opened is the pair's own. Null is passed on to the caller.
    O_ROForm* form = O_RQForm::GetROForm();
    if (form != nullptr && !Same_Text(Trim_Text(form->Id()), ROForm_Id()))
        form->set_Id(ROForm_Id());
    return form;
}

// Searches the components this form owns and returns the first data control whose trimmed ID
// matches, or null. Presets and hooks rely on that null to skip controls a declaration leaves out.
O_Control* TQ_Declared_Pair::Criteria(std::string_view id) const {
    for (plat::Component* c : Components())
        if (auto* control = dynamic_cast<O_Control*>(c);
            control != nullptr && Same_Text(Trim_Text(control->ID()), Trim_Text(id)))
            return control;
    return nullptr;
}

o_button* TQ_Declared_Pair::Button(std::string_view id) const {
    for (plat::Component* c : Components())
        if (auto* button = dynamic_cast<o_button*>(c);
            button != nullptr && Same_Text(Trim_Text(button->ID()), Trim_Text(id)))
            return button;
    return nullptr;
}

// A missing control and an empty one both give empty text; a caller that must tell them apart has
// to use Criteria.
std::string TQ_Declared_Pair::Criteria_Text(std::string_view id) const {
    const O_Control* control = Criteria(id);
    return control != nullptr ? control->AsText() : std::string();
}

plat::Component* TQ_Declared_Pair::Part(std::string_view id) const {
    // Looks up the component name, not the ID, which is how the panels can be found.
    return Find_Component(std::string(Trim_Text(id)));
}

void TQ_Declared_Pair::Set_Fragment(std::string_view id, T_Sql_Fragment fragment) {
    // The SQL is copied to the control before the fragment is moved into the map; the other way
    // round the control could receive an emptied text. The control holds only the SQL, while the
    // map keeps the whole fragment.
    if (O_Control* control = Criteria(id)) control->set_AsText(fragment.sql);
    // Trimmed and in upper case, so " order_by" and "ORDER_BY" share one entry. Fragment forms its
    // key in the same way, and the two must stay alike.
    F_Fragments[Upper_Text(Trim_Text(id))] = std::move(fragment);
}

T_Sql_Fragment TQ_Declared_Pair::Fragment(std::string_view id) const {
    const auto it = F_Fragments.find(Upper_Text(Trim_Text(id)));
    // Returns a copy, or an empty fragment for an id that was never set.
    return it != F_Fragments.end() ? it->second : T_Sql_Fragment{};
}

void TQ_Declared_Pair::Before_Fire_Run() {
    // Every run writes its fragments afresh: none is left from the run before.
    for (const T_Pair_Control& c : F_Pair->Query.Controls)
        if (c.Kind == pckFragment) Set_Fragment(c.Id, {});
    // Runs after the clearing, so a fragment the hooks leave out in this run stays empty. The
    // hooks can also stop the run here by setting Dont_Fire.
    F_Hooks->Before_Fire(*this);
}

}  // namespace qzv
