// Tests of the form-properties components: their fixed height, upper-cased ids, the table
// reference and its name, the construction values of each kind, the owner form's caption in the
// component's language, the language given to what the owner holds, and the root form they are
// placed on.
#include "ui/forms/form_properties.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/descriptors.h"
#include "data/table_registry.h"
#include "reports/engine/report.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/page_control.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/process_form.h"

namespace qzv {
namespace {

using Form_Properties = test::Control_Fixture<o_preForm>;

TEST_F(Form_Properties, IdsAreUpperCasedAndTheHeightStays32) {
    // A height of 80 is asked for, yet the component keeps its own 32.
    auto* prop = add<O_DEFrmProp>(0, 0, 200, 80);
    EXPECT_EQ(prop->Height(), 32);
    EXPECT_FALSE(prop->Visible());
    EXPECT_TRUE(prop->release_On_Close());
    EXPECT_EQ(prop->Language(), LATIN);
    prop->set_Id("ds_item");
    prop->set_Dict_ID("ds_Item");
    EXPECT_EQ(prop->Id(), "DS_ITEM");
    EXPECT_EQ(prop->Dict_ID(), "DS_ITEM");
    EXPECT_EQ(prop->Use_Distr(), Logic_False);
}

TEST_F(Form_Properties, TheOwnerFormShowsTheCaptionOfTheLanguage) {
    auto* prop = add<O_PREFrmProp>();
    auto* control = add();
    // The component starts in LATIN, so the form takes the Latin text at once; the Arabic one is
    // shown only after the language changes.
    prop->Caption().Assign("عنوان", "Title");
    EXPECT_EQ(form->Caption(), "Title");
    prop->set_Language(ARABIC);
    EXPECT_EQ(form->Caption(), "عنوان");
    EXPECT_EQ(control->Language(), ARABIC);
    // This text is neither of the component's captions: if the next call did not return early, it
    // would be replaced by the Arabic one.
    form->set_Caption("kept");
    prop->set_Language(ARABIC);  // the same language does nothing
    EXPECT_EQ(form->Caption(), "kept");
}

TEST_F(Form_Properties, PlacedOnARootFormItBecomesItsPropertiesUntilFreed) {
    auto* prop = add<O_PREFrmProp>();
    EXPECT_EQ(form->Form_Prop(), prop);
    plat::Owned<plat::Form> plain{plat::Make<plat::Form>(nullptr)};
    auto* elsewhere = plat::Make<O_PREFrmProp>(plain.get());
    elsewhere->set_Parent(plain.get());  // a layer form keeps no properties component
    // Freeing the component has to clear the form's reference to it, as the form would otherwise
    // be left with a dangling pointer.
    prop->Free();
    EXPECT_EQ(form->Form_Prop(), nullptr);
}

TEST_F(Form_Properties, SettersOfTheIdsAndTheTable) {
    // Each case sets a value and reads it back in one lambda, so testing another setter takes only
    // one more row. The lambdas hold de and rq by reference and must run while both are in scope.
    struct Case {
        const char* name;
        std::function<std::string(const char*)> set_and_read;
        const char* given;
        const char* stored;
    };
    auto* de = add<O_DEFrmProp>();
    auto* rq = add<O_RQFrmProp>();
    const Case cases[] = {
        {"Id",
         [&](const char* v) {
             de->set_Id(v);
             return de->Id();
         },
         "ds_item", "DS_ITEM"},
        {"Dict_ID",
         [&](const char* v) {
             de->set_Dict_ID(v);
             return de->Dict_ID();
         },
         "ds_Item", "DS_ITEM"},
        {"ROForm_Id",
         [&](const char* v) {
             rq->set_ROForm_Id(v);
             return rq->ROForm_Id();
         },
         "rep_x1", "REP_X1"},
        // Only a to z change: other letters keep their case.
        {"Dict_ID",
         [&](const char* v) {
             de->set_Dict_ID(v);
             return de->Dict_ID();
         },
         "été", "éTé"},
        {"Main_Menu_Id",
         [&](const char* v) {
             // Unlike the ids above, the menu id is kept as it was given.
             de->set_Main_Menu_Id(v);
             return de->Main_Menu_Id();
         },
         "menu_1", "menu_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set_and_read(c.given), c.stored);
    }
    O_Table_Info table;
    table.set_Name("ds_items_tbl");
    de->set_Master_Table_Info(&table);
    EXPECT_EQ(de->Master_Table_Info(), &table);
    EXPECT_EQ(de->Master_Table_Info_name(), "DS_ITEMS_TBL");
    de->set_Master_Table_Info(nullptr);  // none leaves the name
    // From here on the name no longer tells whether a table is set; a caller has to test the
    // pointer.
    EXPECT_EQ(de->Master_Table_Info(), nullptr);
    EXPECT_EQ(de->Master_Table_Info_name(), "DS_ITEMS_TBL");
}

TEST_F(Form_Properties, ConstructionValuesOfEachKind) {
    auto* de = add<O_DEFrmProp>();
    auto* search = add<O_SFrmProp>();
    auto* query = add<O_RQFrmProp>();
    auto* process = add<O_PFrmProp>();
    auto* output = add<O_ROFrmProp>();
    // These values are common to the five kinds, so they are checked through pointers to the
    // shared base O_IFFrmProp; the lines after the loop check values read from single kinds.
    for (O_IFFrmProp* prop :
         std::initializer_list<O_IFFrmProp*>{de, search, query, process, output}) {
        EXPECT_EQ(prop->Height(), 32);
        EXPECT_EQ(prop->Use_Distr(), Logic_False);
        EXPECT_FALSE(prop->Default_Events());
        EXPECT_FALSE(prop->OnSave);
    }
    EXPECT_FALSE(de->Added_Menu().Add2Menu);
    EXPECT_FALSE(de->Added2Dict().Add2Dict);
    EXPECT_EQ(de->Distr_Btn(), nullptr);
    EXPECT_EQ(search->create_search_ctrls(), Logic_True);
    EXPECT_EQ(query->Sum_Rep_Columns(), rstNone);
    EXPECT_EQ(process->Button_Caption().LText(), "PROCESS");
    EXPECT_EQ(process->Button_Caption().AText(), "تشغيل");
    EXPECT_EQ(process->clear_after_process(), Logic_False);
    EXPECT_EQ(output->Pass_Obj_SQL(), Logic_True);
    EXPECT_EQ(output->allow_sort_columns(), Logic_False);
    EXPECT_EQ(output->fixed_width(), Logic_False);

    // The distribution button is a reference the component forgets when the button goes.
    auto* button = add<O_UserBtn>();
    de->set_Distr_Btn(button);
    EXPECT_EQ(de->Distr_Btn(), button);
    // After this the local button pointer is invalid too, so the test compares only what the
    // component returns and does not touch the button again.
    button->Free();
    EXPECT_EQ(de->Distr_Btn(), nullptr);
}

TEST_F(Form_Properties, TheLanguageGoesToEveryBilingualDrawnAndPageControlOfTheOwner) {
    auto* prop = add<O_ROFrmProp>();
    auto* control = add();
    auto* drawn = add<O_UserBtn>();
    auto* pages = add<O_PageControl>();
    plat::Owned<plat::Component> elsewhere{plat::Make<plat::Component>(nullptr)};
    // The report has the form as its owner but gets no parent, so the language must reach it
    // through the components the form owns, not through the controls placed on it.
    auto* report = plat::Make<O_Report>(form.get());
    auto* other_report = plat::Make<O_Report>(elsewhere.get());
    prop->Caption().Assign("تقرير", "Report");
    // Arabic comes first because the component starts in LATIN, and setting the held language does
    // nothing. The loop ends in LATIN, which the last part of the test relies on.
    for (T_Language language : {ARABIC, LATIN}) {
        SCOPED_TRACE(language);
        prop->set_Language(language);
        EXPECT_EQ(form->Caption(), language == ARABIC ? "تقرير" : "Report");
        EXPECT_EQ(control->Language(), language);
        EXPECT_EQ(drawn->Language(), language);
        EXPECT_EQ(pages->Language(), language);
        EXPECT_EQ(report->Language(), language);
    }
    EXPECT_EQ(other_report->Language(), LATIN);
    other_report->set_Language(ARABIC);
    // The held language again: nothing is given, not even the caption.
    control->set_Language(ARABIC);
    report->set_Language(ARABIC);
    form->set_Caption("kept");
    // The component already holds LATIN, so the Arabic set by hand on the control and the report
    // stays; passing the language on again would turn both back to LATIN.
    prop->set_Language(LATIN);
    EXPECT_EQ(form->Caption(), "kept");
    EXPECT_EQ(control->Language(), ARABIC);
    EXPECT_EQ(report->Language(), ARABIC);
}

}  // namespace
}  // namespace qzv
