// Languages and captions: the language rule of forms and controls, the caption registry's
// registration order and fallbacks, and the text and caption components.
#include "data/captions.h"

#include <gtest/gtest.h>

#include "core/system_params.h"

using namespace qzv;

TEST(Captions, LanguageModes) {
    // The expectations below rely on Arabic being the first language and Latin the second.
    ASSERT_EQ(Get_Lang1(), ARABIC);
    ASSERT_EQ(Get_Lang2(), LATIN);
    // The mode outranks the language passed with it: English gives LATIN although ARABIC is given,
    // and Switch has no effect. Only the bilingual mode toggles between the two.
    O_Language english(English, ARABIC);
    EXPECT_EQ(english.Lang(), LATIN);
    english.Switch();
    EXPECT_EQ(english.Lang(), LATIN);

    O_Language both(BILENGUAL, ARABIC);
    both.Switch();
    EXPECT_EQ(both.Lang(), LATIN);
    both.Switch();
    EXPECT_EQ(both.Lang(), ARABIC);
    both.Force(LANG_03);
    EXPECT_EQ(both.Lang(), LANG_03);
    // Setting a mode also drops the forced language, so LANG_03 does not survive it.
    both.set_Mode(Arab);
    EXPECT_EQ(both.Lang(), ARABIC);
}

TEST(Captions, FirstCallerRegistersItsDefaultPerLanguage) {
    // The lookup itself registers the default, under the id in capitals. The Arabic and Latin
    // calls fill separate languages of the same item, whatever the case of the id.
    EXPECT_EQ(Get_ACaption_Text("btnOK", "OK"), "OK");
    O_language_Caption_Item* item = Caption_Registry().Captions().Get_caption("BTNOK");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->caption_ID(), "BTNOK");
    EXPECT_EQ(Get_LCaption_Text("BtnOk", "Ok"), "Ok");
    // The first default of each language stays for the run.
    EXPECT_EQ(Get_ACaption_Text("BTNOK", "other"), "OK");
    EXPECT_EQ(Get_LCaption_Text("btnok", "other"), "Ok");
    // Adding an id that exists is refused with -1113 and leaves its texts alone, so the Latin text
    // below is still "Ok" and not "b".
    EXPECT_EQ(Add_Caption("btnok", "a", "b"), -1113);
    EXPECT_EQ(Caption_Registry().Get_Lang_Text(LATIN, "btnOK"), "Ok");

    std::string first, second;
    Get_Caption_Texts("btnOK", first, second, "d1", "d2");
    EXPECT_EQ(first, "OK");
    EXPECT_EQ(second, "Ok");
    // Unlike the single-text calls, this one only reads: an unknown id yields the defaults and is
    // not registered.
    Get_Caption_Texts("NO_SUCH_CAPTION", first, second, "d1", "d2");
    EXPECT_EQ(first, "d1");
    EXPECT_EQ(Caption_Registry().Captions().Get_caption("NO_SUCH_CAPTION"), nullptr);
    // With captions switched off even a registered id gives the defaults. The parameter is global,
    // so it is put back before anything else looks up a caption.
    Main_Sys_Params().set_Use_Caption_Text(Logic_False);
    Get_Caption_Texts("btnOK", first, second, "d1", "d2");
    Main_Sys_Params().set_Use_Caption_Text(Logic_True);
    EXPECT_EQ(first, "d1");
    EXPECT_EQ(second, "d2");

    const int before = Caption_Registry().Captions().count();
    // A blank id returns the default without registering anything, hence the unchanged count.
    EXPECT_EQ(Get_Caption_Text(LATIN, "  ", "blank"), "blank");
    EXPECT_EQ(Caption_Registry().Captions().count(), before);
}

TEST(Captions, AddedCaptionsAndJoinedLines) {
    EXPECT_EQ(Add_Caption("lblName", "الاسم", "Name"), 0);
    EXPECT_EQ(Get_ACaption_Text("LBLNAME", "x"), "الاسم");
    EXPECT_EQ(Caption_Registry().Get_Lang_Text(LANG_02, "lblName"), "");  // no fallback

    O_language_Caption_Item source;
    source.set_caption_ID("lines");
    // Registering joins the lines with ";" and drops the blank one, giving "a;b". The source's
    // display name keeps all three lines.
    source.caption().add_lang_list(ARABIC, Text_Lines{"a", "", "b"});
    Add_Caption_From_Caption_Item(source);
    EXPECT_EQ(Caption_Registry().Get_Lang_Text(ARABIC, "LINES"), "a;b");
    EXPECT_EQ(source.GetDisplayName(), "lines a\r\n\r\nb");

    // An empty registered text gives the caller's default.
    Add_Caption("EMPTY_TEXT", "", "");
    EXPECT_EQ(Get_LCaption_Text("empty_text", "dflt"), "dflt");

    O_language_text_Item text_item;
    text_item.set_text_ID("fromText");
    EXPECT_EQ(text_item.text_ID(), "FROMTEXT");
    text_item.text().add_data(LATIN, "From");
    text_item.text().add_data(ARABIC, "من");
    EXPECT_EQ(Add_Caption_From_Text_Item(text_item), 0);
    EXPECT_EQ(Get_LCaption_Text("FROMTEXT", "x"), "From");
    EXPECT_EQ(Get_ACaption_Text("FROMTEXT", "x"), "من");
}

TEST(Captions, TextComponents) {
    O_language_Texts texts;
    O_language_text_Item* item = texts.texts().Add();
    item->set_text_ID("greeting");
    item->text().add_language_astext("1;Hello");
    EXPECT_EQ(texts.Get_Lang_Text(LANG_NONE, "GREETING"), "Hello");
    EXPECT_EQ(texts.Get_Lang_Text(LATIN, "missing"), "");
    EXPECT_EQ(item->GetDisplayName(), "GREETING Hello");

    O_language_Texts copy;
    // The entries are copied, but the collection stays owned by the component that received them,
    // as the owner check below shows.
    copy.set_texts(texts.texts());
    EXPECT_EQ(copy.Get_Lang_Text(LATIN, "greeting"), "Hello");
    EXPECT_EQ(copy.texts().GetOwner(), &copy);
}
