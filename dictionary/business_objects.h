// The business-object base: an object is a designed data module whose components are its
// properties, each bound to a table column and, through a dictionary id, to a dictionary entry
// that gives it its data type, format and control mode. The object finds its properties at
// creation, gives its key fields and record image, copies a stored row in, and keeps old (swap)
// values. Attribute components describe the object's table and dictionary.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/code_formats.h"
#include "core/descriptors.h"
#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/object_lists.h"
#include "core/typed_values.h"
#include "dictionary/data_modules.h"

namespace qzv {

class O_Dict;
class O_Table_Info;
class O_Abs_Class;

// The data type a property type holds.
T_Data_Type Property_Data_Type(T_Property_Type type);

// Raised when an attribute component is made without a data-module owner.
class Attributes_Owner_Error : public std::logic_error {
public:
    Attributes_Owner_Error() : std::logic_error("Either Parent Is NIL Or Not A TDataModule") {}
};

using T_Init_Value_Event = std::function<void(O_Value& value)>;
using T_Class_Event = std::function<void(O_Abs_Class& object)>;
using T_Saved_Flds_Event = std::function<void(O_Flds& flds)>;

class O_Abs_Property : public Object, public plat::Component {
protected:
    explicit O_Abs_Property(plat::Component* owner);

public:
    // A text value stored as "0" (what a stored logic '0' leaves) starts empty, and so does the
    // initial value copied from it.
    void Loaded() override;
    // The component name is the property's id.
    void set_Name(const std::string& name) override { plat::Component::set_Name(name); }

    // Create, then name, type, column, key order and dictionary id.
    void Create_New(int order, std::string_view dict_id, std::string_view fld_name,
                    T_Property_Type type, std::string_view prop_id);

    T_Property_Type Prop_Type() const { return F_Prop_Type; }
    // Resets the language mode to BILENGUAL and retypes the three values.
    void set_Prop_Type(T_Property_Type type);
    T_Language_Mode Lang_Mode() const { return F_Lang_Mode; }
    // Only a text or memo property keeps another mode than BILENGUAL.
    void set_Lang_Mode(T_Language_Mode mode);
    const std::string& Fld_Name() const { return F_Fld_Name; }
    void set_Fld_Name(std::string_view name);
    const std::string& Dict_Id() const { return F_Dict_Id; }
    void set_Dict_Id(std::string_view id) { F_Dict_Id = std::string(id); }
    T_Data_Type Data_Type() const { return F_Value->Data_Type(); }
    // Retypes Value, Swap_Value and Init_Value.
    virtual void set_Data_Type(T_Data_Type type);
    // The bound entry's format when one is bound, else the own.
    O_Format& Format();
    O_Dict* Dict() const { return F_Dict; }

    O_Value& Value() { return *F_Value; }
    const O_Value& Value() const { return *F_Value; }
    O_Value& Swap_Value() { return *F_Swap_Value; }
    O_Value& Init_Value() { return *F_Init_Value; }

    std::string AsText() const { return F_Value->AsText(); }
    void set_AsText(std::string_view t) { F_Value->set_AsText(t); }
    long double AsNum() const { return F_Value->AsNum(); }
    void set_AsNum(long double n) { F_Value->set_AsNum(n); }
    int AsInt() const { return F_Value->AsInt(); }
    void set_AsInt(int n) { F_Value->set_AsInt(n); }
    T_Logic AsLogic() const { return F_Value->AsLogic(); }
    void set_AsLogic(T_Logic l) { F_Value->set_AsLogic(l); }
    bool Asboolean() const { return F_Value->Asboolean(); }
    void set_Asboolean(bool b) { F_Value->set_Asboolean(b); }
    std::string AsDate() const { return F_Value->AsDate(); }
    void set_AsDate(std::string_view d) { F_Value->set_AsDate(d); }

    // With an entry: its data type, a copy of its format (and the format's length), control
    // mode and class id; then, with or without, Init_Data.
    void Load_From_Dict(O_Dict* dict);
    // The initial value; an empty text one becomes the format's empty code pattern first.
    O_Value& Initial_Value();
    virtual void Init_Data();
    virtual void Init_Data_Value();
    virtual void Assign_Data(O_Abs_Property& p);
    virtual void Swap();
    virtual void Init_Swap_Value();
    T_Logic Data_Changed_From_Swap() const;
    // The property takes the value over as its current value (the change handler moves to it)
    // and frees the one it replaces.
    void Show_Value(std::unique_ptr<O_Value> value);
    // '1' for an empty value text, or a value equal to the initial value.
    T_Logic Empty_Data();

    std::string Prop_Id;
    int Size = 0;
    int Dec = 0;
    T_Logic Saved = Logic_True;
    T_Logic Shown = Logic_False;
    T_Logic Is_Signature = Logic_False;
    std::string Control_Id;
    T_Control_Mode Control_Mode = CONTROL_IS_UNKNOWN;
    int Key_Order = 0;
    std::string Form_Id, Search_Id;
    std::string Master_Class_Id;
    T_Logic Save2Dict_Trans = Logic_False;
    T_Init_Value_Event init_event;
    std::string Class_Id;
    T_Class_Type Class_Type = PROPERTY_CLASS;
    T_Class_Struct Class_Struct = PROPERTY_STRUCT;
    Object* OOwner = nullptr;

protected:
    t_object_event F_OnChange;

private:
    T_Property_Type F_Prop_Type = PROPERTY_ID;
    T_Language_Mode F_Lang_Mode = BILENGUAL;
    std::string F_Fld_Name, F_Dict_Id;
    O_Dict* F_Dict = nullptr;  // not owned
    std::unique_ptr<O_Format> F_Format = std::make_unique<O_Format>();
    std::unique_ptr<O_Value> F_Value = std::make_unique<O_Value>(IS_TEXT);
    std::unique_ptr<O_Value> F_Swap_Value = std::make_unique<O_Value>(IS_TEXT);
    std::unique_ptr<O_Value> F_Init_Value = std::make_unique<O_Value>(IS_TEXT);
};

class O_Property : public O_Abs_Property {
protected:
    explicit O_Property(plat::Component* owner) : O_Abs_Property(owner) {}

public:
    const t_object_event& OnChange() const { return F_OnChange; }
    // Stores the handler and makes it the value's change handler.
    void set_OnChange(t_object_event handler);
};

// The properties of an object in the order added; holds references.
class O_Prop_List : public O_List {
public:
    // Appends unless a property of the same name is listed.
    void Add(O_Abs_Property* prop);
    O_Abs_Property* Get(std::string_view prop_id) const;
    O_Abs_Property* Get_By_Fld_Name(std::string_view name) const;
    O_Abs_Property* Get_By_Control(std::string_view ctrl_id) const;
    O_Abs_Property* Get_Prop(int index) const {
        return dynamic_cast<O_Abs_Property*>(get_obj(index));
    }
    void Set_Prop(int index, O_Abs_Property* prop) { set_obj(index, prop); }
};

// Attribute components: their owner must be a data module (Create raises otherwise).
class O_Custom_Attributes : public Object, public plat::Component {
protected:
    explicit O_Custom_Attributes(plat::Component* owner) : plat::Component(owner) {}

public:
    void Create() override;
    T_Class_Type Class_Type = OBJECT_CLASS;
    Object* OOwner = nullptr;
};

class O_Abs_Class_Attributes : public O_Custom_Attributes {
protected:
    explicit O_Abs_Class_Attributes(plat::Component* owner) : O_Custom_Attributes(owner) {}

public:
    // The owner's session when it is a business object, else the main session.
    std::string session_id() const;
    // As O_Abs_Class::Table_Info, with the attributes' own dictionary id and table name.
    O_Table_Info* Table_Info() const;
    void set_Table_Info(O_Table_Info* table);

    std::string Dict_Id;
    std::string Table_Info_name;

private:
    O_Table_Info* F_Table_Info = nullptr;  // not owned
};

class O_Abs_Class : public O_Data_Module {
protected:
    // The session the object works in (the main session when none is given).
    explicit O_Abs_Class(plat::Component* owner, std::string_view session_id = {});

public:
    ~O_Abs_Class() override;
    // Before_Create_Class, the designed components (each Loaded), After_Create_Class.
    void Create() override;

    virtual std::string Owner_Module_Id() const;
    virtual void Do_Saved_Flds_Event(O_Flds& flds);
    virtual const std::string& session_id() const { return f_session_id; }
    // On a change of id, stores it and calls after_assign_session.
    virtual void set_session_id(std::string_view id);
    virtual std::string Get_Class_Dict_Id() const { return Dict_Id; }
    virtual void Load_Props();
    virtual void Before_Create_Class();
    virtual void After_Create_Class();
    virtual std::unique_ptr<O_Flds> Key_Flds();
    virtual void Init_Data();
    virtual void Init_Rec_Info();
    virtual void Swap_Data();
    virtual void Init_Swap_Data();
    virtual T_Logic Swap_Data_Changed();

    // ---- Properties
    void Add(O_Abs_Property* prop);
    // The property of the name, else a new O_Property of the object, named, typed and bound.
    O_Abs_Property* Add_prop(std::string_view name, T_Property_Type type,
                             std::string_view fld_name);
    void Load_Prop_From_Dict(O_Abs_Property* prop);
    O_Abs_Property* Get_Prop(std::string_view prop_id) const { return Props->Get(prop_id); }
    int Prop_Count() const { return Props->count(); }
    int Prop_Order(std::string_view prop_id) const;
    T_Logic Empty_Prop(std::string_view prop_id) const;
    O_Abs_Property* Get_Key_Prop(int key_order) const;

    // ---- Record image
    void Prop2Flds(T_Logic including_saved, O_Flds& flds) const;
    void class2Flds(T_Logic including_saved, O_Flds& flds) const {
        Prop2Flds(including_saved, flds);
    }
    void Copy_Flds2Class(const O_Flds& flds);
    void copy_Class2Flds(T_Logic including_saved, O_Flds& flds) const;
    const O_Value* Current_Fld_Value(std::string_view fld_name) const;

    // ---- Sub-objects
    O_Abs_Class* Get_Object(int index) const;
    O_Abs_Class* Get(std::string_view object_id) const;
    int Object_Count() const { return Objects->count(); }

    // ---- Table, module, company
    O_Dict* get_dict(std::string_view dict_id) const;
    // The set table, else the registered table of the name, else the class dictionary's table;
    // what it finds is not stored.
    O_Table_Info* Table_Info() const;
    void set_Table_Info(O_Table_Info* table);
    std::string Serial_Module_Id() const;
    std::string Module_Id() const;
    std::string Comp_Id() const;

    void Load_Dict_From_Main_Prop(std::string_view main_dict_id, O_Abs_Property* key_prop,
                                  std::string_view dict_post_fix);
    virtual void Load_Dict_For_Main_Prop(O_Abs_Property*) {}

    void Set_rec_is_closed() { Rec_Owner = "C"; }
    void Set_Owner_IS_Other() { Rec_Owner = "O"; }
    void Set_Owner_IS_System() { Rec_Owner = "S"; }
    void clear_Owner() { Rec_Owner.clear(); }

    T_Class_Type Class_Type = MASTER_CLASS;
    T_Class_Struct Class_Struct = COMPOUND_STRUCT;
    std::unique_ptr<O_Prop_List> Props;
    std::unique_ptr<O_List> Objects;
    T_Language Language = ARABIC;
    std::string Dict_Id;
    std::string table_Info_name;
    std::string Record_Key;
    std::string Form_Id, Search_Id;
    T_Logic Connect2Form = Logic_False;
    std::string Rec_Owner;
    std::unique_ptr<O_Flds> Current_Flds;
    T_Logic Use_Distr = Logic_False;
    std::unique_ptr<O_Flds> Saved_Flds;
    std::string F_Owner_Module_Id, F_Serial_Module_Id;
    T_Class_Event after_assign_session;
    T_Saved_Flds_Event Saved_Flds_Event;

private:
    std::string f_session_id;
    O_Table_Info* F_table_Info = nullptr;  // not owned
};

// Makes a business object of the class in the session; the object keeps that session.
template <class T>
T* create_session_class(plat::Component* owner, std::string_view session_id) {
    return plat::Make<T>(owner, session_id);
}

}  // namespace qzv
