// Tests of the framework's panels: their creation values, the border edge and frame read back
// by pixels, and the caption panel's label with and without caption texts.
#include "ui/controls/panels.h"

#include <gtest/gtest.h>

#include "core/system_params.h"
#include "data/captions.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

using Panels = test::Control_Fixture<>;

// Checks the panels mainly by what they show: one test paints a plain panel to a bitmap and reads
// single pixels, the other follows the caption panel's text into its label. Expected system
// colours go through this conversion, since a pixel read from a bitmap is a plain RGB value. The
// caption test also changes a process-wide setting, which it saves first and puts back at its end.
plat::Color rgb(plat::Color c) { return plat::Color_To_Rgb(c); }

TEST_F(Panels, NewPanelAndItsBorderEdgeAndFrame) {
    auto* p = plat::Make<O_Panel>(form.get());
    p->set_Parent(form.get());
    EXPECT_EQ(p->Width(), 185);
    EXPECT_EQ(p->Height(), 41);
    EXPECT_EQ(p->BevelOuter(), plat::Bevel::raised);
    EXPECT_EQ(p->BevelWidth(), 1);
    EXPECT_TRUE(p->Transparent());
    EXPECT_EQ(p->Ctrl_Type(), IS_PANEL);

    // Transparency and the outer bevel are switched off so that the outermost rows show only the
    // border edge. They are read at x = 90, away from the sides: rows 0 and 1, then 39 and 40 of
    // the height 41.
    p->set_Transparent(false);
    p->set_BevelOuter(plat::Bevel::none);
    p->set_Color(plat::color::white);
    p->set_BorderEdge(true);
    plat::Bitmap b;
    p->Paint_To_Bitmap(b);
    const int bottom = p->Height() - 1;
    EXPECT_EQ(b.Canvas_().Pixel(90, 0), rgb(plat::color::light_3d));
    EXPECT_EQ(b.Canvas_().Pixel(90, 1), rgb(plat::color::btn_highlight));
    EXPECT_EQ(b.Canvas_().Pixel(90, bottom - 1), rgb(plat::color::btn_shadow));
    EXPECT_EQ(b.Canvas_().Pixel(90, bottom), rgb(plat::color::btn_highlight));

    p->set_BorderEdge(false);
    p->set_BevelInner(plat::Bevel::lowered);
    p->set_Frame(true);
    p->Paint_To_Bitmap(b);
    EXPECT_EQ(b.Canvas_().Pixel(0, 20), rgb(plat::color::btn_shadow));  // the lowered bevel
    EXPECT_EQ(b.Canvas_().Pixel(184, 20), rgb(plat::color::btn_highlight));
}

TEST_F(Panels, CaptionPanelShowsItsCaptionInTheLabel) {
    ASSERT_EQ(Add_Caption("T29_PANEL", "عنوان اللوحة", ""), 0);
    const T_Logic kept = Main_Sys_Params().Use_Caption_Text();
    auto* p = plat::Make<O_caption_Panel>(form.get());
    p->set_Parent(form.get());
    p->Caption().Assign("لوحة", "Panel");
    EXPECT_EQ(p->caption_label()->Caption(), "Panel");
    EXPECT_EQ(p->caption_label()->Align_(), plat::Align::top);
    EXPECT_EQ(p->caption_label()->Alignment(), plat::Text_Align::center);

    p->set_Caption_Id("T29_PANEL");
    Main_Sys_Params().set_Use_Caption_Text(Logic_False);
    p->Set_Caption_Text();  // switched off: not even the label changes
    EXPECT_EQ(p->Caption().AText(), "لوحة");

    Main_Sys_Params().set_Use_Caption_Text(Logic_True);
    // The switch must be on before this call, because the language change is what fetches the text
    // from the caption table.
    p->set_Language(ARABIC);
    EXPECT_EQ(p->Caption().AText(), "عنوان اللوحة");
    EXPECT_EQ(p->Caption().LText(), "Panel");  // the table has no Latin text: kept
    EXPECT_EQ(p->caption_label()->Caption(), "عنوان اللوحة");
    Main_Sys_Params().set_Use_Caption_Text(kept);
}

}  // namespace
}  // namespace qzv
