<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AdbManager</name>
    <message>
        <location filename="../../src/addressbook/adb_manager.cpp" line="+57"/>
        <source>My Address Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+325"/>
        <source>Pleae input first name or last name.</source>
        <translation>Please enter a first name or a last name.</translation>
    </message>
</context>
<context>
    <name>DbConnectionManager</name>
    <message>
        <location filename="../../src/core/db_connection_manager.cpp" line="+27"/>
        <source>Cannot create the data folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Database connection has error. Please check &quot;tavlo.config&quot;.</source>
        <translation>The database connection failed. Please check &quot;tavlo.config&quot;.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The database is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&quot;tavlo.config&quot; names no database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The database &quot;%1&quot; named in &quot;tavlo.config&quot; is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database &quot;%1&quot; named in &quot;tavlo.config&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The database &quot;%1&quot; is used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The database file &quot;%1&quot; is empty: its data is lost. Restore a backup by copying appdata/tavlo.s3db of a backup folder (&quot;Tavlo Desktop/&lt;member number&gt;/&lt;date&gt;&quot;) over it, or delete it to start with a new database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteExport</name>
    <message>
        <location filename="../../src/managers/document_export.cpp" line="+19"/>
        <location filename="../../src/managers/note_export.cpp" line="+127"/>
        <location line="+8"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>the folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file is not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TActivityManager</name>
    <message>
        <location filename="../../src/managers/activity_manager.cpp" line="+52"/>
        <source>%1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The items beside &quot;%1&quot; could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+47"/>
        <location line="+38"/>
        <location line="+30"/>
        <source>Moving the item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+220"/>
        <source>There is no item &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-216"/>
        <source>The root &quot;%1&quot; stays where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; is not a work item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+75"/>
        <source>There is no item &quot;%1&quot; of the same member.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+75"/>
        <source>&quot;%1&quot; is neither an activity nor a subject.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-66"/>
        <source>&quot;%1&quot; cannot go into its own sub-tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+20"/>
        <source>There is no file item &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Deleting the items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The root &quot;%1&quot; stays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Completing the activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is not an activity.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplParams</name>
    <message>
        <location filename="../../src/core/appl_params.cpp" line="+83"/>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Cannot write the settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBlogAccountCheck</name>
    <message>
        <location filename="../../src/blog/site_categories.cpp" line="+209"/>
        <source>The API endpoint is not a web address. Please check it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The blog refused the account: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The blog did not list any blog of this account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The blog did not give its categories: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBlogPublishThread</name>
    <message>
        <location filename="../../src/blog/publish_thread.cpp" line="+220"/>
        <source>The transfer log could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finished publishing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Publishing failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+20"/>
        <source>Updating the post...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Starting to post...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The blog refused the post: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The blog refused the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+21"/>
        <location line="+16"/>
        <location line="+8"/>
        <location line="+94"/>
        <location line="+23"/>
        <location line="+23"/>
        <location line="+8"/>
        <source>Sending the item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-188"/>
        <location line="+37"/>
        <location line="+103"/>
        <source>The blog refused the item: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+131"/>
        <source>Uploading the file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The file could not be uploaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The blog refused the contact: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TContact</name>
    <message>
        <location filename="../../src/addressbook/address_book.cpp" line="+68"/>
        <source>The contact has no owner.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDataBackup</name>
    <message>
        <location filename="../../src/cli/cli_info.cpp" line="+53"/>
        <source>Directory for backup does not exists.</source>
        <translation>The backup folder does not exist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Directory for backup can&apos;t be written.</source>
        <translation>The backup folder cannot be written to.</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <location filename="../../src/core/ini_file.cpp" line="+179"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMicroManager</name>
    <message>
        <location filename="../../src/managers/micro_manager.cpp" line="+657"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSQLiteDatabase</name>
    <message>
        <location filename="../../src/core/sqlite_database.cpp" line="+151"/>
        <source>Field %1 Not found. Empty dataset</source>
        <translation>Field %1 not found: the dataset is empty</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+11"/>
        <source>Field not found in dataset: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Table is at End of File</source>
        <translation>The table is at its end</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+18"/>
        <source>Not an integer or numeric field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not a Blob field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to open database &quot;%1&quot; : %2</source>
        <translation>Failed to open the database &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to open database &quot;%1&quot; : unknown error</source>
        <translation>Failed to open the database &quot;%1&quot;: unknown error</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The disk is full (or the database has reached its size limit): the change was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+137"/>
        <source>Error executing SQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+45"/>
        <source>Could not prepare SQL statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Error executing SQL statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not retrieve data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Transaction already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cannot back up the database to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the copy is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the copy could not be closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSecretStore</name>
    <message>
        <location filename="../../src/app/main.cpp" line="+40"/>
        <source>No secret store was found on this desktop: blog passwords stay in the database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/secret_store.cpp" line="+79"/>
        <source>The secret store could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The secret store could not keep a password: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The secret store could not remove a password: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>the secret store did not answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <location filename="../../src/core/single_instance.cpp" line="+115"/>
        <source>No private folder for the lock of this data folder: a second program on it would not be noticed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The lock of this data folder could not be made (%1): a second program on it would not be noticed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tavlo Desktop is already running on this data folder (process %1). Its window is brought forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tavlo Desktop is already running on this data folder (process %1), but it does not answer. Close it, or end that process, and start again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSqliteDMConnect</name>
    <message>
        <location filename="../../src/core/db_connection.cpp" line="+10"/>
        <source>The database is not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSqlitePersist</name>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="+23"/>
        <location filename="../../src/managers/category_manager.cpp" line="+49"/>
        <location filename="../../src/model/persist.cpp" line="+66"/>
        <location filename="../../src/model/tavlo_object.cpp" line="+24"/>
        <source>The database is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/model/persist.cpp" line="+98"/>
        <location line="+17"/>
        <source>More than one record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSubjectCategoryManager</name>
    <message>
        <location filename="../../src/managers/category_manager.cpp" line="-36"/>
        <source>Category A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>My categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A category needs a title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No category condition for the item kind %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTavloObject</name>
    <message>
        <location filename="../../src/addressbook/address_book.cpp" line="-53"/>
        <location filename="../../src/model/categories.cpp" line="+76"/>
        <location filename="../../src/model/tavlo_object.cpp" line="+33"/>
        <source>The record is not attached to the database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserFile</name>
    <message>
        <location filename="../../src/core/user_files.cpp" line="+162"/>
        <source>is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is not a regular file (a device, pipe or socket)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserManager</name>
    <message>
        <location filename="../../src/users/user_manager.cpp" line="+135"/>
        <source>This user name is kept for the demo user, please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This user name is already taken, please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+82"/>
        <source>Please input user name.</source>
        <translation>Please enter a user name.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please input your E-mail.</source>
        <translation>Please enter your e-mail address.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E-mail format is error, please retry.</source>
        <translation>The e-mail address is not valid, please try again.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input your password.</source>
        <translation>Please enter your password.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>two passwords must be the same.</source>
        <translation>The two passwords must be the same.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select sex.</source>
        <translation>Please select your sex.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Classmates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/users/member_verifier.cpp" line="+27"/>
        <source>The password library could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The password could not be protected (out of memory).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserSetting</name>
    <message>
        <location filename="../../src/cli/cli_users.cpp" line="+71"/>
        <source>User selected has been deleted successfully.</source>
        <translation>The selected user has been deleted.</translation>
    </message>
</context>
<context>
    <name>TavloMessages</name>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="+295"/>
        <source>Password is error, please retry.</source>
        <translation>Wrong password, please try again.</translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="+108"/>
        <source>Confirm to exit user registration?</source>
        <translation>Do you want to leave the user registration?</translation>
    </message>
    <message>
        <location filename="../../src/ui/widgets/message_boxes.cpp" line="+131"/>
        <source>No program on this computer opens &quot;%1&quot;. Open the folder that holds it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Nothing on this computer could open the address. Copy it from here:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavloTexts</name>
    <message>
        <location filename="../../src/core/files.cpp" line="+222"/>
        <location line="+65"/>
        <location filename="../../src/managers/file_store.cpp" line="+282"/>
        <location line="+24"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot copy &quot;%1&quot;: no target was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot copy &quot;%1&quot;: the file &quot;%2&quot; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/managers/file_store.cpp" line="+51"/>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+14"/>
        <location line="+61"/>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="+24"/>
        <location line="+10"/>
        <location line="+13"/>
        <location line="+12"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+16"/>
        <location line="+12"/>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+9"/>
        <location line="+14"/>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+10"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <location line="+12"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Is Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>传输时间</source>
        <translation>Transfer Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>传输类型</source>
        <translation>Transfer Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资源类型</source>
        <translation>Resource Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="+24"/>
        <source>Not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for someone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/document_import.cpp" line="+298"/>
        <location line="+53"/>
        <location filename="../../src/managers/file_store.cpp" line="+154"/>
        <location line="+15"/>
        <source>Cannot store &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Cannot copy &quot;%1&quot;: the copy could not be written to the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Cannot make the category &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&quot;%1&quot; leads back to a folder already imported; it was not entered again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is where the program keeps its files; it was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/managers/file_store.cpp" line="-195"/>
        <source>&quot;%1&quot; is a link that leads outside the folder; it was not followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/managers/file_store.cpp" line="-216"/>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+173"/>
        <location line="+28"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-23"/>
        <source>&quot;%1&quot; cannot be linked: its name is not UTF-8. Copy it instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+60"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The import of &quot;%1&quot; was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot copy &quot;%1&quot;: no free name is left in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>There is no active file store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/paths.cpp" line="+106"/>
        <source>The stored file &quot;%1&quot; is refused: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <source>it has no path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-6"/>
        <source>its path holds a control character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its path leaves the files folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it leads outside the files folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TframeBlogAccts</name>
    <message>
        <location filename="../../src/cli/cli_blog.cpp" line="+133"/>
        <source>can not delete demo account.</source>
        <translation>The demo account cannot be deleted.</translation>
    </message>
    <message>
        <location filename="../../src/blog/site_categories.cpp" line="-236"/>
        <location line="+67"/>
        <location line="+196"/>
        <source>The blog address names no host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-226"/>
        <source>%1 did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The answer of %1 is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 answered with HTTP status %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TframeEditPIM</name>
    <message>
        <location filename="../../src/managers/work_items.cpp" line="+52"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deferred</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBlogAcctWizard</name>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="+139"/>
        <source>Please input blog URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please input correct hyperlink URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please input user id for blog API.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please input your password for blog API.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please input blog account type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please input endpoint for blog API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please input blog title.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmLogin</name>
    <message>
        <location filename="../../src/cli/cli_session.cpp" line="+133"/>
        <source>Password is error, please retry.</source>
        <translation>Wrong password, please try again.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../src/core/update_check.cpp" line="+51"/>
        <source>the server answered with HTTP status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>No update address is set: key &quot;Address&quot; of section [Update] in Global.ini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The update address %1 is not an http or https address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The update check was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 did not answer within %2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The product information at %1 is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the product information at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The product information at %1 is not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The download address %1 is not an http or https address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+56"/>
        <location line="+10"/>
        <source>Can&apos;t write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-16"/>
        <source>The download was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 sent nothing for %2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t download %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlRpc</name>
    <message>
        <location filename="../../src/blog/blog_calls.cpp" line="+60"/>
        <source>The file %1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The record is not attached to the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+105"/>
        <source>A post is sent with metaWeblog.newPost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/xmlrpc.cpp" line="+229"/>
        <source>XML-RPC cannot carry a number that is not finite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The XML-RPC request could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+67"/>
        <source>the response has neither params nor fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unexpected element %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The XML-RPC response could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>expected %1, found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a document type declaration is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no methodResponse element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a value is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the fault is not a struct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>values are nested too deeply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>text beside a typed value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>a value holds two types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the value is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>an integer is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a boolean is neither 1 nor 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a double is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a date-time is not in ISO 8601 form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a base64 value is not base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>unknown value type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>unexpected element %1 in a member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a struct member lacks its name or value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an array lacks its data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/blog/xmlrpc_client.cpp" line="+27"/>
        <source>Nothing answers at %1: the connection was refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The host of %1 was not found. Is the address right?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 closed the connection without an answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request to %1 was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The secure connection to %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The network is not available to reach %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The proxy could not be used to reach %1. Please check the proxy under Tools, Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proxy refused the user name or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is nothing at %1 (not found).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 refused the access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server at %1 failed to answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The blog&apos;s interface gave an empty answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address does not answer as a blog interface (XML-RPC). Please check the API endpoint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The blog answered with error %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The XML-RPC address %1 is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+56"/>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The XML-RPC server %1 did not answer within %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The answer of the XML-RPC server %1 is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The XML-RPC server %1 answered with HTTP status %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo</name>
    <message>
        <location filename="../../src/core/database_file.cpp" line="+15"/>
        <source>The database schema is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot create the database &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/core/tavlo_error.cpp" line="+12"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::TavloApplication</name>
    <message>
        <location filename="../../src/services/tavlo_application.cpp" line="+317"/>
        <source>The database is not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TBlogAccountListView</name>
    <message>
        <location filename="../../src/ui/blog/blog_account_list.cpp" line="+22"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TBrowserFrame</name>
    <message>
        <location filename="../../src/ui/documents/doc_preview.cpp" line="+286"/>
        <source>Tags:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TContactListModel</name>
    <message>
        <location filename="../../src/ui/contacts/contacts_list.cpp" line="+153"/>
        <source>Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Job Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TDataBackup</name>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="+25"/>
        <source>Data Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data Backup: backup the application and all data, should select target directory.</source>
        <translation>Data Backup: back up the program and all its data to a folder you choose.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For data security, we recommend that you backup your data regularly.</source>
        <translation>To keep your data safe, we recommend that you back it up regularly.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+53"/>
        <source>Target Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-48"/>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bac&amp;kup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Directory for backup can&apos;t be empty.</source>
        <translation>Please choose a folder for the backup.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Directory for backup does&apos;t exists.</source>
        <translation>The backup folder does not exist.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Backup data successfully.</source>
        <translation>The data has been backed up.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Directory for backup does not exists.</source>
        <translation>The backup folder does not exist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Directory for backup can&apos;t be written.</source>
        <translation>The backup folder cannot be written to.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Backup failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Confirm to exit user management?</source>
        <translation>Do you want to leave user management?</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TDateEdit</name>
    <message>
        <location filename="../../src/ui/widgets/date_edit.cpp" line="+75"/>
        <source>Type a date as %1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Pick a date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TDocListModel</name>
    <message>
        <location filename="../../src/ui/documents/doc_list.cpp" line="+153"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TErrorReport</name>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="+200"/>
        <source>%s - Application Error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use Ctrl+C to copy the report to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send bug report using default mail client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Tavlo Application Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TFileView</name>
    <message>
        <location filename="../../src/ui/documents/doc_preview.cpp" line="-126"/>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TItemListModel</name>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="+155"/>
        <location line="+121"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+113"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Is Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TMultiNavigatorFrame</name>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="+231"/>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search tag here</source>
        <translation>Search tags here</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add &amp;Sub Category</source>
        <translation>Add &amp;Subcategory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TQelAbout</name>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="+19"/>
        <source>About Tavlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TRibbon</name>
    <message>
        <location filename="../../src/ui/widgets/ribbon.cpp" line="+75"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TSearchBox</name>
    <message>
        <location filename="../../src/ui/main/search_box.cpp" line="+395"/>
        <source>Indexing %p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The search index is being built</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search everything (Ctrl+K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Search is not available: the database has no full-text index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-392"/>
        <location line="+396"/>
        <source>no match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-427"/>
        <source>The search index is being built: some items are not found yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The search index is not complete: it is built again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The search failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+508"/>
        <source>&quot;%1&quot; cannot be shown: it may have been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TSearchResultsModel</name>
    <message>
        <location line="-489"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+14"/>
        <source>(no title)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TTagListModel</name>
    <message>
        <location filename="../../src/ui/navigation/tag_list.cpp" line="+98"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Latest Used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserMaintChangePwd</name>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="+32"/>
        <source>Edit User Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit User Infomation</source>
        <translation>Edit User Information</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please change your password periodically to protect your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>I want to change password</source>
        <translation>I want to change my password</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please input user name.</source>
        <translation>Please enter a user name.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Your old password is error, please try again.</source>
        <translation>The old password is wrong, please try again.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password length should no less than 3.</source>
        <translation>The password must be at least 3 characters long.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>two passwords must be the same.</source>
        <translation>The two passwords must be the same.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User information has changed.</source>
        <translation>The user information has been changed.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Confirm to exit user management?</source>
        <translation>Do you want to leave user management?</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserNewInfo</name>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="+17"/>
        <location line="+41"/>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please fill the form below:</source>
        <translation>Please fill in the form below:</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserNewMain</name>
    <message>
        <location line="-108"/>
        <source>Tavlo New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserSetting</name>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="+21"/>
        <source>User Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Management: Edit User Information, Change Password, Delete Current User, Backup Data etc.</source>
        <translation>User Management: edit your information, change your password, delete the current user, back up the data and more.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit User Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Current User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Confirm to delete this user? \n\rClick [Yes] to confirm, [No] to cancel.</source>
        <translation>Delete this user?
Click [Yes] to confirm, [No] to cancel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User selected has been deleted.</source>
        <translation>The selected user has been deleted.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>User selected has been deleted successfully.</source>
        <translation>The selected user has been deleted.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Confirm to exit user management?</source>
        <translation>Do you want to leave user management?</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TWorkItemListModel</name>
    <message>
        <location filename="../../src/ui/activities/work_item_tree.cpp" line="+369"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TWriterTagVTree</name>
    <message>
        <location filename="../../src/ui/navigation/tag_list.cpp" line="+108"/>
        <source>All Tags</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframAddressBook</name>
    <message>
        <location filename="../../src/ui/contacts/address_book_frame.cpp" line="+68"/>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Edit group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Delete group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+138"/>
        <source>The contact was changed. Save the changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Resources Count</source>
        <translation>Resource Count</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+46"/>
        <location line="+69"/>
        <source>Please select one record first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+69"/>
        <source>Confirm to delete?</source>
        <translation>Do you want to delete it?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import vCard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Importing %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2 imported, %3 updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skipped cards:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+21"/>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export vCard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cannot write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n contact(s) written to %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframDocListMain</name>
    <message>
        <location filename="../../src/ui/documents/doc_list_main.cpp" line="+69"/>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open in new window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Resources Count</source>
        <translation>Resource Count</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Can&apos;t find %1 .</source>
        <translation>Cannot find %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The document is not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Please select one record first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Export to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>These files could not be written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n file(s) written to %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframFckEditor</name>
    <message>
        <location filename="../../src/ui/widgets/html_editor_frame.cpp" line="+112"/>
        <source>Start writing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+179"/>
        <source>en</source>
        <comment>the language code of the HTML editor&apos;s own texts</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeAttachment</name>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="+26"/>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeBlogAccts</name>
    <message>
        <location filename="../../src/ui/blog/blog_accounts.cpp" line="+107"/>
        <source>&amp;Sync Tavlo Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Config Account</source>
        <translation>&amp;Configure Account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tavlo Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+14"/>
        <source>Please select a blog account to config.</source>
        <translation>Please select a blog account to configure.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>can not delete demo account.</source>
        <translation>The demo account cannot be deleted.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm to delete?</source>
        <translation>Do you want to delete it?</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeBlogPublishStatus</name>
    <message>
        <location filename="../../src/ui/blog/publish_status.cpp" line="+20"/>
        <source>Publishing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeDocList</name>
    <message>
        <location filename="../../src/ui/documents/doc_list.cpp" line="+201"/>
        <source>Resources Count</source>
        <translation>Resource Count</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Confirm to delete?</source>
        <translation>Do you want to delete it?</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeEditAcct</name>
    <message>
        <location filename="../../src/ui/blog/blog_accounts.cpp" line="-174"/>
        <source> Blog </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Blog URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blog Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blog Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> API </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>API Endpoint:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeEditNote</name>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="+29"/>
        <source>Title hear</source>
        <translation>Title here</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add tags here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source url here</source>
        <translation>Source URL here</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeEditPIM</name>
    <message>
        <location filename="../../src/ui/activities/item_editor.cpp" line="+70"/>
        <source>Show or hide the details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click to set title...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tags:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open the file&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stored at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Title required.</source>
        <translation>A title is required.</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>&quot;%1&quot; is not a date. Type it as %2 or %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The end is before the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The document is not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeEditPost</name>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="+84"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+49"/>
        <source>Manage categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-23"/>
        <source>To be published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>My category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Publish date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Title required.</source>
        <translation>A title is required.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No category selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tag required.</source>
        <translation>A tag is required.</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeNewBlogAcct</name>
    <message>
        <location filename="../../src/ui/blog/new_blog_account.cpp" line="+70"/>
        <source>This wizard creates a blog account to which Tavlo Desktop publishes your local posts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please select your blog type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm to save the blog account setting</source>
        <translation>Please confirm the blog account settings</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Set proxy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Web address of your &amp;blog:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is the web address that visitors use to read your blog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Username</source>
        <translation>&amp;Username:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Blog type you use(&amp;T):</source>
        <translation>Blog &amp;type you use:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The remote URL to post the entry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please enter account nickname(&amp;N):</source>
        <translation>Please enter an account &amp;nickname:</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+307"/>
        <source>Reading your blog...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-302"/>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Welcome to New Blog Account Wizard</source>
        <translation>Welcome to the New Blog Account Wizard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Account Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Complete your blog account setting</source>
        <translation>Complete your blog account settings</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>The blog account api infomation has been discovered automatically.</source>
        <translation>The blog account&apos;s API information has been discovered automatically.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The blog&apos;s interface was not found at this address. Please choose the blog type and enter its API endpoint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing answered at %1. Please check the address, or choose the blog type and enter its API endpoint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Checking your account at the blog...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The account could not be checked at the blog:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Your blog account setting has been finished.</source>
        <translation>Your blog account is set up.</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeTagComplete</name>
    <message>
        <location filename="../../src/ui/activities/tag_complete.cpp" line="+31"/>
        <source>Enter to add tag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Remove tag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeTagSelector</name>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="+229"/>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Tags(Splitted by , ; | ):</source>
        <translation>Tags (separated by , ; | ):</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeTavloNavigator</name>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="-108"/>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &amp;Sub Category</source>
        <translation>Add &amp;Subcategory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeToDoListMaint</name>
    <message>
        <location filename="../../src/ui/activities/todo_list.cpp" line="+37"/>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+232"/>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-185"/>
        <source>All statuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>All priorities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>S&amp;ave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Tick to complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Save changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeWorkItemList</name>
    <message>
        <location filename="../../src/ui/activities/work_item_list.cpp" line="+90"/>
        <source>filter text in list</source>
        <translation>Filter the list by text</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show every match in one list, wherever it lies in the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Delete the chosen items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the item up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the item down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the item a level up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the item into the one above it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+87"/>
        <location line="+16"/>
        <source>Please select a parent node first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-274"/>
        <location line="+385"/>
        <location line="+28"/>
        <source>Please select one record first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Confirm to delete?</source>
        <translation>Do you want to delete it?</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>File does not exists. Open the file location?</source>
        <translation>The file does not exist. Open its folder?</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeWriterMain</name>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="+46"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;New Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;Main Form</source>
        <translation>Show &amp;Main Window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+80"/>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Publish...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Resources Count</source>
        <translation>Resource Count</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeWriterPostList</name>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="+261"/>
        <source>Resources Count</source>
        <translation>Resource Count</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+21"/>
        <location line="+24"/>
        <location line="+25"/>
        <source>Please select one record first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Confirm to delete?</source>
        <translation>Do you want to delete it?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Export to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>These notes could not be written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n page(s) written to %1. Open that folder?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmBlogAcctsMnt</name>
    <message>
        <location filename="../../src/ui/blog/blog_accounts.cpp" line="+191"/>
        <source>Blog Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmBlogAcctsSelect</name>
    <message>
        <location filename="../../src/ui/blog/publish_target.cpp" line="+74"/>
        <source>Select Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Read the blog&apos;s categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Site Categories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Publish on the blog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send as a draft (not shown to readers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Publish as a new post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open blog account URL after published</source>
        <translation>Open the blogs after publishing</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1: sent to the blog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: the post published there before is updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the post published there before is updated as a draft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: published as a new post.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: sent as a new draft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tick the blogs to publish to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Publishing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmBlogPublishStatus</name>
    <message>
        <location filename="../../src/ui/blog/publish_status.cpp" line="+17"/>
        <source>Publishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publishing failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publishing failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmContactEdit</name>
    <message>
        <location filename="../../src/ui/contacts/contact_edit.cpp" line="+158"/>
        <source>First name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nick name:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organization:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Job Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IM 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office tel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other tel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country / District:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Province/State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+30"/>
        <source>City:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Postal code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Street:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-28"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Country/District:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Postal Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home tel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese Birthday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Birthday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anniversary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IM 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IM 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Working Phone</source>
        <translation>Work Phone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fax Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Video Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Other Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+203"/>
        <source>Pleae input first name or last name.</source>
        <translation>Please enter a first name or a last name.</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmContactGroupEdit</name>
    <message>
        <location filename="../../src/ui/contacts/contact_group_edit.cpp" line="+21"/>
        <source>联系人分组</source>
        <translation>Contact Group</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>保存 (&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存并新增 (&amp;N)</source>
        <translation>Save and &amp;New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关闭 (&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注：</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Please input group name.</source>
        <translation>Please enter a group name.</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmDesktopMain</name>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="+151"/>
        <location line="+504"/>
        <source>Tavlo Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <source>&amp;About Tavlo Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+165"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <location line="+8"/>
        <location line="+21"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+72"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-71"/>
        <source>N&amp;ew Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <location line="+26"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-82"/>
        <source>S&amp;ave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <location line="+26"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+40"/>
        <location line="+27"/>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+60"/>
        <location line="+11"/>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-70"/>
        <source>&amp;Activity Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Editor Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+26"/>
        <location line="+135"/>
        <source>&amp;Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-160"/>
        <source>filter text in list</source>
        <translation>Filter the list by text</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Open selected file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Default Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>&amp;Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>&amp;Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I&amp;mport Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Op&amp;en Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import vCard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport vCard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+101"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-100"/>
        <source>&amp;New Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show in &amp;Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>My &amp;profile...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visit &amp;Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for &amp;Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send &amp;Feedback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export Items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit User Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Backup Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Con&amp;tacts</source>
        <translation>&amp;Contacts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool &amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By &amp;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add blog account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Accounts...</source>
        <translation>&amp;Blog accounts...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manage &amp;Tags...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manage &amp;Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Database &amp;Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Records Seq  No...</source>
        <translation>Update Record Sequence Numbers...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help &amp;Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Visit Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;About Tavlo Desktop...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Show &amp;Main Form</source>
        <translation>Show &amp;Main Window</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit Tavlo Deskop</source>
        <translation>E&amp;xit Tavlo Desktop</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmDocEditNew</name>
    <message>
        <location filename="../../src/ui/documents/doc_editor.cpp" line="+24"/>
        <source>Publish to Accounts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmGuide</name>
    <message>
        <location filename="../../src/ui/tools/guide_window.cpp" line="+22"/>
        <source>Tavlo Desktop Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The guide is not installed with this copy of the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmImportDoc</name>
    <message>
        <location filename="../../src/ui/documents/import_windows.cpp" line="+245"/>
        <location line="+35"/>
        <source>Import Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Source files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Source Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Note: Check Link to just create a  link to the file but not to import the file content into system. Recommend you to create link for large amount file, for example for those larger than 40MB or 50MB.</source>
        <translation>Note: tick &quot;Link&quot; to store only a link to the file instead of importing its content. Links are recommended for large files, for example those larger than 40 MB or 50 MB.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skip files already stored (same size and content)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Any File(*.*)</source>
        <translation>Any File (*.*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select one record first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmImportFolder</name>
    <message>
        <location line="+66"/>
        <location line="+52"/>
        <source>Import Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Source folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recursive with sub-directory</source>
        <translation>Include sub-folders</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create category for directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When file size exceeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>MB, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>then create a link to the file, otherwise copy files to system data directory.</source>
        <translation>link to the file; smaller files are copied into the data folder.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Skip files already stored (same size and content)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow links that lead outside the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Please choose a folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmImportProgress</name>
    <message>
        <location line="-313"/>
        <source>Importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Total Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>... and more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These could not be imported:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files stored already, with the same size and content, were skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmKeyboardShortcuts</name>
    <message>
        <location filename="../../src/ui/tools/shortcuts_window.cpp" line="+66"/>
        <source>Show or hide the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt, F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the next field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmLogin</name>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="-236"/>
        <source>Tavlo Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select one user to logon or select &quot;New User&quot; to create one.</source>
        <translation>Select a user to log on, or &quot;New User&quot; to create one.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Please input the password first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmNewBlogAcct</name>
    <message>
        <location filename="../../src/ui/blog/new_blog_account.cpp" line="+11"/>
        <source>New Blog Account Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmPostEditNew</name>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="+40"/>
        <location line="+103"/>
        <location line="+49"/>
        <location line="+5"/>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;&amp; Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the post and close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save and New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save current post and create another new post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Publish post to blog accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+105"/>
        <source>Save changes to post?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmSubCatAdd</name>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="+228"/>
        <source>Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;&amp; &amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sub category name:</source>
        <translation>Subcategory name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Edt Category</source>
        <translation>Edit Category</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please input category title.</source>
        <translation>Please enter a category title.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The category no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmSubjectCategoryMnt</name>
    <message>
        <location line="-276"/>
        <source>Category Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Category Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Root category can&apos;t be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Category can&apos;t be deleted because it is referenced by other records. Please delete other records first.</source>
        <translation>The category cannot be deleted because other records refer to it. Please delete those records first.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>你确认删除当前记录?</source>
        <translation>Do you want to delete this record?</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmTagMnt</name>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="-208"/>
        <source>Tag Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tag name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;New Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Title required.</source>
        <translation>A title is required.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please select a tag to edit or click &quot;New Tag&quot; to add a tag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please select a tag to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tag can&apos;t be deleted because it is referenced by other records. Please delete other records first.</source>
        <translation>The tag cannot be deleted because other records refer to it. Please delete those records first.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>你确认删除当前记录?</source>
        <translation>Do you want to delete this record?</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmUpdate</name>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="+39"/>
        <source>Tavlo Software Updater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Main program will be closed after updating, so save your data before clicking update button.</source>
        <translation>The program closes after updating: save your data before clicking the Update button.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Update Infomation</source>
        <translation>Update Information</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version at the web:</source>
        <translation>Version on the web:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Company name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Download error, please check your network connection.</source>
        <translation>The download failed, please check your network connection.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No update address is set. Set it as &quot;Address&quot; in the section [Update] of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update address %1 is not an http or https address. Change &quot;Address&quot; in the section [Update] of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No new version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New version %1 is founded, current version is %2, continue to upgrade?</source>
        <translation>Version %1 is available (you have %2). Upgrade now?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Can&apos;t open the downloaded file %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmUpdateSeqNo</name>
    <message>
        <location filename="../../src/ui/tools/record_sequence.cpp" line="+13"/>
        <source>Update Record Sequence No</source>
        <translation>Update Record Sequence Numbers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmWriterOptions</name>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="+34"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt me to enter post title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt me to select category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt me to enter tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>After Publishing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Blog URL to view the post in browser</source>
        <translation>Open the blog to view the post in the browser</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show blog publishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTTP Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SOCKS5 Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy server need authentication</source>
        <translation>The proxy server needs authentication</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Creating links to files for those exceeding </source>
        <translation>Create links to files larger than </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
