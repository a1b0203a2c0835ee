<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AdbManager</name>
    <message>
        <location filename="../../src/addressbook/adb_manager.cpp" line="+57"/>
        <source>My Address Book</source>
        <translation>我的通讯录</translation>
    </message>
    <message>
        <location line="+325"/>
        <source>Pleae input first name or last name.</source>
        <translation>请输入名或姓。</translation>
    </message>
</context>
<context>
    <name>DbConnectionManager</name>
    <message>
        <location filename="../../src/core/db_connection_manager.cpp" line="+27"/>
        <source>Cannot create the data folder &quot;%1&quot;</source>
        <translation>无法创建数据文件夹“%1”</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Database connection has error. Please check &quot;tavlo.config&quot;.</source>
        <translation>数据库连接出错，请检查“tavlo.config”。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The database is not open</source>
        <translation>数据库未打开</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&quot;tavlo.config&quot; names no database file.</source>
        <translation>“tavlo.config”没有指定数据库文件。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The database &quot;%1&quot; named in &quot;tavlo.config&quot; is a folder.</source>
        <translation>“tavlo.config”中指定的数据库“%1”是一个文件夹。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database &quot;%1&quot; named in &quot;tavlo.config&quot; does not exist.</source>
        <translation>“tavlo.config”中指定的数据库“%1”不存在。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The database &quot;%1&quot; is used instead.</source>
        <translation>改用数据库“%1”。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The database file &quot;%1&quot; is empty: its data is lost. Restore a backup by copying appdata/tavlo.s3db of a backup folder (&quot;Tavlo Desktop/&lt;member number&gt;/&lt;date&gt;&quot;) over it, or delete it to start with a new database.</source>
        <translation>数据库文件“%1”是空的：其中的数据已丢失。请把某个备份文件夹（“Tavlo Desktop/&lt;会员编号&gt;/&lt;日期&gt;”）中的 appdata/tavlo.s3db 复制过来覆盖它以恢复备份，或者删除它以新建数据库。</translation>
    </message>
</context>
<context>
    <name>NoteExport</name>
    <message>
        <location filename="../../src/managers/document_export.cpp" line="+19"/>
        <location filename="../../src/managers/note_export.cpp" line="+127"/>
        <location line="+8"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>the folder cannot be made</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file is not found</source>
        <translation>找不到文件</translation>
    </message>
</context>
<context>
    <name>TActivityManager</name>
    <message>
        <location filename="../../src/managers/activity_manager.cpp" line="+52"/>
        <source>%1 failed: %2</source>
        <translation>%1失败：%2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The items beside &quot;%1&quot; could not be read.</source>
        <translation>无法读取“%1”旁边的条目。</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+47"/>
        <location line="+38"/>
        <location line="+30"/>
        <source>Moving the item</source>
        <translation>移动条目</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+220"/>
        <source>There is no item &quot;%1&quot;.</source>
        <translation>没有条目“%1”。</translation>
    </message>
    <message>
        <location line="-216"/>
        <source>The root &quot;%1&quot; stays where it is.</source>
        <translation>根节点“%1”不能移动。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; is not a work item.</source>
        <translation>“%1”不是工作条目。</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+75"/>
        <source>There is no item &quot;%1&quot; of the same member.</source>
        <translation>同一用户没有条目“%1”。</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+75"/>
        <source>&quot;%1&quot; is neither an activity nor a subject.</source>
        <translation>“%1”既不是活动也不是主题。</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>&quot;%1&quot; cannot go into its own sub-tree.</source>
        <translation>“%1”不能移到它自己的子树中。</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+20"/>
        <source>There is no file item &quot;%1&quot;.</source>
        <translation>没有文件条目“%1”。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Deleting the items</source>
        <translation>删除条目</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The root &quot;%1&quot; stays.</source>
        <translation>根节点“%1”保留。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Completing the activity</source>
        <translation>完成活动</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is not an activity.</source>
        <translation>“%1”不是活动。</translation>
    </message>
</context>
<context>
    <name>TApplParams</name>
    <message>
        <location filename="../../src/core/appl_params.cpp" line="+83"/>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Cannot write the settings</source>
        <translation>无法写入设置</translation>
    </message>
</context>
<context>
    <name>TBlogAccountCheck</name>
    <message>
        <location filename="../../src/blog/site_categories.cpp" line="+209"/>
        <source>The API endpoint is not a web address. Please check it.</source>
        <translation>API 地址不是网址，请检查。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The blog refused the account: %1</source>
        <translation>博客拒绝了该账户：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The blog did not list any blog of this account.</source>
        <translation>博客没有列出该账户的任何博客。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The blog did not give its categories: %1</source>
        <translation>博客没有提供其分类：%1</translation>
    </message>
</context>
<context>
    <name>TBlogPublishThread</name>
    <message>
        <location filename="../../src/blog/publish_thread.cpp" line="+220"/>
        <source>The transfer log could not be written.</source>
        <translation>无法写入传输日志。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Finished publishing.</source>
        <translation>发布完成。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Publishing failed: %1</source>
        <translation>发布失败：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+20"/>
        <source>Updating the post...</source>
        <translation>正在更新文章...</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Starting to post...</source>
        <translation>开始发布...</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The blog refused the post: %1</source>
        <translation>博客拒绝了文章：%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The blog refused the file: %1</source>
        <translation>博客拒绝了文件：%1</translation>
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
        <translation>正在发送...</translation>
    </message>
    <message>
        <location line="-188"/>
        <location line="+37"/>
        <location line="+103"/>
        <source>The blog refused the item: %1</source>
        <translation>博客拒绝了该项目：%1</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+131"/>
        <source>Uploading the file...</source>
        <translation>正在上传文件...</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The file could not be uploaded: %1</source>
        <translation>文件无法上传：%1</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The blog refused the contact: %1</source>
        <translation>博客拒绝了联系人：%1</translation>
    </message>
</context>
<context>
    <name>TContact</name>
    <message>
        <location filename="../../src/addressbook/address_book.cpp" line="+68"/>
        <source>The contact has no owner.</source>
        <translation>该联系人没有所有者。</translation>
    </message>
</context>
<context>
    <name>TDataBackup</name>
    <message>
        <location filename="../../src/cli/cli_info.cpp" line="+53"/>
        <source>Directory for backup does not exists.</source>
        <translation>备份目录不存在。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Directory for backup can&apos;t be written.</source>
        <translation>备份目录不可写。</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <location filename="../../src/core/ini_file.cpp" line="+179"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
</context>
<context>
    <name>TMicroManager</name>
    <message>
        <location filename="../../src/managers/micro_manager.cpp" line="+657"/>
        <source>Activities</source>
        <translation>活动</translation>
    </message>
</context>
<context>
    <name>TSQLiteDatabase</name>
    <message>
        <location filename="../../src/core/sqlite_database.cpp" line="+319"/>
        <source>The disk is full (or the database has reached its size limit): the change was not saved.</source>
        <translation>磁盘已满（或数据库已达到大小上限）：更改未保存。</translation>
    </message>
    <message>
        <location line="-168"/>
        <source>Field %1 Not found. Empty dataset</source>
        <translation>找不到字段 %1。数据集为空</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+11"/>
        <source>Field not found in dataset: %1</source>
        <translation>数据集中找不到字段：%1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Table is at End of File</source>
        <translation>数据表已到末尾</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+18"/>
        <source>Not an integer or numeric field</source>
        <translation>不是整数或数值字段</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not a Blob field</source>
        <translation>不是 Blob 字段</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to open database &quot;%1&quot; : %2</source>
        <translation>无法打开数据库“%1”：%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to open database &quot;%1&quot; : unknown error</source>
        <translation>无法打开数据库“%1”：未知错误</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+137"/>
        <source>Error executing SQL</source>
        <translation>执行 SQL 出错</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+45"/>
        <source>Could not prepare SQL statement</source>
        <translation>无法准备 SQL 语句</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Error executing SQL statement</source>
        <translation>执行 SQL 语句出错</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not retrieve data</source>
        <translation>无法读取数据</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Transaction already open</source>
        <translation>事务已经打开</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cannot back up the database to &quot;%1&quot;: %2</source>
        <translation>无法把数据库备份到“%1”：%2</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the copy is damaged: %1</source>
        <translation>副本已损坏：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the copy could not be closed</source>
        <translation>无法关闭副本</translation>
    </message>
</context>
<context>
    <name>TSecretStore</name>
    <message>
        <location filename="../../src/core/secret_store.cpp" line="+79"/>
        <source>The secret store could not be read: %1</source>
        <translation>无法读取密钥存储：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The secret store could not keep a password: %1</source>
        <translation>密钥存储无法保存密码：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The secret store could not remove a password: %1</source>
        <translation>密钥存储无法删除密码：%1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>the secret store did not answer</source>
        <translation>密钥存储没有响应</translation>
    </message>
    <message>
        <location filename="../../src/app/main.cpp" line="+40"/>
        <source>No secret store was found on this desktop: blog passwords stay in the database file.</source>
        <translation>此桌面上没有找到密钥存储：博客密码仍保存在数据库文件中。</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <location filename="../../src/core/single_instance.cpp" line="+115"/>
        <source>No private folder for the lock of this data folder: a second program on it would not be noticed.</source>
        <translation>无法为此数据文件夹的锁找到私有文件夹：在其上启动的第二个程序将不会被发现。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The lock of this data folder could not be made (%1): a second program on it would not be noticed.</source>
        <translation>无法创建此数据文件夹的锁（%1）：在其上启动的第二个程序将不会被发现。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tavlo Desktop is already running on this data folder (process %1). Its window is brought forward.</source>
        <translation>Tavlo Desktop 已在此数据文件夹上运行（进程 %1），已将其窗口置于前台。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tavlo Desktop is already running on this data folder (process %1), but it does not answer. Close it, or end that process, and start again.</source>
        <translation>Tavlo Desktop 已在此数据文件夹上运行（进程 %1），但没有响应。请关闭它或结束该进程，然后重新启动。</translation>
    </message>
</context>
<context>
    <name>TSqliteDMConnect</name>
    <message>
        <location filename="../../src/core/db_connection.cpp" line="+10"/>
        <source>The database is not open</source>
        <translation>数据库未打开</translation>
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
        <translation>数据库未打开</translation>
    </message>
    <message>
        <location filename="../../src/model/persist.cpp" line="+98"/>
        <location line="+17"/>
        <source>More than one record</source>
        <translation>记录多于一条</translation>
    </message>
</context>
<context>
    <name>TSubjectCategoryManager</name>
    <message>
        <location filename="../../src/managers/category_manager.cpp" line="-36"/>
        <source>Category A</source>
        <translation>分类 A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category B</source>
        <translation>分类 B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category C</source>
        <translation>分类 C</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>My categories</source>
        <translation>我的分类</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A category needs a title.</source>
        <translation>分类需要标题。</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No category condition for the item kind %1</source>
        <translation>条目类型 %1 没有分类条件</translation>
    </message>
</context>
<context>
    <name>TTavloObject</name>
    <message>
        <location filename="../../src/addressbook/address_book.cpp" line="-53"/>
        <location filename="../../src/model/categories.cpp" line="+76"/>
        <location filename="../../src/model/tavlo_object.cpp" line="+33"/>
        <source>The record is not attached to the database</source>
        <translation>该记录未关联到数据库</translation>
    </message>
</context>
<context>
    <name>TUserFile</name>
    <message>
        <location filename="../../src/core/user_files.cpp" line="+162"/>
        <source>is a folder, not a file</source>
        <translation>是文件夹，不是文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is not a regular file (a device, pipe or socket)</source>
        <translation>不是普通文件（设备、管道或套接字）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>is larger than %1 MB</source>
        <translation>大于 %1 MB</translation>
    </message>
</context>
<context>
    <name>TUserManager</name>
    <message>
        <location filename="../../src/users/user_manager.cpp" line="+157"/>
        <location line="+82"/>
        <source>Please input user name.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please input your E-mail.</source>
        <translation>请输入您的电子邮件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E-mail format is error, please retry.</source>
        <translation>电子邮件格式错误，请重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input your password.</source>
        <translation>请输入您的密码。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>two passwords must be the same.</source>
        <translation>两次输入的密码必须相同。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select sex.</source>
        <translation>请选择性别。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Classmates</source>
        <translation>同学</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friends</source>
        <translation>朋友</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Family</source>
        <translation>家人</translation>
    </message>
    <message>
        <location line="-167"/>
        <source>This user name is kept for the demo user, please choose another one.</source>
        <translation>此用户名保留给演示用户，请另选一个。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This user name is already taken, please choose another one.</source>
        <translation>此用户名已被使用，请另选一个。</translation>
    </message>
    <message>
        <location filename="../../src/users/member_verifier.cpp" line="+27"/>
        <source>The password library could not be started.</source>
        <translation>无法启动密码库。</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The password could not be protected (out of memory).</source>
        <translation>无法保护密码（内存不足）。</translation>
    </message>
</context>
<context>
    <name>TUserSetting</name>
    <message>
        <location filename="../../src/cli/cli_users.cpp" line="+71"/>
        <source>User selected has been deleted successfully.</source>
        <translation>所选用户已成功删除。</translation>
    </message>
</context>
<context>
    <name>TavloMessages</name>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="+295"/>
        <source>Password is error, please retry.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="+108"/>
        <source>Confirm to exit user registration?</source>
        <translation>确认退出用户注册吗？</translation>
    </message>
    <message>
        <location filename="../../src/ui/widgets/message_boxes.cpp" line="+146"/>
        <source>Nothing on this computer could open the address. Copy it from here:</source>
        <translation>本机没有能打开该地址的程序。请从这里复制：</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>No program on this computer opens &quot;%1&quot;. Open the folder that holds it?</source>
        <translation>此计算机上没有程序能打开“%1”。要打开它所在的文件夹吗？</translation>
    </message>
</context>
<context>
    <name>TavloTexts</name>
    <message>
        <location filename="../../src/core/paths.cpp" line="+106"/>
        <source>The stored file &quot;%1&quot; is refused: %2</source>
        <translation>存储的文件“%1”被拒绝：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <source>it has no path.</source>
        <translation>它没有路径。</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>its path holds a control character.</source>
        <translation>它的路径含有控制字符。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its path leaves the files folder.</source>
        <translation>它的路径离开了文件文件夹。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it leads outside the files folder.</source>
        <translation>它指向文件文件夹之外。</translation>
    </message>
    <message>
        <location filename="../../src/managers/file_store.cpp" line="+293"/>
        <source>&quot;%1&quot; cannot be linked: its name is not UTF-8. Copy it instead.</source>
        <translation>无法链接“%1”：它的名称不是 UTF-8。请改为复制。</translation>
    </message>
    <message>
        <location filename="../../src/managers/document_import.cpp" line="+515"/>
        <location filename="../../src/managers/file_store.cpp" line="+38"/>
        <source>&quot;%1&quot; is a link that leads outside the folder; it was not followed.</source>
        <translation>“%1”是指向文件夹之外的链接；未跟随该链接。</translation>
    </message>
    <message>
        <location filename="../../src/managers/display_texts.cpp" line="+24"/>
        <source>Not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for someone</source>
        <translation>等待他人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for something</source>
        <translation>等待事项</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>笔记</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clip</source>
        <translation>摘录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash</source>
        <translation>Flash 动画</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact Group</source>
        <translation>联系人分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
    <message>
        <location filename="../../src/core/files.cpp" line="+222"/>
        <location line="+65"/>
        <location filename="../../src/managers/file_store.cpp" line="-49"/>
        <location line="+24"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>文件“%1”不存在。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot copy &quot;%1&quot;: no target was given.</source>
        <translation>无法复制“%1”：未指定目标。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot copy &quot;%1&quot;: the file &quot;%2&quot; already exists.</source>
        <translation>无法复制“%1”：文件“%2”已存在。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/managers/file_store.cpp" line="+51"/>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+14"/>
        <location line="+61"/>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将“%1”复制到“%2”：%3</translation>
    </message>
    <message>
        <location filename="../../src/managers/column_captions.cpp" line="+24"/>
        <location line="+10"/>
        <location line="+13"/>
        <location line="+12"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+16"/>
        <location line="+12"/>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+9"/>
        <location line="+14"/>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+10"/>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <location line="+12"/>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Is Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>传输时间</source>
        <translation>传输时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>传输类型</source>
        <translation>传输类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资源类型</source>
        <translation>资源类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../../src/managers/document_import.cpp" line="-217"/>
        <location line="+53"/>
        <location filename="../../src/managers/file_store.cpp" line="+154"/>
        <location line="+15"/>
        <source>Cannot store &quot;%1&quot;: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Cannot copy &quot;%1&quot;: the copy could not be written to the disk.</source>
        <translation>无法复制“%1”：副本无法写入磁盘。</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Cannot make the category &quot;%1&quot;: %2</source>
        <translation>无法创建分类“%1”：%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&quot;%1&quot; leads back to a folder already imported; it was not entered again.</source>
        <translation>“%1”指回一个已导入的文件夹，未再次进入。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is where the program keeps its files; it was not imported.</source>
        <translation>“%1”是程序存放文件的位置，未导入。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot read the folder &quot;%1&quot;.</source>
        <translation>无法读取文件夹“%1”。</translation>
    </message>
    <message>
        <location filename="../../src/managers/file_store.cpp" line="-411"/>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location line="+173"/>
        <location line="+28"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>“%1”不是文件。</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+60"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The import of &quot;%1&quot; was cancelled.</source>
        <translation>“%1”的导入已取消。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>Cannot copy &quot;%1&quot;: %2</source>
        <translation>无法复制“%1”：%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot copy &quot;%1&quot;: no free name is left in &quot;%2&quot;.</source>
        <translation>无法复制“%1”：“%2”中已没有可用的文件名。</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>There is no active file store.</source>
        <translation>没有可用的文件存储。</translation>
    </message>
</context>
<context>
    <name>TframeBlogAccts</name>
    <message>
        <location filename="../../src/cli/cli_blog.cpp" line="+133"/>
        <source>can not delete demo account.</source>
        <translation>不能删除演示账户。</translation>
    </message>
    <message>
        <location filename="../../src/blog/site_categories.cpp" line="-236"/>
        <location line="+67"/>
        <location line="+196"/>
        <source>The blog address names no host.</source>
        <translation>博客地址中没有主机名。</translation>
    </message>
    <message>
        <location line="-226"/>
        <source>%1 did not answer in time.</source>
        <translation>%1 没有及时响应。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The answer of %1 is too large.</source>
        <translation>%1 的响应太大。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 answered with HTTP status %2</source>
        <translation>%1 返回了 HTTP 状态 %2</translation>
    </message>
</context>
<context>
    <name>TframeEditPIM</name>
    <message>
        <location filename="../../src/managers/work_items.cpp" line="+52"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deferred</source>
        <translation>已推迟</translation>
    </message>
</context>
<context>
    <name>TfrmBlogAcctWizard</name>
    <message>
        <location filename="../../src/blog/blog_service_manager.cpp" line="+139"/>
        <source>Please input blog URL.</source>
        <translation>请输入博客网址。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please input correct hyperlink URL.</source>
        <translation>请输入正确的链接网址。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please input user id for blog API.</source>
        <translation>请输入博客 API 的用户名。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please input your password for blog API.</source>
        <translation>请输入博客 API 的密码。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please input blog account type.</source>
        <translation>请选择博客账户类型。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please input endpoint for blog API</source>
        <translation>请输入博客 API 的地址</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please input blog title.</source>
        <translation>请输入博客标题。</translation>
    </message>
</context>
<context>
    <name>TfrmLogin</name>
    <message>
        <location filename="../../src/cli/cli_session.cpp" line="+133"/>
        <source>Password is error, please retry.</source>
        <translation>密码错误，请重试。</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../src/core/update_check.cpp" line="+51"/>
        <source>the server answered with HTTP status %1</source>
        <translation>服务器返回了 HTTP 状态 %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>No update address is set: key &quot;Address&quot; of section [Update] in Global.ini.</source>
        <translation>未设置更新地址：Global.ini 中 [Update] 节的“Address”键。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The update address %1 is not an http or https address.</source>
        <translation>更新地址 %1 不是 http 或 https 地址。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The update check was cancelled.</source>
        <translation>检查更新已取消。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 在 %2 秒内没有响应。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The product information at %1 is too large.</source>
        <translation>%1 处的产品信息太大。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the product information at %1: %2</source>
        <translation>无法读取 %1 处的产品信息：%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The product information at %1 is not a JSON object.</source>
        <translation>%1 处的产品信息不是 JSON 对象。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The download address %1 is not an http or https address.</source>
        <translation>下载地址 %1 不是 http 或 https 地址。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+56"/>
        <location line="+10"/>
        <source>Can&apos;t write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>The download was cancelled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 sent nothing for %2 seconds.</source>
        <translation>%1 已有 %2 秒没有发送数据。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t download %1: %2</source>
        <translation>无法下载 %1：%2</translation>
    </message>
</context>
<context>
    <name>XmlRpc</name>
    <message>
        <location filename="../../src/blog/blog_calls.cpp" line="+60"/>
        <source>The file %1 cannot be opened: %2</source>
        <translation>无法打开文件 %1：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The record is not attached to the database</source>
        <translation>该记录未关联到数据库</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>A post is sent with metaWeblog.newPost</source>
        <translation>文章应使用 metaWeblog.newPost 发送</translation>
    </message>
    <message>
        <location filename="../../src/blog/xmlrpc.cpp" line="+229"/>
        <source>XML-RPC cannot carry a number that is not finite</source>
        <translation>XML-RPC 无法传送非有限的数值</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The XML-RPC request could not be written</source>
        <translation>无法写出 XML-RPC 请求</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>the response has neither params nor fault</source>
        <translation>响应中既没有 params 也没有 fault</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unexpected element %1</source>
        <translation>意外的元素 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The XML-RPC response could not be read: %1</source>
        <translation>无法读取 XML-RPC 响应：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>expected %1, found %2</source>
        <translation>应为 %1，实际为 %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a document type declaration is not allowed</source>
        <translation>不允许文档类型声明</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no methodResponse element</source>
        <translation>没有 methodResponse 元素</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a value is missing</source>
        <translation>缺少值</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the fault is not a struct</source>
        <translation>fault 不是 struct</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>values are nested too deeply</source>
        <translation>值嵌套过深</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>text beside a typed value</source>
        <translation>带类型的值旁边有文本</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>a value holds two types</source>
        <translation>一个值含有两种类型</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the value is cut short</source>
        <translation>值被截断</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>an integer is not a number</source>
        <translation>整数不是数字</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a boolean is neither 1 nor 0</source>
        <translation>布尔值既不是 1 也不是 0</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a double is not a number</source>
        <translation>双精度数不是数字</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a date-time is not in ISO 8601 form</source>
        <translation>日期时间不是 ISO 8601 格式</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a base64 value is not base64</source>
        <translation>base64 值不是 base64 编码</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>unknown value type %1</source>
        <translation>未知的值类型 %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>unexpected element %1 in a member</source>
        <translation>member 中有意外的元素 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a struct member lacks its name or value</source>
        <translation>struct 的 member 缺少名称或值</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an array lacks its data</source>
        <translation>array 缺少 data</translation>
    </message>
    <message>
        <location filename="../../src/blog/xmlrpc_client.cpp" line="+148"/>
        <source>The XML-RPC address %1 is not valid</source>
        <translation>XML-RPC 地址 %1 无效</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+56"/>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The XML-RPC server %1 did not answer within %2 seconds</source>
        <translation>XML-RPC 服务器 %1 在 %2 秒内没有响应</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The answer of the XML-RPC server %1 is too large</source>
        <translation>XML-RPC 服务器 %1 的响应太大</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The XML-RPC server %1 answered with HTTP status %2</source>
        <translation>XML-RPC 服务器 %1 返回了 HTTP 状态 %2</translation>
    </message>
    <message>
        <location line="-204"/>
        <source>Nothing answers at %1: the connection was refused.</source>
        <translation>%1 没有响应：连接被拒绝。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The host of %1 was not found. Is the address right?</source>
        <translation>找不到 %1 的主机。地址是否正确？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 closed the connection without an answer.</source>
        <translation>%1 未作应答就关闭了连接。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 did not answer in time.</source>
        <translation>%1 没有及时响应。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request to %1 was stopped.</source>
        <translation>对 %1 的请求已停止。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The secure connection to %1 failed.</source>
        <translation>与 %1 的安全连接失败。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The network is not available to reach %1.</source>
        <translation>网络不可用，无法访问 %1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The proxy could not be used to reach %1. Please check the proxy under Tools, Options.</source>
        <translation>无法通过代理访问 %1。请在“工具”→“选项”中检查代理设置。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proxy refused the user name or password.</source>
        <translation>代理服务器拒绝了用户名或密码。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is nothing at %1 (not found).</source>
        <translation>%1 不存在（未找到）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 refused the access.</source>
        <translation>%1 拒绝访问。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server at %1 failed to answer.</source>
        <translation>%1 的服务器未能应答。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to %1 failed.</source>
        <translation>连接 %1 失败。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The blog&apos;s interface gave an empty answer.</source>
        <translation>博客接口返回了空响应。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address does not answer as a blog interface (XML-RPC). Please check the API endpoint.</source>
        <translation>该地址不是博客接口（XML-RPC）。请检查 API 地址。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The blog answered with error %1.</source>
        <translation>博客返回了错误 %1。</translation>
    </message>
</context>
<context>
    <name>tavlo</name>
    <message>
        <location filename="../../src/core/database_file.cpp" line="+15"/>
        <source>The database schema is missing</source>
        <translation>缺少数据库结构文件</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot create the database &quot;%1&quot;</source>
        <translation>无法创建数据库“%1”</translation>
    </message>
    <message>
        <location filename="../../src/core/tavlo_error.cpp" line="+12"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数</translation>
    </message>
</context>
<context>
    <name>tavlo::TavloApplication</name>
    <message>
        <location filename="../../src/services/tavlo_application.cpp" line="+317"/>
        <source>The database is not open</source>
        <translation>数据库未打开</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TBlogAccountListView</name>
    <message>
        <location filename="../../src/ui/blog/blog_account_list.cpp" line="+22"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TBrowserFrame</name>
    <message>
        <location filename="../../src/ui/documents/doc_preview.cpp" line="+286"/>
        <source>Tags:</source>
        <translation>标签：</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TContactListModel</name>
    <message>
        <location filename="../../src/ui/contacts/contacts_list.cpp" line="+153"/>
        <source>Group Name</source>
        <translation>分组名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Organization</source>
        <translation>单位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Job Title</source>
        <translation>职务</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mobile</source>
        <translation>手机</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fax</source>
        <translation>传真</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TDataBackup</name>
    <message>
        <location filename="../../src/ui/tools/data_backup.cpp" line="+25"/>
        <source>Data Backup</source>
        <translation>数据备份</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data Backup: backup the application and all data, should select target directory.</source>
        <translation>数据备份：备份程序和全部数据，请选择目标目录。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For data security, we recommend that you backup your data regularly.</source>
        <translation>为了数据安全，建议您定期备份数据。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+53"/>
        <source>Target Directory:</source>
        <translation>目标目录：</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bac&amp;kup</source>
        <translation>备份(&amp;K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Directory for backup can&apos;t be empty.</source>
        <translation>备份目录不能为空。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Directory for backup does&apos;t exists.</source>
        <translation>备份目录不存在。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Backup data successfully.</source>
        <translation>数据备份成功。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Directory for backup does not exists.</source>
        <translation>备份目录不存在。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Directory for backup can&apos;t be written.</source>
        <translation>备份目录不可写。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Backup failed: %1</source>
        <translation>备份失败：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Confirm to exit user management?</source>
        <translation>确认退出用户管理吗？</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TDateEdit</name>
    <message>
        <location filename="../../src/ui/widgets/date_edit.cpp" line="+75"/>
        <source>Type a date as %1 or %2</source>
        <translation>请输入日期，格式为 %1 或 %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Pick a date</source>
        <translation>选择日期</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TDocListModel</name>
    <message>
        <location filename="../../src/ui/documents/doc_list.cpp" line="+153"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TErrorReport</name>
    <message>
        <location filename="../../src/ui/tools/error_report.cpp" line="+200"/>
        <source>%s - Application Error </source>
        <translation>%s - 程序错误 </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use Ctrl+C to copy the report to the clipboard</source>
        <translation>按 Ctrl+C 将报告复制到剪贴板</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Detail</source>
        <translation>详细(&amp;D)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Send</source>
        <translation>发送(&amp;S)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send bug report using default mail client</source>
        <translation>用默认的邮件程序发送错误报告</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Tavlo Application Error</source>
        <translation>Tavlo 程序错误</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TFileView</name>
    <message>
        <location filename="../../src/ui/documents/doc_preview.cpp" line="-126"/>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TItemListModel</name>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="+155"/>
        <location line="+121"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+113"/>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Is Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TMultiNavigatorFrame</name>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="+231"/>
        <source>Categories</source>
        <translation>分类</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Category</source>
        <translation>新建分类</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search tag here</source>
        <translation>在此搜索标签</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add &amp;Sub Category</source>
        <translation>添加子分类(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit Category</source>
        <translation>编辑分类(&amp;E)</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TQelAbout</name>
    <message>
        <location filename="../../src/ui/tools/about_box.cpp" line="+19"/>
        <source>About Tavlo</source>
        <translation>关于 Tavlo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home Page:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Support:</source>
        <translation>技术支持：</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TRibbon</name>
    <message>
        <location filename="../../src/ui/widgets/ribbon.cpp" line="+75"/>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TSearchBox</name>
    <message>
        <location filename="../../src/ui/main/search_box.cpp" line="+395"/>
        <source>Indexing %p%</source>
        <translation>正在建立索引 %p%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The search index is being built</source>
        <translation>正在建立搜索索引</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search everything (Ctrl+K)</source>
        <translation>搜索全部 (Ctrl+K)</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Search is not available: the database has no full-text index.</source>
        <translation>无法搜索：数据库没有全文索引。</translation>
    </message>
    <message>
        <location line="-392"/>
        <location line="+396"/>
        <source>no match</source>
        <translation>没有匹配项</translation>
    </message>
    <message>
        <location line="-427"/>
        <source>The search index is being built: some items are not found yet.</source>
        <translation>正在建立搜索索引：部分项目暂时还搜索不到。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The search index is not complete: it is built again at the next start.</source>
        <translation>搜索索引不完整：下次启动时将重新建立。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The search failed: %1</source>
        <translation>搜索失败：%1</translation>
    </message>
    <message>
        <location line="+508"/>
        <source>&quot;%1&quot; cannot be shown: it may have been deleted.</source>
        <translation>无法显示“%1”：它可能已被删除。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TSearchResultsModel</name>
    <message>
        <location line="-489"/>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activities</source>
        <translation>活动</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clips</source>
        <translation>摘录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+14"/>
        <source>(no title)</source>
        <translation>(无标题)</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TTagListModel</name>
    <message>
        <location filename="../../src/ui/navigation/tag_list.cpp" line="+98"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Latest Used</source>
        <translation>最近使用</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserMaintChangePwd</name>
    <message>
        <location filename="../../src/ui/users/edit_user_info.cpp" line="+32"/>
        <source>Edit User Information</source>
        <translation>编辑用户信息</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit User Infomation</source>
        <translation>编辑用户信息</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please change your password periodically to protect your data.</source>
        <translation>请定期修改密码以保护您的数据。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>I want to change password</source>
        <translation>我要修改密码</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old Password:</source>
        <translation>旧密码：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm New Password:</source>
        <translation>确认新密码：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please input user name.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Your old password is error, please try again.</source>
        <translation>旧密码错误，请重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password length should no less than 3.</source>
        <translation>密码长度不能少于 3 位。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>two passwords must be the same.</source>
        <translation>两次输入的密码必须相同。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User information has changed.</source>
        <translation>用户信息已修改。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Confirm to exit user management?</source>
        <translation>确认退出用户管理吗？</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserNewInfo</name>
    <message>
        <location filename="../../src/ui/users/new_user_wizard.cpp" line="+17"/>
        <location line="+41"/>
        <source>New User</source>
        <translation>新用户</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday:</source>
        <translation>生日：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please fill the form below:</source>
        <translation>请填写下面的表格：</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserNewMain</name>
    <message>
        <location line="-108"/>
        <source>Tavlo New User</source>
        <translation>Tavlo 新用户</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New User</source>
        <translation>新用户</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create User</source>
        <translation>创建用户</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TUserSetting</name>
    <message>
        <location filename="../../src/ui/users/user_maintenance.cpp" line="+21"/>
        <source>User Maintenance</source>
        <translation>用户维护</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User Management: Edit User Information, Change Password, Delete Current User, Backup Data etc.</source>
        <translation>用户管理：编辑用户信息、修改密码、删除当前用户、备份数据等。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit User Info</source>
        <translation>编辑用户信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Current User</source>
        <translation>删除当前用户</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Confirm to delete this user? \n\rClick [Yes] to confirm, [No] to cancel.</source>
        <translation>确认删除该用户吗？
单击 [是] 确认，[否] 取消。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User selected has been deleted.</source>
        <translation>所选用户已删除。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>User selected has been deleted successfully.</source>
        <translation>所选用户已成功删除。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Confirm to exit user management?</source>
        <translation>确认退出用户管理吗？</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TWorkItemListModel</name>
    <message>
        <location filename="../../src/ui/activities/work_item_tree.cpp" line="+369"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TWriterTagVTree</name>
    <message>
        <location filename="../../src/ui/navigation/tag_list.cpp" line="+108"/>
        <source>All Tags</source>
        <translation>全部标签</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframAddressBook</name>
    <message>
        <location filename="../../src/ui/contacts/address_book_frame.cpp" line="+476"/>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <location line="-408"/>
        <source>New Group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Edit group</source>
        <translation>编辑分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Delete group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Contact</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New contact</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit contact</source>
        <translation>编辑联系人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete contact</source>
        <translation>删除联系人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save contact</source>
        <translation>保存联系人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel changes</source>
        <translation>取消修改</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>The contact was changed. Save the changes?</source>
        <translation>联系人已修改，保存修改吗？</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Resources Count</source>
        <translation>资源数</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+46"/>
        <location line="+69"/>
        <source>Please select one record first.</source>
        <translation>请先选择一条记录。</translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+69"/>
        <source>Confirm to delete?</source>
        <translation>确认删除吗？</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import vCard...</source>
        <translation>导入 vCard...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Importing %1...</source>
        <translation>正在导入 %1...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2 imported, %3 updated.</source>
        <translation>%1：导入 %2 个，更新 %3 个。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skipped cards:</source>
        <translation>跳过的名片：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Stopped at line %1, nothing stored from there on: %2</source>
        <translation>在第 %1 行停止，从此处起未存储任何内容：%2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+21"/>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export vCard...</source>
        <translation>导出 vCard...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n contact(s) written to %1.</source>
        <translation>
            <numerusform>已将 %n 个联系人写入 %1。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframDocListMain</name>
    <message>
        <location filename="../../src/ui/documents/doc_list_main.cpp" line="+69"/>
        <source>Categories</source>
        <translation>分类</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Text:</source>
        <translation>文本：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open in new window</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;Folder</source>
        <translation>打开文件夹(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Resources Count</source>
        <translation>资源数</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Can&apos;t find %1 .</source>
        <translation>找不到 %1 。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The document is not found.</source>
        <translation>找不到该文档。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Please select one record first.</source>
        <translation>请先选择一条记录。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Export to folder</source>
        <translation>导出到文件夹</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>These files could not be written:</source>
        <translation>以下文件无法写入：</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n file(s) written to %1</source>
        <translation>
            <numerusform>已将 %n 个文件写入 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframFckEditor</name>
    <message>
        <location filename="../../src/ui/widgets/html_editor_frame.cpp" line="+112"/>
        <source>Start writing...</source>
        <translation>开始输入...</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>en</source>
        <comment>the language code of the HTML editor&apos;s own texts</comment>
        <translation>zh_cn</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeAttachment</name>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="+26"/>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeBlogAccts</name>
    <message>
        <location filename="../../src/ui/blog/blog_accounts.cpp" line="+107"/>
        <source>&amp;Sync Tavlo Categories</source>
        <translation>同步 Tavlo 分类(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Config Account</source>
        <translation>配置账户(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Account</source>
        <translation>删除账户(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add Account</source>
        <translation>添加账户(&amp;A)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tavlo Categories</source>
        <translation>Tavlo 分类</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+14"/>
        <source>Please select a blog account to config.</source>
        <translation>请选择要配置的博客账户。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>can not delete demo account.</source>
        <translation>不能删除演示账户。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirm to delete?</source>
        <translation>确认删除吗？</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeBlogPublishStatus</name>
    <message>
        <location filename="../../src/ui/blog/publish_status.cpp" line="+20"/>
        <source>Publishing...</source>
        <translation>正在发布...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress:</source>
        <translation>进度：</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeDocList</name>
    <message>
        <location filename="../../src/ui/documents/doc_list.cpp" line="+201"/>
        <source>Resources Count</source>
        <translation>资源数</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Confirm to delete?</source>
        <translation>确认删除吗？</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeEditAcct</name>
    <message>
        <location filename="../../src/ui/blog/blog_accounts.cpp" line="-174"/>
        <source> Blog </source>
        <translation> 博客 </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open it</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Blog URL:</source>
        <translation>博客地址：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blog Title:</source>
        <translation>博客标题：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blog Type:</source>
        <translation>博客类型：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> API </source>
        <translation> API 接口 </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>API Endpoint:</source>
        <translation>API 地址：</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeEditNote</name>
    <message>
        <location filename="../../src/ui/writer/note_preview.cpp" line="+29"/>
        <source>Title hear</source>
        <translation>在此输入标题</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add tags here</source>
        <translation>在此添加标签</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source url here</source>
        <translation>在此输入来源网址</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Created:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modified:</source>
        <translation>修改时间：</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeEditPIM</name>
    <message>
        <location filename="../../src/ui/activities/item_editor.cpp" line="+70"/>
        <source>Show or hide the details</source>
        <translation>显示或隐藏详细信息</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click to set title...</source>
        <translation>单击设置标题...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tags:</source>
        <translation>标签：</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Priority:</source>
        <translation>优先级：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plan:</source>
        <translation>计划：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source URL:</source>
        <translation>来源网址：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open the file&apos;s folder</source>
        <translation>打开文件所在的文件夹</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stored at:</source>
        <translation>存放位置：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Modified:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Title required.</source>
        <translation>请输入标题。</translation>
    </message>
    <message>
        <location line="+300"/>
        <source>The document is not found.</source>
        <translation>找不到该文档。</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>&quot;%1&quot; is not a date. Type it as %2 or %3.</source>
        <translation>“%1”不是日期。请按 %2 或 %3 的格式输入。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The end is before the start.</source>
        <translation>结束时间早于开始时间。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeEditPost</name>
    <message>
        <location filename="../../src/ui/writer/post_editor.cpp" line="+84"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+49"/>
        <source>Manage categories</source>
        <translation>管理分类</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>To be published</source>
        <translation>待发布</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>My category:</source>
        <translation>我的分类：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modified:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Category:</source>
        <translation>分类：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Publish date:</source>
        <translation>发布日期：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date created:</source>
        <translation>创建日期：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date modified:</source>
        <translation>修改日期：</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Title required.</source>
        <translation>请输入标题。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No category selected</source>
        <translation>未选择分类</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tag required.</source>
        <translation>请输入标签。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeNewBlogAcct</name>
    <message>
        <location filename="../../src/ui/blog/new_blog_account.cpp" line="+70"/>
        <source>This wizard creates a blog account to which Tavlo Desktop publishes your local posts.</source>
        <translation>本向导创建一个博客账户，Tavlo Desktop 会把您本地的文章发布到该账户。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please select your blog type.</source>
        <translation>请选择您的博客类型。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm to save the blog account setting</source>
        <translation>请确认保存博客账户设置</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Set proxy...</source>
        <translation>设置代理...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Web address of your &amp;blog:</source>
        <translation>您的博客网址(&amp;B)：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is the web address that visitors use to read your blog</source>
        <translation>这是访问者阅读您博客时使用的网址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Username</source>
        <translation>用户名(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Blog type you use(&amp;T):</source>
        <translation>您使用的博客类型(&amp;T)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The remote URL to post the entry:</source>
        <translation>发布文章的远程地址：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please enter account nickname(&amp;N):</source>
        <translation>请输入账户昵称(&amp;N)：</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+307"/>
        <source>Reading your blog...</source>
        <translation>正在读取您的博客...</translation>
    </message>
    <message>
        <location line="-302"/>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation>完成(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Welcome to New Blog Account Wizard</source>
        <translation>欢迎使用新建博客账户向导</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Account Type</source>
        <translation>选择账户类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Complete your blog account setting</source>
        <translation>完成博客账户设置</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>The blog account api infomation has been discovered automatically.</source>
        <translation>已自动找到博客账户的接口信息。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Your blog account setting has been finished.</source>
        <translation>您的博客账户已设置完成。</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>The blog&apos;s interface was not found at this address. Please choose the blog type and enter its API endpoint.</source>
        <translation>在此地址没有找到博客接口。请选择博客类型并输入其 API 地址。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing answered at %1. Please check the address, or choose the blog type and enter its API endpoint.</source>
        <translation>%1 没有响应。请检查地址，或选择博客类型并输入其 API 地址。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Checking your account at the blog...</source>
        <translation>正在博客上检查您的账户...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The account could not be checked at the blog:</source>
        <translation>无法在博客上验证该账户：</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeTagComplete</name>
    <message>
        <location filename="../../src/ui/activities/tag_complete.cpp" line="+31"/>
        <source>Enter to add tag...</source>
        <translation>输入以添加标签...</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Remove tag</source>
        <translation>移除标签</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeTagSelector</name>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="+229"/>
        <source>Filter:</source>
        <translation>筛选：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Tags(Splitted by , ; | ):</source>
        <translation>标签(以 , ; | 分隔)：</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeTavloNavigator</name>
    <message>
        <location filename="../../src/ui/navigation/navigator_frames.cpp" line="-108"/>
        <source>Filter:</source>
        <translation>筛选：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &amp;Sub Category</source>
        <translation>添加子分类(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit Category</source>
        <translation>编辑分类(&amp;E)</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeToDoListMaint</name>
    <message>
        <location filename="../../src/ui/activities/todo_list.cpp" line="+37"/>
        <source>Overdue</source>
        <translation>已过期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next 7 days</source>
        <translation>未来 7 天</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Later</source>
        <translation>以后</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No date</source>
        <translation>无日期</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+232"/>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="-185"/>
        <source>All statuses</source>
        <translation>全部状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not completed</source>
        <translation>未完成</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>All priorities</source>
        <translation>全部优先级</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show:</source>
        <translation>显示：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parent</source>
        <translation>上级</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>S&amp;ave</source>
        <translation>保存(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Tick to complete</source>
        <translation>勾选以完成</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Save changes?</source>
        <translation>保存修改吗？</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeWorkItemList</name>
    <message>
        <location filename="../../src/ui/activities/work_item_list.cpp" line="+90"/>
        <source>filter text in list</source>
        <translation>在列表中筛选文本</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Delete the chosen items</source>
        <translation>删除所选条目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the item up</source>
        <translation>上移条目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the item down</source>
        <translation>下移条目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the item a level up</source>
        <translation>把条目移到上一级</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the item into the one above it</source>
        <translation>把条目移入它上面的条目</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Activity</source>
        <translation>新建活动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Note</source>
        <translation>新建笔记</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Save changes?</source>
        <translation>保存修改吗？</translation>
    </message>
    <message>
        <location line="+87"/>
        <location line="+16"/>
        <source>Please select a parent node first.</source>
        <translation>请先选择一个上级节点。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import File</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <location line="-274"/>
        <location line="+385"/>
        <location line="+28"/>
        <source>Please select one record first.</source>
        <translation>请先选择一条记录。</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Confirm to delete?</source>
        <translation>确认删除吗？</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>File does not exists. Open the file location?</source>
        <translation>文件不存在。打开文件所在位置吗？</translation>
    </message>
    <message>
        <location line="-600"/>
        <source>All matches</source>
        <translation>全部匹配项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show every match in one list, wherever it lies in the plan</source>
        <translation>在一个列表中显示所有匹配项，无论其位于计划中的何处</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeWriterMain</name>
    <message>
        <location filename="../../src/ui/writer/writer_main.cpp" line="+46"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fold</source>
        <translation>折叠</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;New Post</source>
        <translation>新建文章(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;Main Form</source>
        <translation>显示主窗口(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Post</source>
        <translation>新建文章</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Publish...</source>
        <translation>发布(&amp;P)...</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Resources Count</source>
        <translation>资源数</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TframeWriterPostList</name>
    <message>
        <location filename="../../src/ui/writer/post_list.cpp" line="+261"/>
        <source>Resources Count</source>
        <translation>资源数</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+21"/>
        <location line="+24"/>
        <location line="+25"/>
        <source>Please select one record first.</source>
        <translation>请先选择一条记录。</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Confirm to delete?</source>
        <translation>确认删除吗？</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Export to folder</source>
        <translation>导出到文件夹</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>These notes could not be written:</source>
        <translation>以下笔记无法写入：</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n page(s) written to %1. Open that folder?</source>
        <translation>
            <numerusform>已将 %n 个网页写入 %1。打开该文件夹吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmBlogAcctsMnt</name>
    <message>
        <location filename="../../src/ui/blog/blog_accounts.cpp" line="+191"/>
        <source>Blog Accounts</source>
        <translation>博客账户</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmBlogAcctsSelect</name>
    <message>
        <location filename="../../src/ui/blog/publish_target.cpp" line="+74"/>
        <source>Select Accounts</source>
        <translation>选择账户</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Site Categories:</source>
        <translation>网站分类：</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Open blog account URL after published</source>
        <translation>发布后打开博客账户网址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Publishing</source>
        <translation>正在发布</translation>
    </message>
    <message>
        <location line="-175"/>
        <source>&amp;Read the blog&apos;s categories</source>
        <translation>读取博客分类(&amp;R)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Publish on the blog</source>
        <translation>在博客上发布</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send as a draft (not shown to readers)</source>
        <translation>作为草稿发送（读者看不到）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Publish as a new post</source>
        <translation>作为新文章发布</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>%1: sent to the blog.</source>
        <translation>%1：发送到博客。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: the post published there before is updated.</source>
        <translation>%1：更新之前在那里发布的文章。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the post published there before is updated as a draft.</source>
        <translation>%1：将之前在那里发布的文章更新为草稿。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: published as a new post.</source>
        <translation>%1：作为新文章发布。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: sent as a new draft.</source>
        <translation>%1：作为新草稿发送。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tick the blogs to publish to.</source>
        <translation>请勾选要发布到的博客。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmBlogPublishStatus</name>
    <message>
        <location filename="../../src/ui/blog/publish_status.cpp" line="+17"/>
        <source>Publishing</source>
        <translation>正在发布</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publishing failed.</source>
        <translation>发布失败。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Publishing failed: %1</source>
        <translation>发布失败：%1</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmContactEdit</name>
    <message>
        <location filename="../../src/ui/contacts/contact_edit.cpp" line="+158"/>
        <source>First name:</source>
        <translation>名：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last name:</source>
        <translation>姓：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nick name:</source>
        <translation>昵称：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organization:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Job Title:</source>
        <translation>职务：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email 1:</source>
        <translation>电子邮件 1：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IM 1:</source>
        <translation>即时通讯 1：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office tel:</source>
        <translation>办公电话：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile:</source>
        <translation>手机：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fax:</source>
        <translation>传真：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other tel:</source>
        <translation>其他电话：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country / District:</source>
        <translation>国家/地区：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Province/State:</source>
        <translation>省/州：</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+30"/>
        <source>City:</source>
        <translation>城市：</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Postal code:</source>
        <translation>邮政编码：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Street:</source>
        <translation>街道：</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Country/District:</source>
        <translation>国家/地区：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Postal Code:</source>
        <translation>邮政编码：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home tel:</source>
        <translation>家庭电话：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese Birthday:</source>
        <translation>农历生日：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Birthday:</source>
        <translation>生日：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anniversary:</source>
        <translation>纪念日：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email 2:</source>
        <translation>电子邮件 2：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email 3:</source>
        <translation>电子邮件 3：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IM 2:</source>
        <translation>即时通讯 2：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IM 3:</source>
        <translation>即时通讯 3：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detail</source>
        <translation>详细</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Mobile</source>
        <translation>手机</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Working Phone</source>
        <translation>工作电话</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fax Phone</source>
        <translation>传真</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home Phone</source>
        <translation>家庭电话</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Video Phone</source>
        <translation>可视电话</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Other Phone</source>
        <translation>其他电话</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>Pleae input first name or last name.</source>
        <translation>请输入名或姓。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmContactGroupEdit</name>
    <message>
        <location filename="../../src/ui/contacts/contact_group_edit.cpp" line="+21"/>
        <source>联系人分组</source>
        <translation>联系人分组</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>保存 (&amp;S)</source>
        <translation>保存 (&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存并新增 (&amp;N)</source>
        <translation>保存并新增 (&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关闭 (&amp;C)</source>
        <translation>关闭 (&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>名称：</source>
        <translation>名称：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注：</source>
        <translation>备注：</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Please input group name.</source>
        <translation>请输入分组名称。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmDesktopMain</name>
    <message>
        <location filename="../../src/ui/main/desktop_main.cpp" line="+151"/>
        <location line="+504"/>
        <source>Tavlo Desktop</source>
        <translation>Tavlo Desktop</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>&amp;About Tavlo Desktop</source>
        <translation>关于 Tavlo Desktop(&amp;A)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+165"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Activities</source>
        <translation>活动</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <location line="+8"/>
        <location line="+21"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+72"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>N&amp;ew Activity</source>
        <translation>新建活动(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Subject</source>
        <translation>新建主题(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Note</source>
        <translation>新建笔记(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import File</source>
        <translation>导入文件(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <location line="+26"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>S&amp;ave</source>
        <translation>保存(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <location line="+26"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+40"/>
        <location line="+27"/>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Left</source>
        <translation>左移(&amp;L)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Clip</source>
        <translation>新建摘录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+60"/>
        <location line="+11"/>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>&amp;Activity Panel</source>
        <translation>活动面板(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Editor Panel</source>
        <translation>编辑面板(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+26"/>
        <location line="+135"/>
        <source>&amp;Filter</source>
        <translation>筛选(&amp;F)</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>filter text in list</source>
        <translation>在列表中筛选文本</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Open selected file</source>
        <translation>打开所选文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;Font...</source>
        <translation>选择字体(&amp;F)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Default Font</source>
        <translation>默认字体(&amp;D)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>&amp;Categories</source>
        <translation>分类(&amp;C)</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>&amp;Tags</source>
        <translation>标签(&amp;T)</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import Files</source>
        <translation>导入文件(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I&amp;mport Folder</source>
        <translation>导入文件夹(&amp;M)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Properties</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Op&amp;en Location</source>
        <translation>打开位置(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Group</source>
        <translation>新建分组(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit Group</source>
        <translation>编辑分组(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Group</source>
        <translation>删除分组(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Contact</source>
        <translation>新建联系人(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Contact</source>
        <translation>删除联系人(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import vCard...</source>
        <translation>导入 vCard(&amp;I)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport vCard...</source>
        <translation>导出 vCard(&amp;X)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>&amp;New Post</source>
        <translation>新建文章(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fold</source>
        <translation>折叠(&amp;F)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>My &amp;profile...</source>
        <translation>我的资料(&amp;P)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Backup...</source>
        <translation>备份(&amp;B)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visit &amp;Homepage</source>
        <translation>访问主页(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for &amp;Updates...</source>
        <translation>检查更新(&amp;U)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send &amp;Feedback...</source>
        <translation>发送反馈(&amp;F)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Item</source>
        <translation>新建条目(&amp;N)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export Items...</source>
        <translation>导出条目(&amp;E)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit User Information...</source>
        <translation>编辑用户信息(&amp;E)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Backup Data...</source>
        <translation>备份数据(&amp;B)...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Tasks</source>
        <translation>任务(&amp;T)</translation>
    </message>
    <message>
        <location line="-100"/>
        <location line="+101"/>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Docs</source>
        <translation>文档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Con&amp;tacts</source>
        <translation>联系人(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool &amp;Bar</source>
        <translation>工具栏(&amp;B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Time</source>
        <translation>按时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Category</source>
        <translation>按分类</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Tag</source>
        <translation>按标签</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By &amp;Account</source>
        <translation>按账户(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status Bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add blog account...</source>
        <translation>添加博客账户(&amp;A)...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Accounts...</source>
        <translation>博客账户(&amp;B)...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manage &amp;Tags...</source>
        <translation>管理标签(&amp;T)...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manage &amp;Categories</source>
        <translation>管理分类(&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Database &amp;Maintenance</source>
        <translation>数据库维护(&amp;M)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Records Seq  No...</source>
        <translation>更新记录序号...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help &amp;Content</source>
        <translation>帮助内容(&amp;C)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>键盘快捷键(&amp;K)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Visit Homepage</source>
        <translation>访问主页(&amp;V)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;About Tavlo Desktop...</source>
        <translation>关于 Tavlo Desktop(&amp;A)...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Show &amp;Main Form</source>
        <translation>显示主窗口(&amp;M)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit Tavlo Deskop</source>
        <translation>退出 Tavlo Desktop(&amp;X)</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show in &amp;Activities</source>
        <translation>在活动中显示(&amp;A)</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmDocEditNew</name>
    <message>
        <location filename="../../src/ui/documents/doc_editor.cpp" line="+24"/>
        <source>Publish to Accounts</source>
        <translation>发布到账户</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmGuide</name>
    <message>
        <location filename="../../src/ui/tools/guide_window.cpp" line="+22"/>
        <source>Tavlo Desktop Guide</source>
        <translation>Tavlo Desktop 使用指南</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Online Help</source>
        <translation>在线帮助</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The guide is not installed with this copy of the program.</source>
        <translation>此程序副本未安装使用指南。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmImportDoc</name>
    <message>
        <location filename="../../src/ui/documents/import_windows.cpp" line="+264"/>
        <source>Skip files already stored (same size and content)</source>
        <translation>跳过已存储的文件（大小和内容相同）</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+35"/>
        <source>Import Files</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Source files:</source>
        <translation>源文件：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Source Path</source>
        <translation>源路径</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Note: Check Link to just create a  link to the file but not to import the file content into system. Recommend you to create link for large amount file, for example for those larger than 40MB or 50MB.</source>
        <translation>注意：勾选“链接”只创建指向文件的链接，而不把文件内容导入系统。建议对大文件创建链接，例如大于 40MB 或 50MB 的文件。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Any File(*.*)</source>
        <translation>所有文件(*.*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select one record first.</source>
        <translation>请先选择一条记录。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmImportFolder</name>
    <message>
        <location line="+101"/>
        <source>Skip files already stored (same size and content)</source>
        <translation>跳过已存储的文件（大小和内容相同）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow links that lead outside the folder</source>
        <translation>跟随指向文件夹之外的链接</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+52"/>
        <source>Import Folder</source>
        <translation>导入文件夹</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Source folder:</source>
        <translation>源文件夹：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recursive with sub-directory</source>
        <translation>包括子目录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create category for directories</source>
        <translation>为目录创建分类</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When file size exceeds</source>
        <translation>文件大小超过</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>MB, </source>
        <translation>MB 时，</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>then create a link to the file, otherwise copy files to system data directory.</source>
        <translation>创建指向文件的链接，否则把文件复制到系统数据目录。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Please choose a folder.</source>
        <translation>请选择一个文件夹。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmImportProgress</name>
    <message>
        <location line="-215"/>
        <source>Files stored already, with the same size and content, were skipped: %1</source>
        <translation>已跳过大小和内容相同的已存储文件：%1</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Importing</source>
        <translation>正在导入</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Total Files:</source>
        <translation>文件总数：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished:</source>
        <translation>已完成：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed:</source>
        <translation>失败：</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>... and more</source>
        <translation>……等</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These could not be imported:</source>
        <translation>以下文件无法导入：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmKeyboardShortcuts</name>
    <message>
        <location filename="../../src/ui/tools/shortcuts_window.cpp" line="+66"/>
        <source>Show or hide the menu</source>
        <translation>显示或隐藏菜单</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt, F10</source>
        <translation>Alt, F10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the next field</source>
        <translation>转到下一个输入框</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmLogin</name>
    <message>
        <location filename="../../src/ui/users/login_form.cpp" line="-236"/>
        <source>Tavlo Logon</source>
        <translation>Tavlo 登录</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User Logon</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select one user to logon or select &quot;New User&quot; to create one.</source>
        <translation>选择一个用户登录，或选择“新用户”创建一个用户。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New User</source>
        <translation>新用户(&amp;N)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new user</source>
        <translation>创建新用户</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Update</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit application</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Login</source>
        <translation>登录(&amp;L)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Please input the password first.</source>
        <translation>请先输入密码。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmNewBlogAcct</name>
    <message>
        <location filename="../../src/ui/blog/new_blog_account.cpp" line="+62"/>
        <source>New Blog Account Wizard</source>
        <translation>新建博客账户向导</translation>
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
        <translation>文章</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the post</source>
        <translation>保存文章</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;&amp; Close</source>
        <translation>保存并关闭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the post and close</source>
        <translation>保存文章并关闭</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save and New</source>
        <translation>保存并新建</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save current post and create another new post</source>
        <translation>保存当前文章并新建另一篇文章</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Publish post to blog accounts</source>
        <translation>把文章发布到博客账户</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+105"/>
        <source>Save changes to post?</source>
        <translation>保存对文章的修改吗？</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmSubCatAdd</name>
    <message>
        <location filename="../../src/ui/navigation/category_dialogs.cpp" line="+228"/>
        <source>Add Category</source>
        <translation>添加分类</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;&amp; &amp;New</source>
        <translation>保存并新建(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sub category name:</source>
        <translation>子分类名称：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent category:</source>
        <translation>上级分类：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Edt Category</source>
        <translation>编辑分类</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please input category title.</source>
        <translation>请输入分类标题。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The category no longer exists.</source>
        <translation>该分类已不存在。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmSubjectCategoryMnt</name>
    <message>
        <location line="-276"/>
        <source>Category Maintenance</source>
        <translation>分类维护</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Add Category</source>
        <translation>添加分类(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit Category</source>
        <translation>编辑分类(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Category</source>
        <translation>删除分类(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Category Name:</source>
        <translation>分类名称：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Root category can&apos;t be deleted.</source>
        <translation>根分类不能删除。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Category can&apos;t be deleted because it is referenced by other records. Please delete other records first.</source>
        <translation>该分类被其他记录引用，不能删除。请先删除其他记录。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>你确认删除当前记录?</source>
        <translation>你确认删除当前记录?</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmTagMnt</name>
    <message>
        <location filename="../../src/ui/navigation/tag_dialogs.cpp" line="-208"/>
        <source>Tag Maintenance</source>
        <translation>标签维护</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tag name:</source>
        <translation>标签名称：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;New Tag</source>
        <translation>新建标签(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Tag</source>
        <translation>删除标签(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cl&amp;ose</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Title required.</source>
        <translation>请输入标题。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please select a tag to edit or click &quot;New Tag&quot; to add a tag.</source>
        <translation>请选择要编辑的标签，或单击“新建标签”添加标签。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please select a tag to delete.</source>
        <translation>请选择要删除的标签。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tag can&apos;t be deleted because it is referenced by other records. Please delete other records first.</source>
        <translation>该标签被其他记录引用，不能删除。请先删除其他记录。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>你确认删除当前记录?</source>
        <translation>你确认删除当前记录?</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmUpdate</name>
    <message>
        <location filename="../../src/ui/tools/update_window.cpp" line="+39"/>
        <source>Tavlo Software Updater</source>
        <translation>Tavlo 软件更新</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Main program will be closed after updating, so save your data before clicking update button.</source>
        <translation>更新后主程序将关闭，请在单击“更新”按钮前保存您的数据。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Update Infomation</source>
        <translation>更新信息</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product name:</source>
        <translation>产品名称：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your version:</source>
        <translation>您的版本：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version at the web:</source>
        <translation>网上的版本：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Company name:</source>
        <translation>公司名称：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Update</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Download error, please check your network connection.</source>
        <translation>下载出错，请检查您的网络连接。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No update address is set. Set it as &quot;Address&quot; in the section [Update] of %1.</source>
        <translation>未设置更新地址。请在 %1 的 [Update] 节中设置“Address”。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update address %1 is not an http or https address. Change &quot;Address&quot; in the section [Update] of %2.</source>
        <translation>更新地址 %1 不是 http 或 https 地址。请修改 %2 的 [Update] 节中的“Address”。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No new version.</source>
        <translation>没有新版本。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New version %1 is founded, current version is %2, continue to upgrade?</source>
        <translation>发现新版本 %1，当前版本为 %2，继续升级吗？</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Can&apos;t open the downloaded file %1.</source>
        <translation>无法打开下载的文件 %1。</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmUpdateSeqNo</name>
    <message>
        <location filename="../../src/ui/tools/record_sequence.cpp" line="+13"/>
        <source>Update Record Sequence No</source>
        <translation>更新记录序号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>tavlo::ui::TfrmWriterOptions</name>
    <message>
        <location filename="../../src/ui/writer/writer_options.cpp" line="+34"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Before Saving</source>
        <translation>保存前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt me to enter post title</source>
        <translation>提示我输入文章标题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt me to select category</source>
        <translation>提示我选择分类</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt me to enter tags</source>
        <translation>提示我输入标签</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>After Publishing </source>
        <translation>发布后 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Blog URL to view the post in browser</source>
        <translation>在浏览器中打开博客网址查看文章</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Use Proxy</source>
        <translation>使用代理</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTTP Proxy</source>
        <translation>HTTP 代理</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SOCKS5 Proxy</source>
        <translation>SOCKS5 代理</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy server need authentication</source>
        <translation>代理服务器需要身份验证</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy Host:</source>
        <translation>代理主机：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Creating links to files for those exceeding </source>
        <translation>为超过以下大小的文件创建链接 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Show blog publishing</source>
        <translation>显示博客发布</translation>
    </message>
</context>
</TS>
