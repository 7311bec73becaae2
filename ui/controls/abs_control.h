// The root of the system's own controls, on the layer's panel: the control's id and kind, its
// language with the writing direction (mirroring its position when the direction changes), its
// scaling, and the session and module it works for, taken from the forms around it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "data/captions.h"
#include "platform/gui/panel.h"

namespace qzv {

class o_form_data;

class O_abs_Control : public plat::Panel {
protected:
    // Built by plat::Make, which then runs Create.
    explicit O_abs_Control(plat::Component* owner);

public:
    ~O_abs_Control() override;

    // The creation defaults of each level, the root's first.
    void Create() override;

    // ---- Virtual operations of this level, in slot order.
    virtual void set_Transparent(bool on);
    // Sets the control kind: IS_EDIT here; every concrete control sets its own.
    virtual void Init_Control_Type();
    // Moves the control to the other side of its parent when the direction differs from the
    // control's: left := parent's client width - left - width. Nothing while the control reads
    // its stored state or without a parent.
    virtual void Mirror_Position(int direction);
    // Takes the direction of the current language; a real change of language in a bilingual
    // language object mirrors the control and turns its reading direction.
    virtual void set_Language(T_Language language);
    // Stored upper-cased; repaints.
    virtual void set_ID(std::string_view id);
    // Left, top, width and height multiplied by the ratio, rounded.
    virtual void ScaleToRatio(double ratio);
    // The module of the form that holds the control; blank without one.
    virtual std::string Module_Id() const;
    // The session given from outside when not blank, else the owning root form's.
    virtual std::string session_id() const;

    // ---- Overrides of the layer.
    // The component name is stored upper-cased.
    void set_Name(const std::string& name) override;
    // The inherited click, then the click of the owning root form.
    void Click() override;
    // Nothing for m = d; else the panel's scaling with an own font's height scaled once by
    // m / d (rounded), and when that left the width as it was, the bounds scaled by m / d.
    void ChangeScale(int m, int d) override;

    // ---- Properties.
    const std::string& ID() const { return F_ID; }
    T_Control_Type Ctrl_Type() const { return F_Control_Type; }
    // The language object's language; LATIN without a language object.
    T_Language Language() const;
    O_Language* Lang() const { return F_Lang.get(); }
    int Direction() const { return F_Direction; }
    int Old_Direction() const { return F_Old_Direction; }
    Object* buffer_obj() const { return f_buffer_obj; }
    void set_buffer_obj(Object* object) { f_buffer_obj = object; }
    const std::string& session_id_external() const { return f_session_id_external; }
    void set_session_id_external(std::string_view id) { f_session_id_external = id; }
    // The form data of the owning root form; none without one.
    o_form_data* form_data() const;

    // ---- Non-virtual operations.
    // '1' when the current language writes right to left.
    T_Logic right2left() const;
    // '1' when the direction differs from the previous one.
    T_Logic Direction_Changed() const;
    // The upper-cased component name, or the id when the name is blank.
    std::string Ctrl_Name() const;
    // The owner module id of the owning root form; blank without one.
    std::string Owner_Module_Id() const;

protected:
    // The parts of a language change that every level shares: whether the language really
    // changes, taking it (previous direction, language, mirroring) and turning the reading
    // direction after it.
    bool Language_Will_Change(T_Language language) const;
    void Take_Language(T_Language language);
    void Turn_Reading_Direction();

    std::string F_ID;
    T_Control_Type F_Control_Type = IS_NONE;
    bool F_Transparent = false;
    std::unique_ptr<O_Language> F_Lang;
    int F_Direction = 1;
    int F_Old_Direction = 1;
    std::string F_DictID;
    std::string f_session_id_external;
    Object* f_buffer_obj = nullptr;  // not owned
};

// Whether the kind is one of the grid column kinds (IS_COLUMN to IS_MAX_COLUMN).
bool Is_Column_Kind(T_Control_Type type);
// Whether the kind is one of the grids (IS_Custom_GRID to IS_QUERY_GRID).
bool Is_Grid_Kind(T_Control_Type type);
// Whether the control is one of the system's controls of a grid kind.
bool Is_Grid_Control(const plat::Control* control);
// A number rounded to the nearest integer, halves to the even one.
int Round_Half_Even(double value);

}  // namespace qzv
