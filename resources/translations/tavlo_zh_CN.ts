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
        <location filename="../../src/cli/cli_info.cpp" line="49"/>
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
        <location filename="../../src/managers/micro_manager.cpp" line="598"/>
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
        <location filename="../../src/model/tavlo_object.cpp" line="24"/>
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
        <location filename="../../src/model/tavlo_object.cpp" line="57"/>
        <source>The record is not attached to the database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserSetting</name>
    <message>
        <location filename="../../src/cli/cli_users.cpp" line="71"/>
        <source>User selected has been deleted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavloMessages</name>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="259"/>
        <source>Password is error, please retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="108"/>
        <source>Confirm to exit user registration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/widgets/message_boxes.cpp" line="119"/>
        <source>Nothing on this computer could open the address. Copy it from here:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavloTexts</name>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="24"/>
        <source>Not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="25"/>
        <source>In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="26"/>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="27"/>
        <source>Waiting for someone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="28"/>
        <source>Waiting for something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="32"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="33"/>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="34"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="38"/>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="39"/>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="40"/>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="41"/>
        <source>Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="42"/>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="43"/>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="44"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="45"/>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="46"/>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="47"/>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="48"/>
        <source>Contact Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="49"/>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/files.cpp" line="141"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/files.cpp" line="145"/>
        <source>Cannot copy &quot;%1&quot;: no target was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/files.cpp" line="150"/>
        <source>Cannot copy &quot;%1&quot;: the file &quot;%2&quot; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/files.cpp" line="157"/>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/files.cpp" line="163"/>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="24"/>
        <location filename="../../src/managers/column_captions.cpp" line="34"/>
        <location filename="../../src/managers/column_captions.cpp" line="47"/>
        <location filename="../../src/managers/column_captions.cpp" line="59"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="25"/>
        <location filename="../../src/managers/column_captions.cpp" line="41"/>
        <location filename="../../src/managers/column_captions.cpp" line="53"/>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="26"/>
        <location filename="../../src/managers/column_captions.cpp" line="35"/>
        <location filename="../../src/managers/column_captions.cpp" line="49"/>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="27"/>
        <location filename="../../src/managers/column_captions.cpp" line="37"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="28"/>
        <location filename="../../src/managers/column_captions.cpp" line="38"/>
        <location filename="../../src/managers/column_captions.cpp" line="50"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="36"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="39"/>
        <source>Is Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="40"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="48"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="51"/>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="52"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="60"/>
        <source>传输时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="61"/>
        <source>传输类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="62"/>
        <source>资源类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="63"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TframeBlogAccts</name>
    <message>
        <location filename="../../src/cli/cli_blog.cpp" line="131"/>
        <source>can not delete demo account.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBlogAcctWizard</name>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="154"/>
        <source>Please input blog URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="157"/>
        <source>Please input correct hyperlink URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="161"/>
        <source>Please input user id for blog API.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="165"/>
        <source>Please input your password for blog API.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="169"/>
        <source>Please input blog account type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="172"/>
        <source>Please input endpoint for blog API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="176"/>
        <source>Please input blog title.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmLogin</name>
    <message>
        <location filename="../../src/cli/cli_session.cpp" line="105"/>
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
        <location filename="../../src/services/tavlo_application.cpp" line="216"/>
        <source>The database is not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TDataBackup</name>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="25"/>
        <source>Data Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="29"/>
        <source>Data Backup: backup the application and all data, should select target directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="33"/>
        <source>For data security, we recommend that you backup your data regularly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="35"/>
        <location filename="../../src/ui/tools/data_backup.cpp" line="88"/>
        <source>Target Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="40"/>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="41"/>
        <source>Bac&amp;kup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="42"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="43"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="99"/>
        <source>Directory for backup can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="104"/>
        <source>Directory for backup does&apos;t exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="126"/>
        <source>Backup data successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="129"/>
        <source>Directory for backup does not exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="134"/>
        <source>Backup failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="140"/>
        <source>Confirm to exit user management?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TErrorReport</name>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="200"/>
        <source>%s - Application Error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="211"/>
        <source>Use Ctrl+C to copy the report to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="233"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="236"/>
        <source>&amp;Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="239"/>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="242"/>
        <source>Send bug report using default mail client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="360"/>
        <source>Tavlo Application Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TItemListModel</name>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="153"/>
        <location filename="../../src/ui/writer/post_list.cpp" line="294"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="155"/>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="157"/>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="159"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="161"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="163"/>
        <location filename="../../src/ui/writer/post_list.cpp" line="296"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="165"/>
        <source>Is Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="167"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TMultiNavigatorFrame</name>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="232"/>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="233"/>
        <source>New Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="244"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="247"/>
        <source>Search tag here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="259"/>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="272"/>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="272"/>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="272"/>
        <source>Audios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="272"/>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="272"/>
        <source>Flashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="280"/>
        <source>Add &amp;Sub Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="281"/>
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
        <location filename="../../src/ui/widgets/ribbon.cpp" line="66"/>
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
        <location filename="../../src/ui/users/edit_user_info.cpp" line="33"/>
        <source>Edit User Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="35"/>
        <source>Edit User Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="40"/>
        <source>Please change your password periodically to protect your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="44"/>
        <source>I want to change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="51"/>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="53"/>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="54"/>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="55"/>
        <source>Confirm New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="57"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="58"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="59"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="109"/>
        <source>Please input user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="117"/>
        <source>Your old password is error, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="122"/>
        <source>Password length should no less than 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="125"/>
        <source>two passwords must be the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="138"/>
        <source>User information has changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="149"/>
        <source>Confirm to exit user management?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserNewInfo</name>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="125"/>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="167"/>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="139"/>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="140"/>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="145"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="146"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="147"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="159"/>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="160"/>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="161"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="162"/>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="163"/>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="164"/>
        <source>Birthday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="168"/>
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
        <location filename="../../src/ui/users/user_maintenance.cpp" line="21"/>
        <source>User Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="24"/>
        <source>User Management: Edit User Information, Change Password, Delete Current User, Backup Data etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="29"/>
        <source>Edit User Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="30"/>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="31"/>
        <source>Delete Current User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="32"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="33"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="34"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="92"/>
        <source>Confirm to delete this user? \n\rClick [Yes] to confirm, [No] to cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="97"/>
        <source>User selected has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="106"/>
        <source>User selected has been deleted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="116"/>
        <source>Confirm to exit user management?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TWriterTagVTree</name>
    <message>
        <location filename="../../src/ui/navigation/tag_list.cpp" line="206"/>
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
        <location filename="../../src/ui/writer/post_editor.cpp" line="253"/>
        <source>Title required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="258"/>
        <source>No category selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="264"/>
        <source>Tag required.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeTagSelector</name>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="229"/>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="246"/>
        <source>Tags(Splitted by , ; | ):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeTavloNavigator</name>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="151"/>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="152"/>
        <source>Add &amp;Sub Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="153"/>
        <source>&amp;Edit Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeWriterMain</name>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="45"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="46"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="48"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="49"/>
        <source>Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="52"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="57"/>
        <source>&amp;New Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="59"/>
        <source>Show &amp;Main Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="60"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="61"/>
        <source>New Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="141"/>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="144"/>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="171"/>
        <source>Resources Count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeWriterPostList</name>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="438"/>
        <source>Resources Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="473"/>
        <location filename="../../src/ui/writer/post_list.cpp" line="497"/>
        <location filename="../../src/ui/writer/post_list.cpp" line="522"/>
        <source>Please select one record first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="500"/>
        <source>Confirm to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="525"/>
        <source>Export to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="547"/>
        <source>These notes could not be written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/writer/post_list.cpp" line="554"/>
        <source>%n page(s) written to %1. Open that folder?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmDesktopMain</name>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="41"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="436"/>
        <source>Tavlo Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="172"/>
        <source>&amp;About Tavlo Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="175"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="325"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="179"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="180"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="225"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="233"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="252"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="181"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="251"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="182"/>
        <source>N&amp;ew Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="183"/>
        <source>New &amp;Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="184"/>
        <source>&amp;New Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="185"/>
        <source>&amp;Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="186"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="241"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="187"/>
        <source>S&amp;ave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="188"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="243"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="189"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="189"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="229"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="254"/>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="190"/>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="191"/>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="193"/>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="193"/>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="198"/>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="199"/>
        <source>New Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="200"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="201"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="259"/>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="202"/>
        <source>&amp;Activity Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="203"/>
        <source>&amp;Editor Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="204"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="230"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="350"/>
        <source>&amp;Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="205"/>
        <source>filter text in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="207"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="227"/>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="208"/>
        <source>Open selected file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="210"/>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="211"/>
        <source>Select &amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="214"/>
        <source>&amp;Default Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="218"/>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="219"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="256"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="220"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="257"/>
        <source>&amp;Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="221"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="258"/>
        <source>&amp;Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="222"/>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="223"/>
        <source>&amp;Import Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="224"/>
        <source>I&amp;mport Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="226"/>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="228"/>
        <source>Op&amp;en Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="230"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="232"/>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="234"/>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="235"/>
        <source>&amp;New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="236"/>
        <source>&amp;Edit Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="237"/>
        <source>&amp;Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="238"/>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="239"/>
        <source>&amp;New Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="240"/>
        <source>&amp;Delete Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="242"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="251"/>
        <source>&amp;New Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="253"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="255"/>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="259"/>
        <source>&amp;Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="270"/>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="272"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="274"/>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="276"/>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="283"/>
        <source>My &amp;profile...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="285"/>
        <source>&amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="287"/>
        <source>Visit &amp;Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="289"/>
        <source>Check for &amp;Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="291"/>
        <source>Send &amp;Feedback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="294"/>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="315"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="316"/>
        <source>&amp;New Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="316"/>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="317"/>
        <source>&amp;Export Items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="318"/>
        <source>&amp;Edit User Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="321"/>
        <source>&amp;Backup Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="329"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="337"/>
        <source>&amp;Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="250"/>
        <location filename="../../src/ui/main/desktop_main.cpp" line="338"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="339"/>
        <source>Docs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="340"/>
        <source>Con&amp;tacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="341"/>
        <source>Tool &amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="342"/>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="343"/>
        <source>By Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="344"/>
        <source>By Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="345"/>
        <source>By &amp;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="346"/>
        <source>Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="352"/>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="353"/>
        <source>&amp;Add blog account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="357"/>
        <source>&amp;Accounts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="362"/>
        <source>Manage &amp;Tags...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="366"/>
        <source>Manage &amp;Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="369"/>
        <source>Database &amp;Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="372"/>
        <source>Update Records Seq  No...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="376"/>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="380"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="381"/>
        <source>Help &amp;Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="385"/>
        <source>&amp;Visit Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="391"/>
        <source>&amp;About Tavlo Desktop...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="413"/>
        <source>Show &amp;Main Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="416"/>
        <source>E&amp;xit Tavlo Deskop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmLogin</name>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="58"/>
        <source>Tavlo Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="63"/>
        <source>User Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="69"/>
        <source>Select one user to logon or select &quot;New User&quot; to create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="73"/>
        <source>&amp;New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="73"/>
        <source>Create a new user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="74"/>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="75"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="75"/>
        <source>Exit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="90"/>
        <source>&amp;Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="94"/>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="96"/>
        <source>User Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="102"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmPostEditNew</name>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="290"/>
        <location filename="../../src/ui/writer/post_editor.cpp" line="381"/>
        <location filename="../../src/ui/writer/post_editor.cpp" line="425"/>
        <location filename="../../src/ui/writer/post_editor.cpp" line="430"/>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="309"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="309"/>
        <source>Save the post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="311"/>
        <source>Save &amp;&amp; Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="311"/>
        <source>Save the post and close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="313"/>
        <source>Save and New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="315"/>
        <source>Save current post and create another new post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="318"/>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="318"/>
        <source>Publish post to blog accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="319"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="396"/>
        <location filename="../../src/ui/writer/post_editor.cpp" line="496"/>
        <source>Save changes to post?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmSubCatAdd</name>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="228"/>
        <source>Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="237"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="238"/>
        <source>Save &amp;&amp; &amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="239"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="242"/>
        <source>Sub category name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="243"/>
        <source>Parent category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="244"/>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="293"/>
        <source>Edt Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="314"/>
        <source>Please input category title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="336"/>
        <source>The category no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmSubjectCategoryMnt</name>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="60"/>
        <source>Category Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="70"/>
        <source>&amp;Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="71"/>
        <source>&amp;Edit Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="72"/>
        <source>&amp;Delete Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="73"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="75"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="96"/>
        <source>Category Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="98"/>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="195"/>
        <source>Root category can&apos;t be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="206"/>
        <source>Category can&apos;t be deleted because it is referenced by other records. Please delete other records first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="210"/>
        <source>你确认删除当前记录?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmTagMnt</name>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="38"/>
        <source>Tag Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="47"/>
        <source>Tag name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="52"/>
        <source>&amp;New Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="53"/>
        <source>&amp;Delete Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="54"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="55"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="56"/>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="150"/>
        <source>Title required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="164"/>
        <source>Please select a tag to edit or click &quot;New Tag&quot; to add a tag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="191"/>
        <source>Please select a tag to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="204"/>
        <source>Tag can&apos;t be deleted because it is referenced by other records. Please delete other records first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="208"/>
        <source>你确认删除当前记录?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmUpdate</name>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="39"/>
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
        <location filename="../../src/ui/tools/update_window.cpp" line="139"/>
        <source>Download error, please check your network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="151"/>
        <source>No update address is set. Set it as &quot;Address&quot; in the section [Update] of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="156"/>
        <source>The update address %1 is not an http or https address. Change &quot;Address&quot; in the section [Update] of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="178"/>
        <source>No new version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="181"/>
        <source>New version %1 is founded, current version is %2, continue to upgrade?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="200"/>
        <source>Can&apos;t open the downloaded file %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmUpdateSeqNo</name>
    <message>
        <location filename="../../src/ui/tools/record_sequence.cpp" line="13"/>
        <source>Update Record Sequence No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/tools/record_sequence.cpp" line="14"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmWriterOptions</name>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="33"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="38"/>
        <source>Before Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="39"/>
        <source>Prompt me to enter post title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="40"/>
        <source>Prompt me to select category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="41"/>
        <source>Prompt me to enter tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="46"/>
        <source>After Publishing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="48"/>
        <source>Open Blog URL to view the post in browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="59"/>
        <source>Use Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="63"/>
        <source>HTTP Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="63"/>
        <source>SOCKS5 Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="66"/>
        <source>Proxy server need authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="72"/>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="73"/>
        <source>Proxy Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="74"/>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="76"/>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="77"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="85"/>
        <source>Creating links to files for those exceeding </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="87"/>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="100"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="101"/>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="102"/>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="115"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="116"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
