<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AdbManager</name>
    <message>
        <location filename="../../src/addressbook/adb_manager.cpp" line="76"/>
        <source>My Address Book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbConnectionManager</name>
    <message>
        <location filename="../../src/core/db_connection_manager.cpp" line="19"/>
        <source>Cannot create the data folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/db_connection_manager.cpp" line="33"/>
        <source>Database connection has error. Please check &quot;tavlo.config&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/db_connection_manager.cpp" line="62"/>
        <source>The database is not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplParams</name>
    <message>
        <location filename="../../src/core/appl_params.cpp" line="83"/>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/appl_params.cpp" line="213"/>
        <source>Cannot write the settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TContact</name>
    <message>
        <location filename="../../src/addressbook/address_book.cpp" line="72"/>
        <source>The contact has no owner.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDataBackup</name>
    <message>
        <location filename="../../src/cli/cli_commands.cpp" line="693"/>
        <source>Directory for backup does not exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <location filename="../../src/core/ini_file.cpp" line="179"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMicroManager</name>
    <message>
        <location filename="../../src/managers/micro_manager.cpp" line="559"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSqliteDMConnect</name>
    <message>
        <location filename="../../src/core/db_connection.cpp" line="10"/>
        <source>The database is not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSqlitePersist</name>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="21"/>
        <location filename="../../src/managers/category_manager.cpp" line="49"/>
        <location filename="../../src/model/persist.cpp" line="66"/>
        <source>The database is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/model/persist.cpp" line="164"/>
        <location filename="../../src/model/persist.cpp" line="181"/>
        <source>More than one record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSubjectCategoryManager</name>
    <message>
        <location filename="../../src/managers/category_manager.cpp" line="13"/>
        <source>Category A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/category_manager.cpp" line="14"/>
        <source>Category B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/category_manager.cpp" line="15"/>
        <source>Category C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/category_manager.cpp" line="66"/>
        <source>My categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/category_manager.cpp" line="87"/>
        <source>A category needs a title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/category_manager.cpp" line="185"/>
        <source>No category condition for the item kind %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTavloObject</name>
    <message>
        <location filename="../../src/addressbook/address_book.cpp" line="15"/>
        <location filename="../../src/model/categories.cpp" line="76"/>
        <location filename="../../src/model/tavlo_object.cpp" line="49"/>
        <source>The record is not attached to the database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserSetting</name>
    <message>
        <location filename="../../src/cli/cli_commands.cpp" line="312"/>
        <source>User selected has been deleted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavloMessages</name>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="231"/>
        <source>Password is error, please retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="125"/>
        <source>Confirm to exit user registration?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavloTexts</name>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="36"/>
        <source>Not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="37"/>
        <source>In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="38"/>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="39"/>
        <source>Waiting for someone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="40"/>
        <source>Waiting for something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="44"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="45"/>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="46"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="50"/>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="51"/>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="52"/>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="53"/>
        <source>Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="54"/>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="55"/>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="56"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="57"/>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="58"/>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="59"/>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="60"/>
        <source>Contact Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="61"/>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="370"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="374"/>
        <source>Cannot copy &quot;%1&quot;: no target was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="379"/>
        <source>Cannot copy &quot;%1&quot;: the file &quot;%2&quot; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="386"/>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="392"/>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="509"/>
        <location filename="../../src/managers/utilities.cpp" line="519"/>
        <location filename="../../src/managers/utilities.cpp" line="532"/>
        <location filename="../../src/managers/utilities.cpp" line="544"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="510"/>
        <location filename="../../src/managers/utilities.cpp" line="526"/>
        <location filename="../../src/managers/utilities.cpp" line="538"/>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="511"/>
        <location filename="../../src/managers/utilities.cpp" line="520"/>
        <location filename="../../src/managers/utilities.cpp" line="534"/>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="512"/>
        <location filename="../../src/managers/utilities.cpp" line="522"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="513"/>
        <location filename="../../src/managers/utilities.cpp" line="523"/>
        <location filename="../../src/managers/utilities.cpp" line="535"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="521"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="524"/>
        <source>Is Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="525"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="533"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="536"/>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="537"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="545"/>
        <source>传输时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="546"/>
        <source>传输类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="547"/>
        <source>资源类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/utilities.cpp" line="548"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TframeBlogAccts</name>
    <message>
        <location filename="../../src/cli/cli_commands.cpp" line="821"/>
        <source>can not delete demo account.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBlogAcctWizard</name>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="163"/>
        <source>Please input blog URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="166"/>
        <source>Please input correct hyperlink URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="170"/>
        <source>Please input user id for blog API.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="174"/>
        <source>Please input your password for blog API.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="178"/>
        <source>Please input blog account type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="181"/>
        <source>Please input endpoint for blog API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="185"/>
        <source>Please input blog title.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmLogin</name>
    <message>
        <location filename="../../src/cli/cli_commands.cpp" line="178"/>
        <source>Password is error, please retry.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo</name>
    <message>
        <location filename="../../src/core/database_file.cpp" line="15"/>
        <source>The database schema is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/database_file.cpp" line="27"/>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/database_file.cpp" line="49"/>
        <source>Cannot create the database &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/tavlo_error.cpp" line="12"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::TavloApplication</name>
    <message>
        <location filename="../../src/core/tavlo_application.cpp" line="213"/>
        <source>The database is not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TDataBackup</name>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="43"/>
        <source>Data Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="47"/>
        <source>Data Backup: backup the application and all data, should select target directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="51"/>
        <source>For data security, we recommend that you backup your data regularly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="53"/>
        <location filename="../../src/ui/tools/data_backup.cpp" line="104"/>
        <source>Target Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="58"/>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="59"/>
        <source>Bac&amp;kup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="60"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="61"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="115"/>
        <source>Directory for backup can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="120"/>
        <source>Directory for backup does&apos;t exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="143"/>
        <source>Backup data successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="146"/>
        <source>Directory for backup does not exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="151"/>
        <source>Backup failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="157"/>
        <source>Confirm to exit user management?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TErrorReport</name>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="205"/>
        <source>%s - Application Error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="216"/>
        <source>Use Ctrl+C to copy the report to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="238"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="241"/>
        <source>&amp;Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="244"/>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="247"/>
        <source>Send bug report using default mail client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="376"/>
        <source>Tavlo Application Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TQelAbout</name>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="38"/>
        <source>About Tavlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="53"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="59"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="61"/>
        <source>Home Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="63"/>
        <source>Support:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TRibbon</name>
    <message>
        <location filename="../../src/ui/widgets/ribbon.cpp" line="58"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserMaintChangePwd</name>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="31"/>
        <source>Edit User Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="33"/>
        <source>Edit User Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="38"/>
        <source>Please change your password periodically to protect your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="42"/>
        <source>I want to change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="49"/>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="51"/>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="52"/>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="53"/>
        <source>Confirm New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="55"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="57"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="59"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="114"/>
        <source>Please input user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="122"/>
        <source>Your old password is error, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="127"/>
        <source>Password length should no less than 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="130"/>
        <source>two passwords must be the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="143"/>
        <source>User information has changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="154"/>
        <source>Confirm to exit user management?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserNewInfo</name>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="139"/>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="181"/>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="153"/>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="154"/>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="159"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="160"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="161"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="173"/>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="174"/>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="175"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="176"/>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="177"/>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="178"/>
        <source>Birthday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="182"/>
        <source>Please fill the form below:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserNewMain</name>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="76"/>
        <source>Tavlo New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="78"/>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="81"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="82"/>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="83"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="86"/>
        <source>Create User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserSetting</name>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="30"/>
        <source>User Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="33"/>
        <source>User Management: Edit User Information, Change Password, Delete Current User, Backup Data etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="38"/>
        <source>Edit User Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="39"/>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="40"/>
        <source>Delete Current User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="41"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="42"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="43"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="101"/>
        <source>Confirm to delete this user? \n\rClick [Yes] to confirm, [No] to cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="106"/>
        <source>User selected has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="118"/>
        <source>User selected has been deleted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="128"/>
        <source>Confirm to exit user management?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmDesktopMain</name>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="57"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="420"/>
        <source>Tavlo Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="182"/>
        <source>&amp;About Tavlo Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="185"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="318"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="189"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="190"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="235"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="243"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="191"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="192"/>
        <source>N&amp;ew Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="193"/>
        <source>New &amp;Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="194"/>
        <source>&amp;New Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="195"/>
        <source>&amp;Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="196"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="251"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="197"/>
        <source>S&amp;ave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="198"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="253"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="199"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="199"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="239"/>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="200"/>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="201"/>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="203"/>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="203"/>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="208"/>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="209"/>
        <source>New Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="210"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="211"/>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="212"/>
        <source>&amp;Activity Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="213"/>
        <source>&amp;Editor Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="214"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="240"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="343"/>
        <source>&amp;Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="215"/>
        <source>filter text in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="217"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="237"/>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="218"/>
        <source>Open selected file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="220"/>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="221"/>
        <source>Select &amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="224"/>
        <source>&amp;Default Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="228"/>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="229"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="230"/>
        <source>&amp;Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="231"/>
        <source>&amp;Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="232"/>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="233"/>
        <source>&amp;Import Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="234"/>
        <source>I&amp;mport Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="236"/>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="238"/>
        <source>Op&amp;en Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="240"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="242"/>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="244"/>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="245"/>
        <source>&amp;New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="246"/>
        <source>&amp;Edit Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="247"/>
        <source>&amp;Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="248"/>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="249"/>
        <source>&amp;New Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="250"/>
        <source>&amp;Delete Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="252"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="264"/>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="266"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="268"/>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="270"/>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="277"/>
        <source>My &amp;profile...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="279"/>
        <source>&amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="281"/>
        <source>Visit &amp;Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="283"/>
        <source>Check for &amp;Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="285"/>
        <source>Send &amp;Feedback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="287"/>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="308"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="309"/>
        <source>&amp;New Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="309"/>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="310"/>
        <source>&amp;Export Items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="311"/>
        <source>&amp;Edit User Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="314"/>
        <source>&amp;Backup Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="322"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="330"/>
        <source>&amp;Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="331"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="332"/>
        <source>Docs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="333"/>
        <source>Con&amp;tacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="334"/>
        <source>Tool &amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="335"/>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="336"/>
        <source>By Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="337"/>
        <source>By Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="338"/>
        <source>By &amp;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="339"/>
        <source>Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="345"/>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="346"/>
        <source>&amp;Add blog account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="350"/>
        <source>&amp;Accounts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="355"/>
        <source>Manage &amp;Tags...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="359"/>
        <source>Manage &amp;Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="362"/>
        <source>Database &amp;Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="363"/>
        <source>Update Records Seq  No...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="366"/>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="370"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="371"/>
        <source>Help &amp;Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="375"/>
        <source>&amp;Visit Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="381"/>
        <source>&amp;About Tavlo Desktop...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="403"/>
        <source>Show &amp;Main Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="406"/>
        <source>E&amp;xit Tavlo Deskop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmLogin</name>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="64"/>
        <source>Tavlo Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="69"/>
        <source>User Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="75"/>
        <source>Select one user to logon or select &quot;New User&quot; to create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="79"/>
        <source>&amp;New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="79"/>
        <source>Create a new user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="80"/>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="81"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="81"/>
        <source>Exit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="96"/>
        <source>&amp;Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="100"/>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="102"/>
        <source>User Management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmUpdateSeqNo</name>
    <message>
        <location filename="../../src/ui/tools/record_sequence.cpp" line="14"/>
        <source>Update Record Sequence No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/record_sequence.cpp" line="15"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
