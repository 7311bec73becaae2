// The business-object base, its properties and attribute components.
#include "dictionary/business_objects.h"

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/physical_table_names.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"

namespace qzv {

namespace {

// What a stored logic '0' leaves in a text value: nothing.
void Empty_Stored_Zero(O_Value& value) {
    // Only text is touched; a zero in a number or logic value is real data and stays.
    if (value.Data_Type() == IS_TEXT && value.Text() == "0") value.set_Text("");
}

// The registered table of the name, else the table of the dictionary entry of the id.
O_Table_Info* Find_Table(std::string_view session_id, std::string_view table_name,
                         std::string_view dict_id) {
    // A name that is not registered does not end the search: the dictionary entry is tried next.
    if (!Is_Empty_Text(table_name))
        if (O_Table_Info* table = Get_Table_Info(session_id, table_name)) return table;
    if (Is_Empty_Text(dict_id)) return nullptr;
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    return dict ? dict->Table_Info() : nullptr;
}

}  // namespace

T_Data_Type Property_Data_Type(T_Property_Type type) {
    switch (type) {
        case PROPERTY_NUM:
            return IS_NUMBER;
        case PROPERTY_LOGIC:
            return IS_LOGIC;
        case PROPERTY_DATE:
            return IS_DATE;
        case PROPERTY_MEMO:
            return IS_MEMO;
        // Text and every kind not listed above are held as text.
        default:
            return IS_TEXT;
    }
}

// ---- O_Abs_Property

O_Abs_Property::O_Abs_Property(plat::Component* owner) : plat::Component(owner) {}

// The value loaded with the component becomes its initial value too, so a later Init_Data returns
// to it.
void O_Abs_Property::Loaded() {
    plat::Component::Loaded();
    Empty_Stored_Zero(*F_Value);
    F_Init_Value->Assign(F_Value.get());
    Empty_Stored_Zero(*F_Init_Value);
}

void O_Abs_Property::Create_New(int order, std::string_view dict_id, std::string_view fld_name,
                                T_Property_Type type, std::string_view prop_id) {
    set_Name(std::string(prop_id));
    set_Prop_Type(type);
    set_Fld_Name(fld_name);
    Key_Order = order;
    Is_Signature = Logic_False;
    set_Dict_Id(dict_id);
}

// The kind is stored first because set_Lang_Mode reads it. Setting the kind also resets the
// language mode, so another mode has to be set afterwards.
void O_Abs_Property::set_Prop_Type(T_Property_Type type) {
    F_Prop_Type = type;
    set_Lang_Mode(BILENGUAL);
    set_Data_Type(Property_Data_Type(type));
}

void O_Abs_Property::set_Lang_Mode(T_Language_Mode mode) {
    // Only text and memo properties keep the mode asked for; the other kinds are held at
    // BILENGUAL.
    F_Lang_Mode = F_Prop_Type == PROPERTY_TEXT || F_Prop_Type == PROPERTY_MEMO ? mode : BILENGUAL;
}

void O_Abs_Property::set_Fld_Name(std::string_view name) { F_Fld_Name = Trim_Upper_Text(name); }

// All three values share one type, so that swapping, comparing and resetting work between like
// values.
void O_Abs_Property::set_Data_Type(T_Data_Type type) {
    F_Value->set_Data_Type(type);
    F_Swap_Value->set_Data_Type(type);
    F_Init_Value->set_Data_Type(type);
}

// Once an entry is attached its own format is used, not the copy made in Load_From_Dict, so later
// changes to the entry's format show here.
O_Format& O_Abs_Property::Format() { return F_Dict ? F_Dict->Format() : *F_Format; }

void O_Abs_Property::Load_From_Dict(O_Dict* dict) {
    if (dict) {
        set_Data_Type(dict->Data_Type());
        F_Format->Assign(dict->Format());
        Size = F_Format->Length();
        Control_Mode = dict->Ctrl_Mode();
        Master_Class_Id = dict->FClass_id;
        // The pointer is kept and used by Format, so the entry has to outlive the property.
        F_Dict = dict;
    }
    // Runs even without an entry, so the current value is always replaced by the initial one; a
    // caller that wants to keep it must save it first, as Load_Dict_From_Main_Prop does.
    Init_Data();
}

O_Value& O_Abs_Property::Initial_Value() {
    // An empty initial text is filled in on demand with what the format makes of an empty text.
    // Empty_Data compares with this result, so a text holding only that filling counts as empty.
    if (F_Init_Value->value_is_empty() && Data_Type() == IS_TEXT)
        F_Init_Value->set_Text(Format().Adjust_Format_Text(""));
    return *F_Init_Value;
}

void O_Abs_Property::Init_Data() {
    // The handler gets the initial value before it is copied, so a default it sets reaches the
    // current value and also becomes what Empty_Data compares with.
    if (init_event) init_event(*F_Init_Value);
    Init_Data_Value();
}

// Only the current value is reset; the swap value keeps its data.
void O_Abs_Property::Init_Data_Value() { F_Value->Assign(&Initial_Value()); }

void O_Abs_Property::Assign_Data(O_Abs_Property& p) {
    // The source's name is kept as the class id; this property's own name does not change.
    Class_Id = p.Name();
    // Must come before set_Lang_Mode below, which drops the mode for kinds other than text and
    // memo.
    F_Prop_Type = p.F_Prop_Type;
    Saved = p.Saved;
    F_Value->Assign(p.F_Value.get());
    F_Swap_Value->Assign(p.F_Swap_Value.get());
    // Taken from the source's current value, not its initial one, so Init_Data on the copy returns
    // to the data copied here.
    F_Init_Value->Assign(p.F_Value.get());
    set_Fld_Name(p.F_Fld_Name);
    set_Dict_Id(p.F_Dict_Id);
    set_Lang_Mode(p.F_Lang_Mode);
    Key_Order = p.Key_Order;
    Is_Signature = p.Is_Signature;
}

// The value objects themselves trade places, so a pointer taken earlier to the current value now
// points to the swap value.
void O_Abs_Property::Swap() {
    // The values change places; the change handler stays with the current value.
    t_object_event handler = F_Value->OnChange();
    F_Value.swap(F_Swap_Value);
    F_Swap_Value->set_OnChange(nullptr);
    F_Value->set_OnChange(std::move(handler));
}

// Takes over the given value in place of the current one and passes the change handler on to it.
// Null changes nothing; pointers to the former value must not be used afterwards.
void O_Abs_Property::Show_Value(std::unique_ptr<O_Value> value) {
    if (!value) return;
    value->set_OnChange(F_Value->OnChange());
    F_Value = std::move(value);
}

// Takes the current value as the baseline for Data_Changed_From_Swap.
void O_Abs_Property::Init_Swap_Value() { F_Swap_Value->Assign(F_Value.get()); }

T_Logic O_Abs_Property::Data_Changed_From_Swap() const {
    return F_Value->Is_Equal(F_Swap_Value.get()) == Logic_True ? Logic_False : Logic_True;
}

T_Logic O_Abs_Property::Empty_Data() {
    if (Is_Empty_Value_Logic(F_Value->AsText()) == Logic_True) return Logic_True;
    // A value still at its default counts as empty: a number with initial value 5 that holds 5
    // gives Logic_True.
    return F_Value->Is_Equal(&Initial_Value());
}

void O_Property::set_OnChange(t_object_event handler) {
    F_OnChange = std::move(handler);
    Value().set_OnChange(F_OnChange);
}

// ---- O_Prop_List

void O_Prop_List::Add(O_Abs_Property* prop) {
    // The first property of a name stays; a later one with the same name is silently left out.
    if (prop && !Get(prop->Name())) add(prop);
}

// The names are compared in place, without upper-cased copies: a row's work looks its
// properties up by name many times.
O_Abs_Property* O_Prop_List::Get(std::string_view prop_id) const {
    const std::string_view wanted = Trim_View(prop_id);
    for (int i = 0; i < count(); ++i)
        if (O_Abs_Property* p = Get_Prop(i); p && Same_Text(p->Name(), wanted)) return p;
    return nullptr;
}

O_Abs_Property* O_Prop_List::Get_By_Fld_Name(std::string_view name) const {
    const std::string_view wanted = Trim_View(name);
    for (int i = 0; i < count(); ++i)
        if (O_Abs_Property* p = Get_Prop(i); p && Same_Text(Trim_View(p->Fld_Name()), wanted))
            return p;
    return nullptr;
}

O_Abs_Property* O_Prop_List::Get_By_Control(std::string_view ctrl_id) const {
    const std::string wanted = Trim_Upper_Text(ctrl_id);
    for (int i = 0; i < count(); ++i)
        if (O_Abs_Property* p = Get_Prop(i); p && Trim_Upper_Text(p->Control_Id) == wanted)
            return p;
    return nullptr;
}

// ---- Attribute components

void O_Custom_Attributes::Create() {
    plat::Component::Create();
    // These components work only on a data module; with another owner, or none, creation fails
    // with an exception.
    if (!dynamic_cast<O_Data_Module*>(Owner())) throw Attributes_Owner_Error();
}

std::string O_Abs_Class_Attributes::session_id() const {
    // Works in the session of the owning business object; on any other owner it falls back to the
    // default session.
    if (const auto* object = dynamic_cast<const O_Abs_Class*>(Owner())) return object->session_id();
    return Default_Session_Id();
}

O_Table_Info* O_Abs_Class_Attributes::Table_Info() const {
    // A table set explicitly wins. Otherwise it is looked up at each call and not kept, so a
    // changed name or dictionary id takes effect at once.
    return F_Table_Info ? F_Table_Info : Find_Table(session_id(), Table_Info_name, Dict_Id);
}

void O_Abs_Class_Attributes::set_Table_Info(O_Table_Info* table) {
    F_Table_Info = table;
    // Setting null keeps the name, so Table_Info goes back to finding the table by it.
    if (table) Table_Info_name = table->Name();
}

// ---- O_Abs_Class

O_Abs_Class::O_Abs_Class(plat::Component* owner, std::string_view session_id)
    : O_Data_Module(owner),
      f_session_id(Is_Empty_Text(session_id) ? Default_Session_Id() : std::string(session_id)) {
    // Messages of the object speak the program's working language, as its forms do.
    Language = Main_Data().Current_Language;
}

O_Abs_Class::~O_Abs_Class() = default;

// The order is fixed: the lists must exist before the base creation, and the properties are
// gathered only after it.
void O_Abs_Class::Create() {
    Before_Create_Class();
    O_Data_Module::Create();
    After_Create_Class();
}

// An id set explicitly comes first, then the module of the table; with neither the result is
// blank.
std::string O_Abs_Class::Owner_Module_Id() const {
    if (!Is_Empty_Text(F_Owner_Module_Id)) return F_Owner_Module_Id;
    const O_Table_Info* table = Table_Info();
    return table ? table->Module_Id() : F_Owner_Module_Id;
}

void O_Abs_Class::Do_Saved_Flds_Event(O_Flds& flds) {
    if (Saved_Flds_Event) Saved_Flds_Event(flds);
}

void O_Abs_Class::set_session_id(std::string_view id) {
    // Assigning the same id does not raise the event. On a real change nothing is reloaded here:
    // the properties keep the entries of the former session unless the handler loads them anew.
    if (f_session_id == id) return;
    f_session_id = std::string(id);
    if (after_assign_session) after_assign_session(*this);
}

void O_Abs_Class::Load_Props() {
    // Only O_Property components are taken, and each goes through Add, which loads its dictionary
    // entry before listing it.
    for (plat::Component* c : Components())
        if (auto* prop = dynamic_cast<O_Property*>(c)) Add(prop);
}

void O_Abs_Class::Before_Create_Class() {
    Props = std::make_unique<O_Prop_List>();
    Objects = std::make_unique<O_List>();
    Saved_Flds = std::make_unique<O_Flds>();
    Use_Distr = Logic_False;
    F_Owner_Module_Id.clear();
    F_Serial_Module_Id.clear();
}

void O_Abs_Class::After_Create_Class() {
    Rec_Owner = "U";
    // Does not exist until this step, which is why Current_Fld_Value checks for null.
    Current_Flds = std::make_unique<O_Flds>();
    Class_Struct = COMPOUND_STRUCT;
    Class_Type = MASTER_CLASS;
    Load_Props();
}

// For a property on B_CODE whose entry has the key A_CODE, B_CODE, the list first holds B_CODE;
// A_CODE is then inserted at 0 and B_CODE skipped as present, giving A_CODE, B_CODE.
std::unique_ptr<O_Flds> O_Abs_Class::Key_Flds() {
    auto flds = std::make_unique<O_Flds>();
    for (int i = 0; i < Props->count(); ++i) {
        O_Abs_Property* prop = Props->Get_Prop(i);
        // Key_Order only tells whether a property is part of the key; the fields come in the order
        // of the property list, not sorted by it.
        if (!prop || prop->Key_Order <= 0) continue;
        flds->Add_Fld(prop->Fld_Name(), &prop->Value());
        if (Is_Empty_Text(prop->Dict_Id())) continue;
        const O_Dict* dict = get_dict(prop->Dict_Id());
        if (!dict || dict->F_AFld_Name_List.count() <= 1) continue;
        // A compound dictionary key: its leading columns go in front.
        std::unique_ptr<O_Flds> keys = dict->Key_Flds(prop->AsText());
        // Starts again at 0 for each property, so the leading columns of a later compound key go
        // before those of an earlier one.
        int at = 0;
        for (int k = 0; k < keys->count(); ++k) {
            const O_Fld* key = keys->Get(k);
            if (flds->Fld_Is_Exist(key->Fld_Name())) continue;
            auto copy = O_Fld::Create(key->Fld_Name(), key->Data_Type());
            copy->Assign(key);
            flds->Insert_Owned(at++, std::move(copy));
        }
    }
    return flds;
}

// Turns the object into an empty new record. Current_Flds is not cleared, so Current_Fld_Value
// still answers from the record last copied in.
void O_Abs_Class::Init_Data() {
    for (int i = 0; i < Props->count(); ++i)
        if (O_Abs_Property* prop = Props->Get_Prop(i)) prop->Init_Data();
    Saved_Flds->clear_data();
    Record_Key.clear();
}

// Forgets only which record this is; the property values stay.
void O_Abs_Class::Init_Rec_Info() { Record_Key.clear(); }

// Only the property values change places; Record_Key and Current_Flds stay with the object.
void O_Abs_Class::Swap_Data() {
    for (int i = 0; i < Props->count(); ++i)
        if (O_Abs_Property* prop = Props->Get_Prop(i)) prop->Swap();
}

// Marks the present values as unchanged for Swap_Data_Changed, which compares with them.
void O_Abs_Class::Init_Swap_Data() {
    for (int i = 0; i < Props->count(); ++i)
        if (O_Abs_Property* prop = Props->Get_Prop(i)) prop->Init_Swap_Value();
}

T_Logic O_Abs_Class::Swap_Data_Changed() {
    for (int i = 0; i < Props->count(); ++i)
        if (O_Abs_Property* prop = Props->Get_Prop(i);
            prop && prop->Data_Changed_From_Swap() == Logic_True)
            return Logic_True;
    return Logic_False;
}

void O_Abs_Class::Add(O_Abs_Property* prop) {
    // Nothing is added while the object is being destroyed.
    if (!prop || Is_Destroying()) return;
    // Loading the entry resets the property to its initial value, so data has to be put in after
    // Add.
    Load_Prop_From_Dict(prop);
    Props->Add(prop);
}

O_Abs_Property* O_Abs_Class::Add_prop(std::string_view name, T_Property_Type type,
                                      std::string_view fld_name) {
    // An existing property is returned as it is; the type and column passed in are then ignored.
    if (O_Abs_Property* found = Props->Get(name)) return found;
    auto* prop = plat::Make<O_Property>(this);
    prop->set_Name(std::string(name));
    prop->set_Prop_Type(type);
    prop->set_Fld_Name(fld_name);
    Add(prop);
    return prop;
}

void O_Abs_Class::Load_Prop_From_Dict(O_Abs_Property* prop) {
    if (!prop || Is_Empty_Text(prop->Dict_Id())) return;
    const std::string comp_id = Comp_Id();
    // Without a company there is no entry to choose, and the property keeps its type, format and
    // value.
    if (Is_Empty_Text(comp_id)) return;
    prop->Load_From_Dict(Get_Comp_Dict(f_session_id, comp_id, prop->Dict_Id()));
}

// The result is the zero-based position in the list, unrelated to Key_Order; -1 when there is no
// such property.
int O_Abs_Class::Prop_Order(std::string_view prop_id) const {
    const std::string wanted = Upper_Text(prop_id);
    for (int i = 0; i < Props->count(); ++i)
        if (O_Abs_Property* p = Props->Get_Prop(i); p && Upper_Text(p->Name()) == wanted) return i;
    return -1;
}

T_Logic O_Abs_Class::Empty_Prop(std::string_view prop_id) const {
    O_Abs_Property* prop = Get_Prop(prop_id);
    // A property that does not exist counts as empty.
    return prop ? prop->Empty_Data() : Logic_True;
}

O_Abs_Property* O_Abs_Class::Get_Key_Prop(int key_order) const {
    for (int i = 0; i < Props->count(); ++i)
        if (O_Abs_Property* p = Props->Get_Prop(i); p && p->Key_Order == key_order) return p;
    return nullptr;
}

void O_Abs_Class::Prop2Flds(T_Logic including_saved, O_Flds& flds) const {
    flds.clear_data();
    for (int i = 0; i < Props->count(); ++i) {
        O_Abs_Property* prop = Props->Get_Prop(i);
        if (!prop || Is_Empty_Text(prop->Fld_Name())) continue;
        // Logic_True narrows the result to properties marked Saved; any other value takes every
        // property that has a column.
        if (including_saved == Logic_True && prop->Saved != Logic_True) continue;
        flds.Add_Fld(prop->Fld_Name(), &prop->Value());
    }
    // Added even when the object has no record key yet; the text is then empty.
    flds.Add_Text_Fld("S_SERIAL", Record_Key);
}

void O_Abs_Class::Copy_Flds2Class(const O_Flds& flds) {
    // Without this column the former Record_Key stays.
    if (const O_Fld* serial = flds.Fld_Is_Exist("S_SERIAL")) Record_Key = serial->AsText();
    // Keeps a copy of the whole record, including columns no property stands for, which
    // Current_Fld_Value can then answer.
    Current_Flds->clear_data();
    for (int i = 0; i < flds.count(); ++i) {
        const O_Fld* fld = flds.Get(i);
        auto copy = O_Fld::Create(fld->Fld_Name(), fld->Data_Type());
        copy->Assign(fld);
        Current_Flds->Add_Force(std::move(copy));
    }
    if (const O_Fld* owner = flds.Fld_Is_Exist("REC_OWNER")) Rec_Owner = owner->AsText();
    for (int i = 0; i < Props->count(); ++i) {
        O_Abs_Property* prop = Props->Get_Prop(i);
        if (!prop || Is_Empty_Text(prop->Fld_Name())) continue;
        const O_Fld* fld = flds.Fld_Is_Exist(prop->Fld_Name());
        // A property whose column is not in the record keeps its value, so a partial record
        // updates only what it holds.
        if (!fld) continue;
        // The value converted to the property's own type; the change handler stays.
        prop->Value().Assign_Value(&fld->Buffer());
    }
}

void O_Abs_Class::copy_Class2Flds(T_Logic including_saved, O_Flds& flds) const {
    Prop2Flds(including_saved, flds);
    for (int i = 0; i < Objects->count(); ++i) {
        const O_Abs_Class* sub = Get_Object(i);
        // Objects of another structure are left out together with everything below them.
        if (!sub || sub->Class_Struct != COMPOUND_STRUCT) continue;
        O_Flds sub_flds;
        sub->copy_Class2Flds(including_saved, sub_flds);
        for (int k = 0; k < sub_flds.count(); ++k) {
            const O_Fld* fld = sub_flds.Get(k);
            // The object's own columns win over those of its parts. Since Prop2Flds always adds
            // S_SERIAL, the serial of a part never replaces it.
            if (!flds.Fld_Is_Exist(fld->Fld_Name())) flds.Add_Fld(fld->Fld_Name(), &fld->Buffer());
        }
    }
}

// Null when the record last copied in has no such column. The value belongs to Current_Flds, so
// the pointer should not be held across the next Copy_Flds2Class.
const O_Value* O_Abs_Class::Current_Fld_Value(std::string_view fld_name) const {
    const O_Fld* fld = Current_Flds ? Current_Flds->Fld_Is_Exist(fld_name) : nullptr;
    return fld ? &fld->Buffer() : nullptr;
}

O_Abs_Class* O_Abs_Class::Get_Object(int index) const {
    if (index < 0 || index >= Objects->count()) return nullptr;
    // Null also for a listed object that is not a business object, so callers check the result
    // even for a valid index.
    return dynamic_cast<O_Abs_Class*>(Objects->get_obj(index));
}

O_Abs_Class* O_Abs_Class::Get(std::string_view object_id) const {
    // The name must match exactly, including case, unlike the lookup of properties.
    for (int i = 0; i < Objects->count(); ++i)
        if (O_Abs_Class* sub = Get_Object(i); sub && sub->Name() == object_id) return sub;
    return nullptr;
}

O_Dict* O_Abs_Class::get_dict(std::string_view dict_id) const {
    return Get_Dict_By_Id(f_session_id, dict_id);
}

O_Table_Info* O_Abs_Class::Table_Info() const {
    return F_table_Info ? F_table_Info
                        : Find_Table(f_session_id, table_Info_name, Get_Class_Dict_Id());
}

void O_Abs_Class::set_Table_Info(O_Table_Info* table) {
    F_table_Info = table;
    if (table) table_Info_name = table->Name();
}

std::string O_Abs_Class::Serial_Module_Id() const {
    // Falls back in steps: the serial module, then the owner module, then the module of the table.
    return Is_Empty_Text(F_Serial_Module_Id) ? Owner_Module_Id() : F_Serial_Module_Id;
}

std::string O_Abs_Class::Module_Id() const {
    const O_Table_Info* table = Table_Info();
    // Here the table comes first and the owner module only stands in for it, the reverse of
    // Owner_Module_Id.
    return table ? table->Module_Id() : Owner_Module_Id();
}

std::string O_Abs_Class::Comp_Id() const {
    // A table of the system database holds the session company's records too: its object takes
    // the session company's dictionary entries, as its form does, not those of company "000".
    const O_Table_Info* table = Table_Info();
    // An object without a table also takes the session's company.
    if (table != nullptr && table->DB_Type() == DATA_DB_TYPE)
        return Get_Table_Comp_Id(f_session_id, table);
    return Get_Session_Comp_Id(f_session_id);
}

void O_Abs_Class::Load_Dict_From_Main_Prop(std::string_view main_dict_id, O_Abs_Property* key_prop,
                                           std::string_view dict_post_fix) {
    if (!key_prop) return;
    std::string candidate = Sub_Dict_Id(main_dict_id, dict_post_fix, "0");
    // The id built with "1" is taken without a check of its own, so it is assigned even when
    // neither entry exists.
    if (!get_dict(candidate)) candidate = Sub_Dict_Id(main_dict_id, dict_post_fix, "1");
    // With the same entry already attached nothing is reloaded and the value stays.
    if (candidate == key_prop->Dict_Id()) return;
    // Saved because loading the entry resets the property to its initial value; a blank text is
    // not put back, so that initial value then stands.
    const std::string text = key_prop->AsText();
    key_prop->set_Dict_Id(candidate);
    Load_Prop_From_Dict(key_prop);
    if (!Is_Empty_Text(text)) key_prop->set_AsText(text);
}

}  // namespace qzv
