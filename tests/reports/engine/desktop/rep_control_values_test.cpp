// What a report's value items read of the query form's controls: the chosen entry of a combo
// box or list box in the language, a check box as Yes/No or نعم/لا, and the control's caption.
#include "reports/engine/desktop/rep_control_values.h"

#include <gtest/gtest.h>

#include <string>

#include "reports/engine/report_surface.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

using Rep_Control_Values = test::Control_Fixture<>;

std::string shown(const O_CustomControl& control, T_Language language) {
    T_Rep_Control_Text text;
    Rep_Control_Text(control, language, text);
    return text.Has_Value ? text.Value : "<none>";
}

TEST_F(Rep_Control_Values, ChosenEntriesAndCheckBoxesReadInTheLanguage) {
    auto* combo = add<O_ComboBox>();
    combo->Caption().Assign("فرع", "Branch");
    combo->Add_item_row("S", "جنوب", "South");
    combo->Add_item_row("N", "شمال", "North");
    auto* list = add<O_ListBox>();
    list->Add_Item("أ", "Alpha", "A", "A");
    list->Add_Item("ب", "Beta", "B", "B");
    list->set_Selected_Item(-1);
    auto* box = add<O_CHECKBOX>();

    combo->set_Selected_Item(-1);
    EXPECT_EQ(shown(*combo, LATIN), "<none>");  // nothing chosen: the item keeps its caption
    combo->set_Selected_Item(1);
    box->set_Checked(true);
    const struct Case {
        const char* what;
        const O_CustomControl* control;
        T_Language language;
        std::string value;
    } cases[] = {
        {"combo", combo, LATIN, "North"},
        {"combo", combo, ARABIC, "شمال"},
        {"list, none chosen: the first", list, LATIN, "Alpha"},
        {"check box", box, LATIN, "Yes"},
        {"check box", box, ARABIC, "نعم"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(*c.control, c.language), c.value) << c.what;
    box->set_Checked(false);
    EXPECT_EQ(shown(*box, LATIN), "No");
    EXPECT_EQ(shown(*box, ARABIC), "لا");
    list->set_Selected_Item(1);
    EXPECT_EQ(shown(*list, ARABIC), "ب");

    T_Rep_Control_Text text;
    Rep_Control_Text(*combo, LATIN, text);
    EXPECT_EQ(text.Caption.LText(), "Branch");
}

}  // namespace
}  // namespace qzv
