<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AdbManager</name>
    <message>
        <location filename="../../src/addressbook/adb_manager.cpp" line="56"/>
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
    <name>NoteExport</name>
    <message>
        <location filename="../../src/managers/note_export.cpp" line="59"/>
        <location filename="../../src/managers/note_export.cpp" line="67"/>
        <source>%1: %2</source>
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
        <location filename="../../src/addressbook/address_book.cpp" line="68"/>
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
        <location filename="../../src/ui/navigation/category_tree.cpp" line="35"/>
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
        <location filename="../../src/managers/category_manager.cpp" line="179"/>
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
        <location filename="../../src/ui/users/login_form.cpp" line="249"/>
        <source>Password is error, please retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="108"/>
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
        <location filename="../../src/blog/blog_service_manager.cpp" line="155"/>
        <source>Please input blog URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="158"/>
        <source>Please input correct hyperlink URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="162"/>
        <source>Please input user id for blog API.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="166"/>
        <source>Please input your password for blog API.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="170"/>
        <source>Please input blog account type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="173"/>
        <source>Please input endpoint for blog API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="177"/>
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
        <location filename="../../src/ui/tools/data_backup.cpp" line="22"/>
        <source>Data Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="26"/>
        <source>Data Backup: backup the application and all data, should select target directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="30"/>
        <source>For data security, we recommend that you backup your data regularly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="32"/>
        <location filename="../../src/ui/tools/data_backup.cpp" line="83"/>
        <source>Target Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="37"/>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="38"/>
        <source>Bac&amp;kup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="39"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="40"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="94"/>
        <source>Directory for backup can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="99"/>
        <source>Directory for backup does&apos;t exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="122"/>
        <source>Backup data successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="125"/>
        <source>Directory for backup does not exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="130"/>
        <source>Backup failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="136"/>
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
        <location filename="../../src/ui/tools/error_report.cpp" line="365"/>
        <source>Tavlo Application Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TItemListModel</name>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="159"/>
        <location filename="../../src/ui/writer/post_list.cpp" line="297"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="161"/>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="163"/>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="165"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="167"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="169"/>
        <location filename="../../src/ui/writer/post_list.cpp" line="299"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="171"/>
        <source>Is Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="173"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TMultiNavigatorFrame</name>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="228"/>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="229"/>
        <source>New Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="240"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="243"/>
        <source>Search tag here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="255"/>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="268"/>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="268"/>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="268"/>
        <source>Audios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="268"/>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="268"/>
        <source>Flashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="276"/>
        <source>Add &amp;Sub Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="277"/>
        <source>&amp;Edit Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TQelAbout</name>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="19"/>
        <source>About Tavlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="34"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="40"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="42"/>
        <source>Home Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="44"/>
        <source>Support:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TRibbon</name>
    <message>
        <location filename="../../src/ui/widgets/ribbon.cpp" line="62"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TTagListModel</name>
    <message>
        <location filename="../../src/ui/navigation/tag_list.cpp" line="98"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_list.cpp" line="98"/>
        <source>Latest Used</source>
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
        <location filename="../../src/ui/users/edit_user_info.cpp" line="56"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="57"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="107"/>
        <source>Please input user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="115"/>
        <source>Your old password is error, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="120"/>
        <source>Password length should no less than 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="123"/>
        <source>two passwords must be the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="136"/>
        <source>User information has changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="147"/>
        <source>Confirm to exit user management?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserNewInfo</name>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="122"/>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="164"/>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="136"/>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="137"/>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="142"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="143"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="144"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="156"/>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="157"/>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="158"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="159"/>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="160"/>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="161"/>
        <source>Birthday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="165"/>
        <source>Please fill the form below:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserNewMain</name>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="59"/>
        <source>Tavlo New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="61"/>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="64"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="65"/>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="66"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="69"/>
        <source>Create User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserSetting</name>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="19"/>
        <source>User Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="22"/>
        <source>User Management: Edit User Information, Change Password, Delete Current User, Backup Data etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="27"/>
        <source>Edit User Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="28"/>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="29"/>
        <source>Delete Current User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="30"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="31"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="32"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="90"/>
        <source>Confirm to delete this user? \n\rClick [Yes] to confirm, [No] to cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="95"/>
        <source>User selected has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="107"/>
        <source>User selected has been deleted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="117"/>
        <source>Confirm to exit user management?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TWriterTagVTree</name>
    <message>
        <location filename="../../src/ui/navigation/tag_list.cpp" line="191"/>
        <source>All Tags</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframFckEditor</name>
    <message>
        <location filename="../../src/ui/widgets/html_editor_frame.cpp" line="140"/>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/widgets/html_editor_frame.cpp" line="143"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeAttachment</name>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="23"/>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeEditNote</name>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="52"/>
        <source>Title hear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="58"/>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="60"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="68"/>
        <source>Add tags here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="71"/>
        <source>Source url here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="76"/>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="79"/>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeEditPost</name>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="52"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="73"/>
        <source>Manage categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="99"/>
        <source>To be published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="105"/>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="110"/>
        <source>Publish date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="111"/>
        <source>Date created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="112"/>
        <source>Date modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="247"/>
        <source>Title required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="252"/>
        <source>No category selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="258"/>
        <source>Tag required.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeTagSelector</name>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="237"/>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="254"/>
        <source>Tags(Splitted by , ; | ):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeTavloNavigator</name>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="122"/>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="123"/>
        <source>Add &amp;Sub Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="124"/>
        <source>&amp;Edit Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeWriterMain</name>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="38"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="39"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="41"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="42"/>
        <source>Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="45"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="50"/>
        <source>&amp;New Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="52"/>
        <source>Show &amp;Main Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="53"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="54"/>
        <source>New Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="129"/>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="132"/>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="149"/>
        <source>Resources Count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeWriterPostList</name>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="420"/>
        <source>Resources Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="451"/>
        <location filename="../../src/ui/writer/post_list.cpp" line="475"/>
        <location filename="../../src/ui/writer/post_list.cpp" line="499"/>
        <source>Please select one record first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="478"/>
        <source>Confirm to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="502"/>
        <source>Export to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="519"/>
        <source>These notes could not be written:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmDesktopMain</name>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="45"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="413"/>
        <source>Tavlo Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="175"/>
        <source>&amp;About Tavlo Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="178"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="311"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="182"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="183"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="228"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="236"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="184"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="185"/>
        <source>N&amp;ew Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="186"/>
        <source>New &amp;Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="187"/>
        <source>&amp;New Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="188"/>
        <source>&amp;Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="189"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="244"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="190"/>
        <source>S&amp;ave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="191"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="246"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="192"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="192"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="232"/>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="193"/>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="194"/>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="196"/>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="196"/>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="201"/>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="202"/>
        <source>New Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="203"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="204"/>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="205"/>
        <source>&amp;Activity Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="206"/>
        <source>&amp;Editor Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="207"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="233"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="336"/>
        <source>&amp;Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="208"/>
        <source>filter text in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="210"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="230"/>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="211"/>
        <source>Open selected file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="213"/>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="214"/>
        <source>Select &amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="217"/>
        <source>&amp;Default Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="221"/>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="222"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="223"/>
        <source>&amp;Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="224"/>
        <source>&amp;Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="225"/>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="226"/>
        <source>&amp;Import Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="227"/>
        <source>I&amp;mport Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="229"/>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="231"/>
        <source>Op&amp;en Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="233"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="235"/>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="237"/>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="238"/>
        <source>&amp;New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="239"/>
        <source>&amp;Edit Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="240"/>
        <source>&amp;Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="241"/>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="242"/>
        <source>&amp;New Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="243"/>
        <source>&amp;Delete Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="245"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="257"/>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="259"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="261"/>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="263"/>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="270"/>
        <source>My &amp;profile...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="272"/>
        <source>&amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="274"/>
        <source>Visit &amp;Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="276"/>
        <source>Check for &amp;Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="278"/>
        <source>Send &amp;Feedback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="280"/>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="301"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="302"/>
        <source>&amp;New Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="302"/>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="303"/>
        <source>&amp;Export Items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="304"/>
        <source>&amp;Edit User Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="307"/>
        <source>&amp;Backup Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="315"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="323"/>
        <source>&amp;Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="324"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="325"/>
        <source>Docs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="326"/>
        <source>Con&amp;tacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="327"/>
        <source>Tool &amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="328"/>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="329"/>
        <source>By Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="330"/>
        <source>By Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="331"/>
        <source>By &amp;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="332"/>
        <source>Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="338"/>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="339"/>
        <source>&amp;Add blog account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="343"/>
        <source>&amp;Accounts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="348"/>
        <source>Manage &amp;Tags...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="352"/>
        <source>Manage &amp;Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="355"/>
        <source>Database &amp;Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="356"/>
        <source>Update Records Seq  No...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="359"/>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="363"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="364"/>
        <source>Help &amp;Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="368"/>
        <source>&amp;Visit Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="374"/>
        <source>&amp;About Tavlo Desktop...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="396"/>
        <source>Show &amp;Main Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="399"/>
        <source>E&amp;xit Tavlo Deskop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmLogin</name>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="56"/>
        <source>Tavlo Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="61"/>
        <source>User Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="67"/>
        <source>Select one user to logon or select &quot;New User&quot; to create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="71"/>
        <source>&amp;New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="71"/>
        <source>Create a new user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="72"/>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="73"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="73"/>
        <source>Exit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="88"/>
        <source>&amp;Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="92"/>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="94"/>
        <source>User Management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmPostEditNew</name>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="286"/>
        <location filename="../../src/ui/writer/post_editor.cpp" line="380"/>
        <location filename="../../src/ui/writer/post_editor.cpp" line="416"/>
        <location filename="../../src/ui/writer/post_editor.cpp" line="421"/>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="305"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="305"/>
        <source>Save the post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="307"/>
        <source>Save &amp;&amp; Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="307"/>
        <source>Save the post and close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="309"/>
        <source>Save and New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="311"/>
        <source>Save current post and create another new post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="314"/>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="314"/>
        <source>Publish post to blog accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="315"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="395"/>
        <location filename="../../src/ui/writer/post_editor.cpp" line="487"/>
        <source>Save changes to post?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmSubCatAdd</name>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="174"/>
        <source>Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="183"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="184"/>
        <source>Save &amp;&amp; &amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="185"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="188"/>
        <source>Sub category name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="189"/>
        <source>Parent category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="190"/>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="239"/>
        <source>Edt Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="260"/>
        <source>Please input category title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="283"/>
        <source>The category no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmSubjectCategoryMnt</name>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="51"/>
        <source>Category Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="61"/>
        <source>&amp;Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="62"/>
        <source>&amp;Edit Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="63"/>
        <source>&amp;Delete Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="64"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="82"/>
        <source>Category Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="84"/>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="144"/>
        <source>Root category can&apos;t be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="155"/>
        <source>Category can&apos;t be deleted because it is referenced by other records. Please delete other records first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="159"/>
        <source>你确认删除当前记录?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmTagMnt</name>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="42"/>
        <source>Tag Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="51"/>
        <source>Tag name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="56"/>
        <source>&amp;New Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="57"/>
        <source>&amp;Delete Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="58"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="59"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="60"/>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="148"/>
        <source>Title required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="163"/>
        <source>Please select a tag to edit or click &quot;New Tag&quot; to add a tag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="202"/>
        <source>Please select a tag to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="215"/>
        <source>Tag can&apos;t be deleted because it is referenced by other records. Please delete other records first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="219"/>
        <source>你确认删除当前记录?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmUpdate</name>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="37"/>
        <source>Tavlo Software Updater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="47"/>
        <source>Main program will be closed after updating, so save your data before clicking update button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="62"/>
        <source>Update Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="64"/>
        <source>Product name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="65"/>
        <source>Your version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="66"/>
        <source>Version at the web:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="67"/>
        <source>Company name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="68"/>
        <source>Homepage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="69"/>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="75"/>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="76"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="141"/>
        <source>Download error, please check your network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="164"/>
        <source>No new version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="167"/>
        <source>New version %1 is founded, current version is %2, continue to upgrade?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="186"/>
        <source>Can&apos;t open the downloaded file %1.</source>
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
<context>
    <name>tavlo::ui::TfrmWriterOptions</name>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="39"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="44"/>
        <source>Before Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="45"/>
        <source>Prompt me to enter post title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="46"/>
        <source>Prompt me to select category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="47"/>
        <source>Prompt me to enter tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="52"/>
        <source>After Publishing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="54"/>
        <source>Open Blog URL to view the post in browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="65"/>
        <source>Use Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="69"/>
        <source>HTTP Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="69"/>
        <source>SOCKS5 Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="72"/>
        <source>Proxy server need authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="78"/>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="79"/>
        <source>Proxy Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="80"/>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="82"/>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="83"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="91"/>
        <source>Creating links to files for those exceeding </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="93"/>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="106"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="107"/>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="108"/>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="121"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="122"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
