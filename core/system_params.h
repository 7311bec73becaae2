// System parameters: the installation-wide switches and settings as NAME=value lines with typed
// properties over fixed names (mail server, message gateway, the two system languages and their
// writing directions, captions, sites, pictures, internal mail), the global copy
// Main_Sys_Params, and the language and year-prefix helpers built on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/param_lists.h"

namespace qzv {

class o_main_sys_params : public o_param_list {
protected:
    // Built by Make, whose create writes the default lines.
    o_main_sys_params() = default;

public:
    // Empties the list, refuses duplicate names and writes every parameter with its default, in
    // a fixed order: readers match the first line that begins with a name, so "S_LANG1" must
    // come before "S_LANG1_DIRECTION".
    void create() override;

    // 3 when "_OLD_DATE_PREFIX" is on, else 4.
    int Prefix_Length() const;

    // Logic switches ('0'/'1'; '0' when the line is missing).
    T_Logic use_alarm() const;
    void set_use_alarm(T_Logic v);
    T_Logic old_Date_Prefix() const;
    void set_old_Date_Prefix(T_Logic v);
    T_Logic Coded_Data() const;
    void set_Coded_Data(T_Logic v);
    T_Logic Replication() const;
    void set_Replication(T_Logic v);
    T_Logic Form_Trans_Log() const;
    void set_Form_Trans_Log(T_Logic v);
    T_Logic Read_Only() const;
    void set_Read_Only(T_Logic v);
    T_Logic Add_Site_Field() const;
    void set_Add_Site_Field(T_Logic v);
    T_Logic Use_Consolid_Comp() const;
    void set_Use_Consolid_Comp(T_Logic v);
    T_Logic Ignore_Incremental_Search() const;
    void set_Ignore_Incremental_Search(T_Logic v);
    T_Logic Use_Outlook_Mail() const;
    void set_Use_Outlook_Mail(T_Logic v);
    T_Logic Use_Caption_Text() const;
    void set_Use_Caption_Text(T_Logic v);
    T_Logic Use_Site_ID() const;
    void set_Use_Site_ID(T_Logic v);
    T_Logic single_Site() const;
    void set_single_Site(T_Logic v);
    T_Logic Use_Ctrl_Security() const;
    void set_Use_Ctrl_Security(T_Logic v);
    T_Logic Use_Close_Level() const;
    void set_Use_Close_Level(T_Logic v);
    T_Logic Outlook_is_Installed() const;
    void set_Outlook_is_Installed(T_Logic v);
    T_Logic use_concurency() const;
    void set_use_concurency(T_Logic v);
    T_Logic not_closed_prog() const;
    void set_not_closed_prog(T_Logic v);
    T_Logic Fast_Form_start() const;
    void set_Fast_Form_start(T_Logic v);
    T_Logic use_Bareed() const;
    void set_use_Bareed(T_Logic v);
    T_Logic org_use_Bareed() const;
    void set_org_use_Bareed(T_Logic v);
    T_Logic Check_outlook() const;
    void set_Check_outlook(T_Logic v);
    T_Logic Images_to_Files() const;
    void set_Images_to_Files(T_Logic v);
    T_Logic assign_form2tab() const;
    void set_assign_form2tab(T_Logic v);

    // Booleans.
    bool Show_Menu_area() const;
    void set_Show_Menu_area(bool v);
    bool ignore_table_exist() const;
    void set_ignore_table_exist(bool v);

    // Languages (ordinals of T_Language) and writing directions (0 right to left); 0 when the
    // line is missing.
    T_Language Lang1() const;
    void set_Lang1(T_Language v);
    T_Language Lang2() const;
    void set_Lang2(T_Language v);
    int Lang1_Direction() const;
    void set_Lang1_Direction(int v);
    int Lang2_Direction() const;
    void set_Lang2_Direction(int v);

    // Integers; 0 when the line is missing.
    int comp_logo_width() const;
    void set_comp_logo_width(int v);
    int comp_logo_height() const;
    void set_comp_logo_height(int v);
    int Bareed_interval() const;
    void set_Bareed_interval(long double v);
    int Bareed_load_days() const;
    void set_Bareed_load_days(long double v);

    // Texts.
    std::string Caption_Text_Category() const;
    void set_Caption_Text_Category(std::string_view v);
    std::string Images_Path() const;
    void set_Images_Path(std::string_view v);
    std::string background_Images_Path() const;
    void set_background_Images_Path(std::string_view v);
    std::string whats_provider_url() const;
    void set_whats_provider_url(std::string_view v);
    std::string whats_user() const;
    void set_whats_user(std::string_view v);
    // A secret, kept coded (Code_Password) and read plain: never written to a log.
    std::string whats_token() const;
    void set_whats_token(std::string_view v);

    // Mail server, read only here (the lines are written through the list). The port and the
    // mode are -1 when their line is missing. smtp_password is a secret, kept coded as its
    // parameter row holds it and read plain: never written to a log.
    std::string smtp_mail_server() const;
    int smtp_mail_port() const;
    std::string smtp_user() const;
    std::string smtp_password() const;
    std::string smtp_send_mail() const;
    int smtp_mode() const;

private:
    // The languages and their directions, read from the lines once and again only after the
    // lines changed: cells and painting ask for them all the time.
    struct Languages {
        T_Language lang1 = ARABIC;
        T_Language lang2 = ARABIC;
        int lang1_direction = 0;
        int lang2_direction = 0;
    };
    const Languages& Current_Languages() const;
    mutable Languages f_languages;
    mutable std::uint64_t f_languages_read_at = never_read;
    static constexpr std::uint64_t never_read = ~std::uint64_t{0};
};

// The global system parameters (defaults until the parameters are loaded). Its first use also
// makes Get_Lang_Direction the direction source of the keyboard helper (os_helpers.h).
o_main_sys_params& Main_Sys_Params();

// Language helpers over Main_Sys_Params.
T_Language Get_Lang1();
T_Language Get_Lang2();
// Get_Lang1, unless the language is Get_Lang1: then Get_Lang2.
T_Language Get_Other_Lang(T_Language language);
// Lang1_Direction for the first language, Lang2_Direction for the second, 1 for any other
// (0 is right to left).
int Get_Lang_Direction(T_Language language);

// The concurrency switch of Main_Sys_Params off ('0') and on ('1').
void Use_Concurency_Off();
void Use_Concurency_On();
// Keeps use_Bareed in org_use_Bareed, turns it off and answers the old value.
T_Logic Suspend_Use_Bareed();
// Puts the kept value back into use_Bareed.
void Refresh_Use_Bareed();

// The year of the date, left-padded with '0' to Prefix_Length (a longer year is not cut).
std::string Get_Date_Year_Prefix(std::string_view date);
// Characters 3 and 4 of that year text, then the month as two digits.
std::string Get_Date_YYMM_Prefix(std::string_view date);

}  // namespace qzv
