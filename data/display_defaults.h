// Display defaults: the fonts and colours of captions, titles, edits, grids and reports held in
// one defaults object per session, with the font texts they are kept in ("name,colour,size,BIUS")
// and their field-list form for the company and configuration rows.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/object_lists.h"

namespace qzv {

// The system colour of button faces (Windows system colour 15), a negative integer.
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);

// name + "," + colour + "," + size + "," + the bold, italic, underline and strike-out characters.
// A blank name becomes "MS Sans Serif", the colours 0 and clNone are written as 0, size 0 as 8.
std::string Font_Text(std::string_view name, TColor color, int size, TFontStyles styles);
// "MS Sans Serif,0,8,0000".
std::string Default_Font_Text();
// Reads a font text into the four font properties. A blank text, or a blank or missing part,
// leaves that property as it was; a face name that differs only in letter case is kept; a
// non-blank style part clears every style first.
void Assign_Font_Text(std::string_view text, std::string& name, TColor& color, int& size,
                      TFontStyles& styles);

// Shadow and graduation of a caption or title font.
class O_Text_Attributes : public Object {
public:
    O_Text_Attributes();
    virtual void Assign(const O_Text_Attributes& other);

    // shadow colour, graduation colour, three digits (direction, style, face), the font text.
    std::string Convert2Text() const;
    void Load_From_Text(std::string_view text);

    TColor F_ShadowColor = 16777215;
    unsigned char F_ShadowDistance = 2;
    TShadowDirection F_ShadowDirection = edNone;
    TShadowStyle F_ShadowStyle = eoNormal;
    TGraduationFace F_GraduationFace = goNone;
    TColor F_GraduationFrom = 255;
    std::string F_Font_astext;
};

class O_Defaults : public Object {
public:
    // The built-in values under the session id (the current session's when empty); the object
    // enters the process-wide defaults list and leaves it when destroyed.
    explicit O_Defaults(std::string_view session_id = {});
    ~O_Defaults() override;
    O_Defaults(const O_Defaults&) = delete;
    O_Defaults& operator=(const O_Defaults&) = delete;

    // Copies what the other defines, only when the other was loaded.
    virtual void Assign(const O_Defaults& other);
    virtual void Load_From_Flds(const O_Flds& flds);
    virtual void Convert2Flds(O_Flds& flds) const;

    void Init_Defaults();
    void Default_Text();
    void Default_Report();
    void Default_Grid();
    void Copy_From_Defaults(const O_Defaults& other) { Assign(other); }

    const std::string& session_id() const { return f_session_id; }
    T_Logic is_loaded() const { return f_is_loaded; }
    // Marks the values as not loaded, so that they override nothing (a signed-out user's).
    void Forget() { f_is_loaded = Logic_False; }
    T_Logic Edit_Ctrl_Shaded() const { return F_Edit_Ctrl_Shaded; }
    // '0' whenever the edits are drawn 3D.
    void set_Edit_Ctrl_Shaded(T_Logic value);
    T_Logic Report_Fonts_User_Defined() const { return F_Report_Fonts_User_Defined; }
    void set_Report_Fonts_User_Defined(T_Logic value) { F_Report_Fonts_User_Defined = value; }
    const std::string& Caption_Font_astext() const { return F_Caption_Attributes.F_Font_astext; }
    void set_Caption_Font_astext(std::string_view text) {
        F_Caption_Attributes.F_Font_astext = text;
    }
    std::string Title_Font_astext() const { return F_Title_Attributes.F_Font_astext; }
    void set_Title_Font_astext(std::string_view text) { F_Title_Attributes.F_Font_astext = text; }
    // The shadow depth while the edits are shaded, else 0.
    unsigned Shadow_Depth() const { return F_Edit_Ctrl_Shaded == Logic_True ? F_Shadow_Depth : 0; }

    T_Logic F_Is_Caption_Near_Control = Logic_True;
    T_Logic F_Edit_Ctrl3D = Logic_False;
    unsigned F_Shadow_Depth = 3;
    TColor F_Edit_Color = 16777215;
    TColor F_Disable_Edit_Color = clBtnFace;
    std::string F_Edit_Font_astext;
    O_Text_Attributes F_Caption_Attributes;
    O_Text_Attributes F_Title_Attributes;
    std::string F_Report_Caption_Item_Font_astext;
    std::string F_Report_Table_Header_Font_astext;
    std::string F_Report_Group_Header_Font_astext;
    std::string F_Report_Column_Data_Font_astext;
    std::string F_Report_Footer_Item_Font_astext;
    T_Logic F_Report_Hor_Lines = 0;
    T_Logic F_Report_Ver_Lines = 0;
    int F_Report_Col_Header_Height = 0;
    int F_Report_Row_Height = 0;
    int F_Report_Left_Margin = 0;
    int F_Report_Right_Margin = 0;
    int F_Report_Top_Margin = 0;
    int F_Report_Bottom_Margin = 0;
    T_Logic F_Grid_User_Defined = Logic_False;
    std::string F_Grid_Header_Font_astext;
    std::string F_Grid_Footer_Font_astext;
    TColor F_Grid_Cell_Color = 16777215;
    TColor F_Grid_Second_Color = 13369084;
    TColor F_Grid_Inactive_Color = clBtnFace;
    TColor F_Grid_Hilight_Color = 65535;
    TColor F_Grid_Mark_Hilight_Color = 255;
    TColor F_Grid_Mark_Color = 32768;

private:
    std::string f_session_id;
    T_Logic f_is_loaded = Logic_False;
    T_Logic F_Edit_Ctrl_Shaded = Logic_False;
    T_Logic F_Report_Fonts_User_Defined = Logic_False;
};

// The defaults of the sessions; each enters the list itself, which frees those still in it when
// it ends.
class O_Defaults_list : public O_Owning_List<O_Defaults> {
public:
    O_Defaults* get_item(int i) const { return static_cast<O_Defaults*>(get_obj(i)); }
    // The process-wide default object in single-session mode; else the entry of exactly that
    // session id, made when missing.
    O_Defaults* get_defaults_by_session(std::string_view session_id);
};

O_Defaults_list& Defaults_List();
// The defaults of the main session.
O_Defaults& Get_Defaults();
O_Defaults& Get_Session_Defaults(std::string_view session_id);

}  // namespace qzv
