// Tests of the display defaults: font texts, text attributes, loading and writing field lists,
// copying and the per-session lookup.
#include "data/display_defaults.h"

#include <gtest/gtest.h>

namespace qzv {
namespace {

TEST(Display_Defaults, FontTexts) {
    EXPECT_EQ(Default_Font_Text(), "MS Sans Serif,0,8,0000");
    // A blank name gives the complete default text; the other arguments are then not used.
    EXPECT_EQ(Font_Text("  ", clNone, 0, 0), Default_Font_Text());
    // The four digits stand for bold, italic, underline and strikeout in this order, so bold with
    // underline gives 1010.
    EXPECT_EQ(Font_Text("Tahoma", 255, 12, fsBold | fsUnderline), "Tahoma,255,12,1010");
    EXPECT_EQ(Font_Text("Arial", 128, 9, fsItalic | fsStrikeOut), "Arial,128,9,0101");
}

TEST(Display_Defaults, AttributeTextRoundTrip) {
    O_Text_Attributes a;
    // The third part holds one digit per setting: in "120" the 1 is edUp, the 2 eoExtrude and the
    // 0 goNone. Everything after it, with its own commas, is the font text.
    a.Load_From_Text("16777215,255,120,MS Sans Serif,0,8,1000");
    EXPECT_EQ(a.F_ShadowColor, 16777215);
    EXPECT_EQ(a.F_GraduationFrom, 255);
    EXPECT_EQ(a.F_ShadowDirection, edUp);
    EXPECT_EQ(a.F_ShadowStyle, eoExtrude);
    EXPECT_EQ(a.F_GraduationFace, goNone);
    EXPECT_EQ(a.F_Font_astext, "MS Sans Serif,0,8,1000");
    EXPECT_EQ(a.Convert2Text(), "16777215,255,120,MS Sans Serif,0,8,1000");

    // Empty parts keep what is there; a short digit group sets only what it holds.
    O_Text_Attributes b;
    // Set to a value other than the one expected from a full digit group, to show that the single
    // digit "3" changes the direction and leaves the style alone.
    b.F_ShadowStyle = eoGraduated;
    b.Load_From_Text(",,3,Arial,0,9,0000");
    EXPECT_EQ(b.F_ShadowColor, 16777215);
    EXPECT_EQ(b.F_GraduationFrom, 255);
    EXPECT_EQ(b.F_ShadowDirection, edRight);
    EXPECT_EQ(b.F_ShadowStyle, eoGraduated);
    EXPECT_EQ(b.F_Font_astext, "Arial,0,9,0000");
}

TEST(Display_Defaults, BuiltInValues) {
    O_Defaults d("S1");
    EXPECT_EQ(d.Caption_Font_astext(), "MS Sans Serif,0,8,1000");
    EXPECT_EQ(d.Title_Font_astext(), "MS Sans Serif,128,10,1000");
    EXPECT_EQ(d.F_Report_Group_Header_Font_astext, "MS Sans Serif,0,8,1100");
    EXPECT_EQ(d.F_Edit_Font_astext, Default_Font_Text());
    EXPECT_EQ(d.F_Disable_Edit_Color, clBtnFace);
    // The colour is negative, so a rule that ignores values of 0 or below, as for EDIT_COLOR,
    // could not be applied to DS_COLOR without losing it.
    EXPECT_LT(d.F_Disable_Edit_Color, 0);
    EXPECT_EQ(d.Shadow_Depth(), 0u);
    // Title and caption fonts are separate values: setting one must leave the other as it was.
    d.set_Title_Font_astext("Arial,255,14,0010");
    EXPECT_EQ(d.Title_Font_astext(), "Arial,255,14,0010");
    EXPECT_EQ(d.Caption_Font_astext(), "MS Sans Serif,0,8,1000");
}

TEST(Display_Defaults, LoadingRules) {
    O_Defaults d("S1");
    O_Flds flds;
    flds.Add_Text_Fld("EDIT_3D", "1");
    // With EDIT_3D also on, the shading stays '0' and the depth 0. The next test loads EDIT_SHADE
    // without EDIT_3D and gets a depth of 3.
    flds.Add_Text_Fld("EDIT_SHADE", "1");
    flds.Add_Num_Fld("EDIT_COLOR", 0);  // 0 or below is ignored
    flds.Add_Num_Fld("DS_COLOR", -2147483633);
    flds.Add_Text_Fld("G_USER", "0");  // grid fields ignored
    flds.Add_Text_Fld("G_HDRFNT", "Arial,0,9,0000");
    flds.Add_Num_Fld("G_CCLR", 255);
    flds.Add_Text_Fld("R_User", "1");
    flds.Add_Text_Fld("R_CAPFNT", "Tahoma,0,9,0000");
    // R_User switches the report fonts on, but a blank font text still keeps the built-in one.
    flds.Add_Text_Fld("R_COLFNT", "  ");
    d.Load_From_Flds(flds);
    EXPECT_EQ(d.is_loaded(), '1');
    EXPECT_EQ(d.F_Edit_Ctrl3D, '1');
    EXPECT_EQ(d.Edit_Ctrl_Shaded(), '0');
    EXPECT_EQ(d.Shadow_Depth(), 0u);
    EXPECT_EQ(d.F_Edit_Color, 16777215);
    EXPECT_EQ(d.F_Disable_Edit_Color, clBtnFace);
    EXPECT_EQ(d.F_Grid_User_Defined, '0');
    EXPECT_EQ(d.F_Grid_Header_Font_astext, "MS Sans Serif,0,8,1000");
    EXPECT_EQ(d.F_Grid_Cell_Color, 16777215);
    EXPECT_EQ(d.Report_Fonts_User_Defined(), '1');
    EXPECT_EQ(d.F_Report_Caption_Item_Font_astext, "Tahoma,0,9,0000");
    EXPECT_EQ(d.F_Report_Column_Data_Font_astext, "MS Sans Serif,0,8,0000");
}

// Takes values from a field list into an object, out to a second list, and from there into another
// object, then checks what Assign copies.
TEST(Display_Defaults, FieldsRoundTripAndAssign) {
    O_Defaults a("S1");
    O_Flds in;
    // Grid values are taken over only with this flag at "1"; without it the colour in the next
    // line would be ignored.
    in.Add_Text_Fld("G_USER", "1");
    in.Add_Num_Fld("G_SCCLR", 4210752);
    in.Add_Text_Fld("EDIT_FONT", "Arial,0,10,0000");
    in.Add_Text_Fld("EDIT_SHADE", "1");
    a.Load_From_Flds(in);
    EXPECT_EQ(a.Shadow_Depth(), 3u);

    O_Flds out;
    out.Add_Text_Fld("EDIT_FONT", "kept");  // the Add operations keep a present field
    a.Convert2Flds(out);
    EXPECT_EQ(out.get_text("EDIT_FONT"), "kept");
    // Index 0 is the EDIT_FONT field put in beforehand, so the first field that Convert2Flds adds
    // stands at 1.
    EXPECT_EQ(out.Get(1)->Fld_Name(), "CAP_ATTR");
    EXPECT_EQ(out.get_num("DS_COLOR"), static_cast<long double>(clBtnFace));
    // The report fonts of a are not user-defined, so the field is written empty rather than with
    // the built-in font.
    EXPECT_EQ(out.get_text("R_CAPFNT"), "");
    EXPECT_EQ(out.get_num("G_SCCLR"), 4210752);
    EXPECT_EQ(out.get_text("G_HDRFNT"), "MS Sans Serif,0,8,1000");

    // Reading the written list back in another object gives the same values.
    O_Defaults b("S2");
    b.Load_From_Flds(out);
    EXPECT_EQ(b.F_Grid_Second_Color, 4210752);
    EXPECT_EQ(b.F_Disable_Edit_Color, clBtnFace);
    EXPECT_EQ(b.Caption_Font_astext(), a.Caption_Font_astext());

    // Assign from a never-loaded object changes nothing; from a loaded one copies.
    O_Defaults fresh("S3"), target("S4");
    // Setting a member directly does not mark the object as loaded; only Load_From_Flds did so
    // above. Assign therefore leaves target, including its own loaded flag, untouched.
    fresh.F_Edit_Color = 1;
    target.Assign(fresh);
    EXPECT_EQ(target.F_Edit_Color, 16777215);
    EXPECT_EQ(target.is_loaded(), '0');
    target.Assign(a);
    EXPECT_EQ(target.F_Edit_Font_astext, "Arial,0,10,0000");
    EXPECT_EQ(target.F_Grid_Second_Color, 4210752);
    EXPECT_EQ(target.F_Grid_User_Defined, '1');
    EXPECT_EQ(target.Report_Fonts_User_Defined(), '0');
}

TEST(Display_Defaults, OneObjectPerSessionInSingleSessionMode) {
    // The list is shared by the process and the main object may already exist, depending on which
    // tests ran before, so the count may grow by one or not at all.
    int before = Defaults_List().count();
    O_Defaults& main = Get_Defaults();
    EXPECT_EQ(&Get_Session_Defaults("A"), &main);
    EXPECT_EQ(&Get_Session_Defaults("B"), &main);
    EXPECT_LE(Defaults_List().count(), before + 1);
    {
        // An object enters the list when constructed and leaves it when destroyed; otherwise the
        // list would keep a pointer to a local variable that is gone.
        O_Defaults temporary("T");
        EXPECT_GE(Defaults_List().indexof(&temporary), 0);
    }
    EXPECT_LE(Defaults_List().count(), before + 1);
}

}  // namespace
}  // namespace qzv
