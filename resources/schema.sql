-- Tavlo Desktop: creates a new, empty database.
-- Run once, in one transaction, when the configured database file does not exist;
-- an existing database is changed only by the update scripts. Column order is the
-- order the persisters select and insert in.
-- Declared types matter: INTEGER and BOOLEAN columns are read as numbers, every
-- other declared type (DATETIME, VARCHAR, TEXT) is read back as text.
-- References hold the ECO_ID of the other row, or '' when unset (never NULL),
-- so there are no foreign keys.

-- Type codes, looked up by table name whenever a row is inserted.
CREATE TABLE eco_type (
    eco_type TEXT,
    classname TEXT
);
CREATE INDEX ix_eco_type_classname ON eco_type (classname);

-- Content items, their stored files, the file server and the recent-posts list.
CREATE TABLE Post (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Description TEXT,
    ContentUri TEXT,
    MediaType TEXT,
    Owner VARCHAR(32),
    SourceUri TEXT,
    SubjectCategory VARCHAR(32),
    Language TEXT,
    ShareLevel INTEGER,
    ViewedCount INTEGER,
    CommentedCount INTEGER,
    ClippedCount INTEGER,
    TavloCategory VARCHAR(32),
    ResourceType TEXT,
    TavloResourceType TEXT,
    IsPublished BOOLEAN,
    PublishDate DATETIME,
    IsFeatured BOOLEAN,
    Content TEXT,
    ParentPost VARCHAR(32),
    DisplayFull BOOLEAN,
    TagGroup VARCHAR(32),
    AllowComment BOOLEAN,
    AttachmentCount INTEGER,
    Percentage INTEGER,
    StartDate DATETIME,
    Priority TEXT,
    WholeDayEvent BOOLEAN,
    Place TEXT,
    EndDate DATETIME,
    PostType TEXT,
    IsRepeat BOOLEAN,
    Status TEXT,
    IsRemind BOOLEAN,
    TavloSeqNo TEXT,
    isroot TEXT
);
CREATE UNIQUE INDEX ix_post_uniqueid ON Post (UniqueID);
CREATE INDEX ix_post_owner ON Post (Owner);
CREATE INDEX ix_post_subjectcategory ON Post (SubjectCategory);
CREATE INDEX ix_post_tavlocategory ON Post (TavloCategory);
CREATE INDEX ix_post_parentpost ON Post (ParentPost);
CREATE INDEX ix_post_taggroup ON Post (TagGroup);

CREATE TABLE Document (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Description TEXT,
    ContentUri TEXT,
    MediaType TEXT,
    Owner VARCHAR(32),
    SourceUri TEXT,
    SubjectCategory VARCHAR(32),
    Language TEXT,
    ShareLevel INTEGER,
    ViewedCount INTEGER,
    CommentedCount INTEGER,
    ClippedCount INTEGER,
    TavloCategory VARCHAR(32),
    ResourceType TEXT,
    TavloResourceType TEXT,
    IsPublished BOOLEAN,
    PublishDate DATETIME,
    IsFeatured BOOLEAN,
    DiskFile VARCHAR(32),
    FileCode TEXT,
    DocSize INTEGER,
    Edition TEXT,
    TAGGROUP VARCHAR(32),
    CHARGEPOINT INTEGER,
    ISFREE BOOLEAN,
    DOWNLOADCOUNT INTEGER,
    OWNINGPOST VARCHAR(32),
    IsLink BOOLEAN
);
CREATE UNIQUE INDEX ix_document_uniqueid ON Document (UniqueID);
CREATE INDEX ix_document_owner ON Document (Owner);
CREATE INDEX ix_document_subjectcategory ON Document (SubjectCategory);
CREATE INDEX ix_document_diskfile ON Document (DiskFile);
CREATE INDEX ix_document_taggroup ON Document (TAGGROUP);
CREATE INDEX ix_document_owningpost ON Document (OWNINGPOST);

CREATE TABLE Photo (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Description TEXT,
    ContentUri TEXT,
    MediaType TEXT,
    Owner VARCHAR(32),
    SourceUri TEXT,
    SubjectCategory VARCHAR(32),
    Language TEXT,
    ShareLevel INTEGER,
    ViewedCount INTEGER,
    CommentedCount INTEGER,
    ClippedCount INTEGER,
    TavloCategory VARCHAR(32),
    ResourceType TEXT,
    TavloResourceType TEXT,
    IsPublished BOOLEAN,
    PublishDate DATETIME,
    IsFeatured BOOLEAN,
    TavloFile VARCHAR(32),
    PhotoSize INTEGER,
    TAGGROUP VARCHAR(32),
    OWNINGPOST VARCHAR(32)
);
CREATE UNIQUE INDEX ix_photo_uniqueid ON Photo (UniqueID);
CREATE INDEX ix_photo_owner ON Photo (Owner);
CREATE INDEX ix_photo_subjectcategory ON Photo (SubjectCategory);
CREATE INDEX ix_photo_tavlofile ON Photo (TavloFile);
CREATE INDEX ix_photo_taggroup ON Photo (TAGGROUP);
CREATE INDEX ix_photo_owningpost ON Photo (OWNINGPOST);

CREATE TABLE Audio (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Description TEXT,
    ContentUri TEXT,
    MediaType TEXT,
    Owner VARCHAR(32),
    SourceUri TEXT,
    SubjectCategory VARCHAR(32),
    Language TEXT,
    ShareLevel INTEGER,
    ViewedCount INTEGER,
    CommentedCount INTEGER,
    ClippedCount INTEGER,
    TavloCategory VARCHAR(32),
    ResourceType TEXT,
    TavloResourceType TEXT,
    IsPublished BOOLEAN,
    PublishDate DATETIME,
    IsFeatured BOOLEAN,
    TavloFile VARCHAR(32),
    AudioSize INTEGER,
    TAGGROUP VARCHAR(32),
    CHARGEPOINT INTEGER,
    DOWNLOADCOUNT INTEGER,
    OWNINGPOST VARCHAR(32),
    IsLink BOOLEAN
);
CREATE UNIQUE INDEX ix_audio_uniqueid ON Audio (UniqueID);
CREATE INDEX ix_audio_owner ON Audio (Owner);
CREATE INDEX ix_audio_subjectcategory ON Audio (SubjectCategory);
CREATE INDEX ix_audio_tavlofile ON Audio (TavloFile);
CREATE INDEX ix_audio_taggroup ON Audio (TAGGROUP);
CREATE INDEX ix_audio_owningpost ON Audio (OWNINGPOST);

CREATE TABLE Video (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Description TEXT,
    ContentUri TEXT,
    MediaType TEXT,
    Owner VARCHAR(32),
    SourceUri TEXT,
    SubjectCategory VARCHAR(32),
    Language TEXT,
    ShareLevel INTEGER,
    ViewedCount INTEGER,
    CommentedCount INTEGER,
    ClippedCount INTEGER,
    TavloCategory VARCHAR(32),
    ResourceType TEXT,
    TavloResourceType TEXT,
    IsPublished BOOLEAN,
    PublishDate DATETIME,
    IsFeatured BOOLEAN,
    TavloFile VARCHAR(32),
    VideoSize INTEGER,
    TAGGROUP VARCHAR(32),
    CHARGEPOINT INTEGER,
    DOWNLOADCOUNT INTEGER,
    OWNINGPOST VARCHAR(32),
    IsLink BOOLEAN
);
CREATE UNIQUE INDEX ix_video_uniqueid ON Video (UniqueID);
CREATE INDEX ix_video_owner ON Video (Owner);
CREATE INDEX ix_video_subjectcategory ON Video (SubjectCategory);
CREATE INDEX ix_video_tavlofile ON Video (TavloFile);
CREATE INDEX ix_video_taggroup ON Video (TAGGROUP);
CREATE INDEX ix_video_owningpost ON Video (OWNINGPOST);

CREATE TABLE Flash (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Description TEXT,
    ContentUri TEXT,
    MediaType TEXT,
    Owner VARCHAR(32),
    SourceUri TEXT,
    SubjectCategory VARCHAR(32),
    Language TEXT,
    ShareLevel INTEGER,
    ViewedCount INTEGER,
    CommentedCount INTEGER,
    ClippedCount INTEGER,
    TavloCategory VARCHAR(32),
    ResourceType TEXT,
    TavloResourceType TEXT,
    IsPublished BOOLEAN,
    PublishDate DATETIME,
    IsFeatured BOOLEAN,
    TavloFile VARCHAR(32),
    FlashSize INTEGER,
    TAGGROUP VARCHAR(32),
    CHARGEPOINT INTEGER,
    DOWNLOADCOUNT INTEGER,
    OWNINGPOST VARCHAR(32),
    ThumbFile TEXT
);
CREATE UNIQUE INDEX ix_flash_uniqueid ON Flash (UniqueID);
CREATE INDEX ix_flash_owner ON Flash (Owner);
CREATE INDEX ix_flash_subjectcategory ON Flash (SubjectCategory);
CREATE INDEX ix_flash_tavlofile ON Flash (TavloFile);
CREATE INDEX ix_flash_taggroup ON Flash (TAGGROUP);
CREATE INDEX ix_flash_owningpost ON Flash (OWNINGPOST);

CREATE TABLE Clip (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Description TEXT,
    ContentUri TEXT,
    MediaType TEXT,
    Owner VARCHAR(32),
    SourceUri TEXT,
    SubjectCategory VARCHAR(32),
    Language TEXT,
    ShareLevel INTEGER,
    ViewedCount INTEGER,
    CommentedCount INTEGER,
    ClippedCount INTEGER,
    TavloCategory VARCHAR(32),
    ResourceType TEXT,
    TavloResourceType TEXT,
    IsPublished BOOLEAN,
    PublishDate DATETIME,
    IsFeatured BOOLEAN,
    TavloFile VARCHAR(32),
    ClipSize INTEGER,
    TAGGROUP VARCHAR(32)
);
CREATE UNIQUE INDEX ix_clip_uniqueid ON Clip (UniqueID);
CREATE INDEX ix_clip_owner ON Clip (Owner);
CREATE INDEX ix_clip_subjectcategory ON Clip (SubjectCategory);
CREATE INDEX ix_clip_tavlofile ON Clip (TavloFile);
CREATE INDEX ix_clip_taggroup ON Clip (TAGGROUP);

CREATE TABLE TavloFile (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Owner VARCHAR(32),
    FileUrl TEXT,
    FileType TEXT,
    FileSize INTEGER,
    FileServer VARCHAR(32),
    SourceName TEXT,
    SourcePath TEXT,
    FileName TEXT,
    IsLocalFile BOOLEAN,
    Title TEXT,
    DownloadCount INTEGER
);
CREATE UNIQUE INDEX ix_tavlofile_uniqueid ON TavloFile (UniqueID);
CREATE INDEX ix_tavlofile_owner ON TavloFile (Owner);
CREATE INDEX ix_tavlofile_fileserver ON TavloFile (FileServer);

CREATE TABLE TavloServer (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    HOSTNAME TEXT,
    MEMBERDIRECTORY TEXT,
    PHOTODIRECTORY TEXT,
    IMAGEDIRECTORY TEXT,
    SERVERNAME TEXT,
    SERVERURL TEXT,
    STATUS TEXT,
    WEBROOTPATH TEXT,
    IPADDRESS TEXT,
    DESCRIPTION TEXT,
    AVAILABLESPACE INTEGER,
    SERVERTYPE INTEGER
);
CREATE UNIQUE INDEX ix_tavloserver_uniqueid ON TavloServer (UniqueID);

CREATE TABLE LatestPost (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Post VARCHAR(32),
    Owner VARCHAR(32)
);
CREATE UNIQUE INDEX ix_latestpost_uniqueid ON LatestPost (UniqueID);
CREATE INDEX ix_latestpost_post ON LatestPost (Post);
CREATE INDEX ix_latestpost_owner ON LatestPost (Owner);

-- Tags: shared tag rows, per-kind link rows and per-user counters.
CREATE TABLE Tag (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Uri TEXT,
    ForSystem BOOLEAN,
    ViewCount INTEGER,
    DocCount INTEGER,
    PostCount INTEGER,
    ClipCount INTEGER,
    PhotoCount INTEGER,
    FlashCount INTEGER,
    AudioCount INTEGER,
    VideoCount INTEGER,
    ContentCount INTEGER,
    LastUsed DATETIME
);
CREATE UNIQUE INDEX ix_tag_uniqueid ON Tag (UniqueID);
CREATE INDEX ix_tag_title ON Tag (Title);
-- Tags are looked up by their lower-cased title.
CREATE INDEX ix_tag_lower_title ON Tag (lower(Title));

CREATE TABLE TagGroup (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Uri TEXT,
    AudioCount INTEGER,
    ClipCount INTEGER,
    ContentCount INTEGER,
    DocCount INTEGER,
    FlashCount INTEGER,
    PhotoCount INTEGER,
    PostCount INTEGER,
    VideoCount INTEGER,
    BlockCount INTEGER
);
CREATE INDEX ix_taggroup_lower_title ON TagGroup (lower(Title));
CREATE UNIQUE INDEX ix_taggroup_uniqueid ON TagGroup (UniqueID);

CREATE TABLE PostTag (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Owner VARCHAR(32),
    Tag VARCHAR(32),
    Post VARCHAR(32),
    ForSystem BOOLEAN
);
CREATE UNIQUE INDEX ix_posttag_uniqueid ON PostTag (UniqueID);
CREATE INDEX ix_posttag_owner ON PostTag (Owner);
CREATE INDEX ix_posttag_tag ON PostTag (Tag);
CREATE INDEX ix_posttag_post ON PostTag (Post);

CREATE TABLE DocTags (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Owner VARCHAR(32),
    Tag VARCHAR(32),
    Document VARCHAR(32),
    ForSystem BOOLEAN
);
CREATE UNIQUE INDEX ix_doctags_uniqueid ON DocTags (UniqueID);
CREATE INDEX ix_doctags_owner ON DocTags (Owner);
CREATE INDEX ix_doctags_tag ON DocTags (Tag);
CREATE INDEX ix_doctags_document ON DocTags (Document);

CREATE TABLE PhotoTag (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Owner VARCHAR(32),
    Tag VARCHAR(32),
    Photo VARCHAR(32),
    ForSystem BOOLEAN
);
CREATE UNIQUE INDEX ix_phototag_uniqueid ON PhotoTag (UniqueID);
CREATE INDEX ix_phototag_owner ON PhotoTag (Owner);
CREATE INDEX ix_phototag_tag ON PhotoTag (Tag);
CREATE INDEX ix_phototag_photo ON PhotoTag (Photo);

CREATE TABLE AudioTag (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Owner VARCHAR(32),
    Tag VARCHAR(32),
    Audio VARCHAR(32),
    ForSystem BOOLEAN
);
CREATE UNIQUE INDEX ix_audiotag_uniqueid ON AudioTag (UniqueID);
CREATE INDEX ix_audiotag_owner ON AudioTag (Owner);
CREATE INDEX ix_audiotag_tag ON AudioTag (Tag);
CREATE INDEX ix_audiotag_audio ON AudioTag (Audio);

CREATE TABLE VideoTag (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Owner VARCHAR(32),
    Tag VARCHAR(32),
    Video VARCHAR(32),
    ForSystem BOOLEAN
);
CREATE UNIQUE INDEX ix_videotag_uniqueid ON VideoTag (UniqueID);
CREATE INDEX ix_videotag_owner ON VideoTag (Owner);
CREATE INDEX ix_videotag_tag ON VideoTag (Tag);
CREATE INDEX ix_videotag_video ON VideoTag (Video);

CREATE TABLE FlashTag (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Owner VARCHAR(32),
    Tag VARCHAR(32),
    Flash VARCHAR(32),
    ForSystem BOOLEAN
);
CREATE UNIQUE INDEX ix_flashtag_uniqueid ON FlashTag (UniqueID);
CREATE INDEX ix_flashtag_owner ON FlashTag (Owner);
CREATE INDEX ix_flashtag_tag ON FlashTag (Tag);
CREATE INDEX ix_flashtag_flash ON FlashTag (Flash);

CREATE TABLE ClipTag (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Owner VARCHAR(32),
    Tag VARCHAR(32),
    Clip VARCHAR(32),
    ForSystem BOOLEAN
);
CREATE UNIQUE INDEX ix_cliptag_uniqueid ON ClipTag (UniqueID);
CREATE INDEX ix_cliptag_owner ON ClipTag (Owner);
CREATE INDEX ix_cliptag_tag ON ClipTag (Tag);
CREATE INDEX ix_cliptag_clip ON ClipTag (Clip);

CREATE TABLE MemberTag (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Owner VARCHAR(32),
    Tag VARCHAR(32),
    DocCount INTEGER,
    PostCount INTEGER,
    ClipCount INTEGER,
    PhotoCount INTEGER,
    FlashCount INTEGER,
    AudioCount INTEGER,
    VideoCount INTEGER,
    ContentCount INTEGER
);
CREATE UNIQUE INDEX ix_membertag_uniqueid ON MemberTag (UniqueID);
CREATE INDEX ix_membertag_owner_tag ON MemberTag (Owner, Tag);

CREATE TABLE LatestUsedTag (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Tag VARCHAR(32),
    Owner VARCHAR(32)
);
CREATE UNIQUE INDEX ix_latestusedtag_uniqueid ON LatestUsedTag (UniqueID);
CREATE INDEX ix_latestusedtag_tag ON LatestUsedTag (Tag);
CREATE INDEX ix_latestusedtag_owner ON LatestUsedTag (Owner);

-- Subject categories, transferable resource kinds and the blog transfer log.
CREATE TABLE SubjectCategory (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Uri TEXT,
    Description TEXT,
    Owner VARCHAR(32),
    Parent VARCHAR(32),
    CategoryCode TEXT,
    DocCount INTEGER,
    PostCount INTEGER,
    PHOTOCOUNT INTEGER,
    DOCSIZE INTEGER,
    POSTSIZE INTEGER,
    PHOTOSIZE INTEGER,
    AUDIOCOUNT INTEGER,
    VIDEOCOUNT INTEGER,
    CLIPCOUNT INTEGER,
    CLIPSIZE INTEGER,
    AUDIOSIZE INTEGER,
    VIDEOSIZE INTEGER,
    SUBCATEGORYCOUNT INTEGER,
    FORMYTAVLO BOOLEAN,
    BUSINESSFIELD TEXT,
    TAVLOPOSTCOUNT INTEGER,
    TAVLOPHOTOCOUNT INTEGER,
    TAVLODOCCOUNT INTEGER,
    TAVLOCLIPCOUNT INTEGER,
    TAVLOAUDIOCOUNT INTEGER,
    TAVLOVIDEOCOUNT INTEGER,
    FORMYTAVLOPHOTO BOOLEAN,
    FORMEMBERROOT BOOLEAN,
    FORMYTAVLOAUDIO BOOLEAN,
    FORMYTAVLOVIDEO BOOLEAN,
    FLASHCOUNT INTEGER,
    FLASHSIZE INTEGER,
    TAVLOFLASHCOUNT INTEGER,
    BlogServiceHost VARCHAR(32)
);
CREATE UNIQUE INDEX ix_subjectcategory_uniqueid ON SubjectCategory (UniqueID);
CREATE INDEX ix_subjectcategory_owner ON SubjectCategory (Owner);
CREATE INDEX ix_subjectcategory_parent ON SubjectCategory (Parent);
CREATE INDEX ix_subjectcategory_blogservicehost ON SubjectCategory (BlogServiceHost);
CREATE INDEX ix_subjectcategory_title ON SubjectCategory (Title);

CREATE TABLE ResourceType (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Uri TEXT,
    Description TEXT,
    TypeCode TEXT,
    Parent VARCHAR(32)
);
CREATE UNIQUE INDEX ix_resourcetype_uniqueid ON ResourceType (UniqueID);
CREATE INDEX ix_resourcetype_parent ON ResourceType (Parent);
CREATE INDEX ix_resourcetype_typecode ON ResourceType (TypeCode);

CREATE TABLE TransferLog (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    ContentId TEXT,
    TransferType TEXT,
    ResourceType VARCHAR(32),
    BlogServiceAccount VARCHAR(32),
    Member VARCHAR(32)
);
CREATE UNIQUE INDEX ix_transferlog_uniqueid ON TransferLog (UniqueID);
CREATE INDEX ix_transferlog_contentid ON TransferLog (ContentId);
CREATE INDEX ix_transferlog_resourcetype ON TransferLog (ResourceType);
CREATE INDEX ix_transferlog_blogserviceaccount ON TransferLog (BlogServiceAccount);
CREATE INDEX ix_transferlog_member ON TransferLog (Member);

-- Time codes: years, months, weeks and days in which a user has items.
CREATE TABLE YearCode (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    YearNo TEXT,
    Owner VARCHAR(32)
);
CREATE UNIQUE INDEX ix_yearcode_uniqueid ON YearCode (UniqueID);
CREATE INDEX ix_yearcode_owner ON YearCode (Owner);

CREATE TABLE MonthCode (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    YearCode VARCHAR(32),
    MonthNo TEXT,
    Owner VARCHAR(32)
);
CREATE UNIQUE INDEX ix_monthcode_uniqueid ON MonthCode (UniqueID);
CREATE INDEX ix_monthcode_yearcode ON MonthCode (YearCode);
CREATE INDEX ix_monthcode_owner ON MonthCode (Owner);

CREATE TABLE WeekCode (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    YearCode VARCHAR(32),
    MonthCode VARCHAR(32),
    WeekNo TEXT,
    Owner VARCHAR(32)
);
CREATE UNIQUE INDEX ix_weekcode_uniqueid ON WeekCode (UniqueID);
CREATE INDEX ix_weekcode_yearcode ON WeekCode (YearCode);
CREATE INDEX ix_weekcode_monthcode ON WeekCode (MonthCode);
CREATE INDEX ix_weekcode_owner ON WeekCode (Owner);

CREATE TABLE DayCode (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    YearCode VARCHAR(32),
    MonthCode VARCHAR(32),
    DayNo TEXT,
    Owner VARCHAR(32),
    WeekCode VARCHAR(32)
);
CREATE UNIQUE INDEX ix_daycode_uniqueid ON DayCode (UniqueID);
CREATE INDEX ix_daycode_yearcode ON DayCode (YearCode);
CREATE INDEX ix_daycode_monthcode ON DayCode (MonthCode);
CREATE INDEX ix_daycode_owner ON DayCode (Owner);
CREATE INDEX ix_daycode_weekcode ON DayCode (WeekCode);

-- Site-wide settings; only the member number counter is used.
CREATE TABLE SystemOption (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    ETAG TEXT,
    STYLEPATH TEXT,
    NEXTMEMBERNO TEXT,
    ABOUTUS TEXT,
    PRIVACY TEXT,
    TERMS TEXT,
    CONTACTUS TEXT,
    SITETITLE TEXT,
    SITEKEYWORDS TEXT,
    SITEDESCRIPTION TEXT,
    SITEURL TEXT,
    COPYRIGHT TEXT,
    SITENAME TEXT,
    LISTDISPLAYMODE INTEGER,
    SHOWAD BOOLEAN,
    INVITEUSER BOOLEAN
);
CREATE UNIQUE INDEX ix_systemoption_uniqueid ON SystemOption (UniqueID);

-- Repeat rules of tasks.
CREATE TABLE RepeatItem (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    REPEATPATTERN TEXT,
    REPEATSEQUENCE INTEGER,
    RecurStartDate DATETIME,
    RECUREXPIREDATE DATETIME,
    RECUREXPIRETYPE TEXT,
    MONDAYRECUR BOOLEAN,
    TUESDAYRECUR BOOLEAN,
    WEDNESDAYRECUR BOOLEAN,
    THURSDAYRECUR BOOLEAN,
    FRIDAYRECUR BOOLEAN,
    SATURDAYRECUR BOOLEAN,
    SUNDAYRECUR BOOLEAN,
    RECURMONTHDAY INTEGER,
    RECURMONTHSEQUENCE INTEGER,
    RECURTIMES INTEGER,
    RECURWEEKDAY TEXT,
    RECURWEEKNO TEXT,
    RECURYEARMONTHNO INTEGER,
    RecurPattern TEXT,
    Post VARCHAR(32)
);
CREATE UNIQUE INDEX ix_repeatitem_uniqueid ON RepeatItem (UniqueID);
CREATE INDEX ix_repeatitem_post ON RepeatItem (Post);

-- Blog services, hosts and accounts.
CREATE TABLE BlogServiceType (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    TypeCode TEXT,
    ApiURL TEXT
);
CREATE UNIQUE INDEX ix_blogservicetype_uniqueid ON BlogServiceType (UniqueID);

CREATE TABLE BlogServiceHost (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Host TEXT,
    HostName TEXT,
    BlogServiceType VARCHAR(32)
);
CREATE UNIQUE INDEX ix_blogservicehost_uniqueid ON BlogServiceHost (UniqueID);
CREATE INDEX ix_blogservicehost_host ON BlogServiceHost (Host);
CREATE INDEX ix_blogservicehost_blogservicetype ON BlogServiceHost (BlogServiceType);

CREATE TABLE BlogServiceAccount (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    BlogServiceType VARCHAR(32),
    AccountName TEXT,
    ApiUrl TEXT,
    UserName TEXT,
    UserPassword TEXT,
    BlogLink TEXT,
    Member VARCHAR(32),
    BlogServiceHost VARCHAR(32)
);
CREATE UNIQUE INDEX ix_blogserviceaccount_uniqueid ON BlogServiceAccount (UniqueID);
CREATE INDEX ix_blogserviceaccount_blogservicetype ON BlogServiceAccount (BlogServiceType);
CREATE INDEX ix_blogserviceaccount_member ON BlogServiceAccount (Member);
CREATE INDEX ix_blogserviceaccount_blogservicehost ON BlogServiceAccount (BlogServiceHost);

-- Members (local users).
CREATE TABLE Member (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    CREATED DATETIME,
    UNIQUEID VARCHAR(32) NOT NULL,
    MODIFIED DATETIME,
    STATUS TEXT,
    MEMBERNO TEXT,
    MEMBERPWD TEXT,
    SELFCONTACT VARCHAR(32),
    HEADLINE TEXT,
    MEMBERTYPE TEXT,
    DEFAULTIMAGE VARCHAR(32),
    TAVLOSERVER VARCHAR(32),
    EMAIL TEXT,
    SELFINTRO TEXT,
    DISPLAYNAME TEXT,
    GENDER TEXT,
    PROVINCE VARCHAR(32),
    BIRTHDAY DATETIME,
    BUSINESSFIELD VARCHAR(32),
    LASTLOGIN DATETIME,
    OCCUPATION VARCHAR(32),
    COUNTRY VARCHAR(32),
    CITY VARCHAR(32),
    VIEWCOUNT INTEGER,
    EXPIRETIME DATETIME,
    ISACTIVE BOOLEAN,
    ISFEATURED BOOLEAN,
    DEFAULTAUDIO VARCHAR(32)
);
CREATE UNIQUE INDEX ix_member_uniqueid ON Member (UNIQUEID);
CREATE INDEX ix_member_selfcontact ON Member (SELFCONTACT);
CREATE INDEX ix_member_defaultimage ON Member (DEFAULTIMAGE);
CREATE INDEX ix_member_tavloserver ON Member (TAVLOSERVER);
CREATE INDEX ix_member_defaultaudio ON Member (DEFAULTAUDIO);
CREATE INDEX ix_member_displayname ON Member (DISPLAYNAME);

-- Address book.
CREATE TABLE AddressBook (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    BookName TEXT,
    Owner VARCHAR(32),
    IsDefault BOOLEAN,
    ContactCount INTEGER,
    GroupCount INTEGER
);
CREATE UNIQUE INDEX ix_addressbook_uniqueid ON AddressBook (UniqueID);
CREATE INDEX ix_addressbook_owner ON AddressBook (Owner);

CREATE TABLE ContactGroup (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Title TEXT,
    Uri TEXT,
    Description TEXT,
    Owner VARCHAR(32),
    AddressBook VARCHAR(32),
    ParentGroup VARCHAR(32),
    ContactCount INTEGER,
    GroupCount INTEGER
);
CREATE UNIQUE INDEX ix_contactgroup_uniqueid ON ContactGroup (UniqueID);
CREATE INDEX ix_contactgroup_owner ON ContactGroup (Owner);
CREATE INDEX ix_contactgroup_addressbook ON ContactGroup (AddressBook);
CREATE INDEX ix_contactgroup_parentgroup ON ContactGroup (ParentGroup);

CREATE TABLE Contact (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    CREATED DATETIME,
    UNIQUEID VARCHAR(32) NOT NULL,
    MODIFIED DATETIME,
    FIRSTNAME TEXT,
    LASTNAME TEXT,
    BIRTHDAY DATETIME,
    NICKNAME TEXT,
    NOTE TEXT,
    CONTACTGROUP VARCHAR(32),
    ADDRESSBOOK VARCHAR(32),
    OWNER VARCHAR(32),
    ISSELF BOOLEAN,
    ANIVERSARY DATETIME,
    URL TEXT,
    ORGNAME TEXT,
    APPCATEGORIES TEXT,
    TIMEZONE TEXT,
    GEO TEXT,
    JOBTITLE TEXT,
    OCCUPATION VARCHAR(32),
    AGENT VARCHAR(32),
    MANAGER VARCHAR(32),
    CHINESEBIRTHDAY TEXT
);
CREATE UNIQUE INDEX ix_contact_uniqueid ON Contact (UNIQUEID);
CREATE INDEX ix_contact_contactgroup ON Contact (CONTACTGROUP);
CREATE INDEX ix_contact_addressbook ON Contact (ADDRESSBOOK);
CREATE INDEX ix_contact_owner ON Contact (OWNER);
CREATE INDEX ix_contact_agent ON Contact (AGENT);
CREATE INDEX ix_contact_manager ON Contact (MANAGER);

CREATE TABLE ContactEmail (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    Address TEXT,
    IsPrimary BOOLEAN,
    DisplayAs TEXT,
    IsDisplay BOOLEAN,
    DisplayOrder INTEGER,
    Contact VARCHAR(32),
    EmailType TEXT
);
CREATE UNIQUE INDEX ix_contactemail_uniqueid ON ContactEmail (UniqueID);
CREATE INDEX ix_contactemail_contact ON ContactEmail (Contact);

CREATE TABLE ContactPhone (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    PhoneNumber TEXT,
    IsPrimary BOOLEAN,
    IsDisplay BOOLEAN,
    DisplayOrder INTEGER,
    Contact VARCHAR(32),
    PhoneType TEXT
);
CREATE UNIQUE INDEX ix_contactphone_uniqueid ON ContactPhone (UniqueID);
CREATE INDEX ix_contactphone_contact ON ContactPhone (Contact);

CREATE TABLE ContactIM (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    IMNo TEXT,
    IsPrimary BOOLEAN,
    IsDisplay BOOLEAN,
    DisplayOrder INTEGER,
    Contact VARCHAR(32),
    IMType TEXT
);
CREATE UNIQUE INDEX ix_contactim_uniqueid ON ContactIM (UniqueID);
CREATE INDEX ix_contactim_contact ON ContactIM (Contact);

CREATE TABLE ContactAddress (
    ECO_ID VARCHAR(32) NOT NULL PRIMARY KEY,
    ECO_TYPE VARCHAR(32),
    Created DATETIME,
    UniqueID VARCHAR(32) NOT NULL,
    Modified DATETIME,
    IsPrimary BOOLEAN,
    IsDisplay BOOLEAN,
    Contact VARCHAR(32),
    AddressType TEXT,
    Country TEXT,
    Province TEXT,
    City TEXT,
    PostalCode TEXT,
    StreetAddress TEXT,
    ExtendedAddress TEXT
);
CREATE UNIQUE INDEX ix_contactaddress_uniqueid ON ContactAddress (UniqueID);
CREATE INDEX ix_contactaddress_contact ON ContactAddress (Contact);

-- Seed data the program expects to find in a new database.

-- One type code per table.
INSERT INTO eco_type (eco_type, classname) VALUES ('1', 'Post');
INSERT INTO eco_type (eco_type, classname) VALUES ('2', 'Document');
INSERT INTO eco_type (eco_type, classname) VALUES ('3', 'Photo');
INSERT INTO eco_type (eco_type, classname) VALUES ('4', 'Audio');
INSERT INTO eco_type (eco_type, classname) VALUES ('5', 'Video');
INSERT INTO eco_type (eco_type, classname) VALUES ('6', 'Flash');
INSERT INTO eco_type (eco_type, classname) VALUES ('7', 'Clip');
INSERT INTO eco_type (eco_type, classname) VALUES ('8', 'TavloFile');
INSERT INTO eco_type (eco_type, classname) VALUES ('9', 'TavloServer');
INSERT INTO eco_type (eco_type, classname) VALUES ('10', 'LatestPost');
INSERT INTO eco_type (eco_type, classname) VALUES ('11', 'Tag');
INSERT INTO eco_type (eco_type, classname) VALUES ('12', 'TagGroup');
INSERT INTO eco_type (eco_type, classname) VALUES ('13', 'PostTag');
INSERT INTO eco_type (eco_type, classname) VALUES ('14', 'DocTags');
INSERT INTO eco_type (eco_type, classname) VALUES ('15', 'PhotoTag');
INSERT INTO eco_type (eco_type, classname) VALUES ('16', 'AudioTag');
INSERT INTO eco_type (eco_type, classname) VALUES ('17', 'VideoTag');
INSERT INTO eco_type (eco_type, classname) VALUES ('18', 'FlashTag');
INSERT INTO eco_type (eco_type, classname) VALUES ('19', 'ClipTag');
INSERT INTO eco_type (eco_type, classname) VALUES ('20', 'MemberTag');
INSERT INTO eco_type (eco_type, classname) VALUES ('21', 'LatestUsedTag');
INSERT INTO eco_type (eco_type, classname) VALUES ('22', 'SubjectCategory');
INSERT INTO eco_type (eco_type, classname) VALUES ('23', 'ResourceType');
INSERT INTO eco_type (eco_type, classname) VALUES ('24', 'TransferLog');
INSERT INTO eco_type (eco_type, classname) VALUES ('25', 'YearCode');
INSERT INTO eco_type (eco_type, classname) VALUES ('26', 'MonthCode');
INSERT INTO eco_type (eco_type, classname) VALUES ('27', 'WeekCode');
INSERT INTO eco_type (eco_type, classname) VALUES ('28', 'DayCode');
INSERT INTO eco_type (eco_type, classname) VALUES ('29', 'SystemOption');
INSERT INTO eco_type (eco_type, classname) VALUES ('30', 'RepeatItem');
INSERT INTO eco_type (eco_type, classname) VALUES ('31', 'BlogServiceType');
INSERT INTO eco_type (eco_type, classname) VALUES ('32', 'BlogServiceHost');
INSERT INTO eco_type (eco_type, classname) VALUES ('33', 'BlogServiceAccount');
INSERT INTO eco_type (eco_type, classname) VALUES ('34', 'Member');
INSERT INTO eco_type (eco_type, classname) VALUES ('35', 'AddressBook');
INSERT INTO eco_type (eco_type, classname) VALUES ('36', 'ContactGroup');
INSERT INTO eco_type (eco_type, classname) VALUES ('37', 'Contact');
INSERT INTO eco_type (eco_type, classname) VALUES ('38', 'ContactEmail');
INSERT INTO eco_type (eco_type, classname) VALUES ('39', 'ContactPhone');
INSERT INTO eco_type (eco_type, classname) VALUES ('40', 'ContactIM');
INSERT INTO eco_type (eco_type, classname) VALUES ('41', 'ContactAddress');

-- Kinds of items that can be sent to a blog; the transfer log refers to them.
INSERT INTO ResourceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, Uri, Description, TypeCode,
    Parent
) VALUES (
    'c14ab174076b97a5c9457a65a39d639b', '23', '2026-12-12 00:00:00',
    'ab6556bb55763e540bdf44f7e5495fed', '2026-12-12 00:00:00', 'Post', '', '', 'post',
    ''
);
INSERT INTO ResourceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, Uri, Description, TypeCode,
    Parent
) VALUES (
    'a37fc5115c3031f5db67116be8466b04', '23', '2026-12-12 00:00:00',
    '0f110f72cea8a22f5b51fe95d6747708', '2026-12-12 00:00:00', 'Document', '', '',
    'doc', ''
);
INSERT INTO ResourceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, Uri, Description, TypeCode,
    Parent
) VALUES (
    '41b25341a22e7bbdba765f8a5d60f008', '23', '2026-12-12 00:00:00',
    '5b624c9720d12eb5d2fddd93fd0bcf8e', '2026-12-12 00:00:00', 'Clip', '', '', 'clip',
    ''
);
INSERT INTO ResourceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, Uri, Description, TypeCode,
    Parent
) VALUES (
    '2bdf052ddd839a3761d40837d80ab996', '23', '2026-12-12 00:00:00',
    '123157f3b5c42c44147759e4b403f428', '2026-12-12 00:00:00', 'Photo', '', '', 'photo',
    ''
);
INSERT INTO ResourceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, Uri, Description, TypeCode,
    Parent
) VALUES (
    'cdd671656abe767f141c824575962d04', '23', '2026-12-12 00:00:00',
    '0d1b7f515f031eb42fcb05104fbf4d0a', '2026-12-12 00:00:00', 'Flash', '', '', 'flash',
    ''
);
INSERT INTO ResourceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, Uri, Description, TypeCode,
    Parent
) VALUES (
    '64a26f21b5a89cbecbab97435a5c59bc', '23', '2026-12-12 00:00:00',
    'd55957550e9bb7b1964e9d34a3e87b43', '2026-12-12 00:00:00', 'Audio', '', '', 'audio',
    ''
);
INSERT INTO ResourceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, Uri, Description, TypeCode,
    Parent
) VALUES (
    '6b127fe2273590443e13125f05318df8', '23', '2026-12-12 00:00:00',
    '4323cafaaa2966f3e295963164dc5a2d', '2026-12-12 00:00:00', 'Video', '', '', 'video',
    ''
);
INSERT INTO ResourceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, Uri, Description, TypeCode,
    Parent
) VALUES (
    '98bb0df96c58dd9119024e58707a249f', '23', '2026-12-12 00:00:00',
    'a00a96c2af0c8b0dbf2152e2e380b475', '2026-12-12 00:00:00', 'Contact', '', '',
    'contact', ''
);

-- Blog service kinds offered when an account is set up.
INSERT INTO BlogServiceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, TypeCode, ApiURL
) VALUES (
    'a8a31cc93ba1981e2c443571dacc7a0d', '31', '2026-12-12 00:00:00',
    'dcce3e3632c3e67e7518bc32469281df', '2026-12-12 00:00:00', 'MetaWeblog API',
    'metaweblog', '/xmlrpc.php'
);
INSERT INTO BlogServiceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, TypeCode, ApiURL
) VALUES (
    'bf550f4f434af28f28aa072b96382bfa', '31', '2026-12-12 00:00:00',
    '049ce8a9746c42b24e6ff9b017822a73', '2026-12-12 00:00:00', 'WordPress', 'wordpress',
    '/xmlrpc.php'
);
INSERT INTO BlogServiceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, TypeCode, ApiURL
) VALUES (
    '4edf4e9c65087dcd2b75c01d27ba8159', '31', '2026-12-12 00:00:00',
    '54fdb223ee6509772bb18814dbe5dcbf', '2026-12-12 00:00:00', 'Movable Type',
    'movabletype', '/mt-xmlrpc.cgi'
);
INSERT INTO BlogServiceType (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, Title, TypeCode, ApiURL
) VALUES (
    'a7d69f9291ab5795be2ba276e3ed622c', '31', '2026-12-12 00:00:00',
    'f22a63104c09c38a23836628aa82e831', '2026-12-12 00:00:00', 'Blogger API',
    'bloggerv1', '/xmlrpc.php'
);

-- Template account: every new member gets a copy of it as a first blog account.
INSERT INTO BlogServiceAccount (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, BlogServiceType, AccountName, ApiUrl,
    UserName, UserPassword, BlogLink, Member, BlogServiceHost
) VALUES (
    'd43bbb6eeee84cb09d059aa58a8aabb0', '33', '2026-12-12 00:00:00',
    'c38c9f29dd1cdf583cdecb1a4259ee12', '2026-12-12 00:00:00',
    'a8a31cc93ba1981e2c443571dacc7a0d', 'Tavlo Demo Blog',
    'http://demo.example.com/xmlrpc.php', 'demo@example.com', 'demo',
    'http://demo.example.com/', '', ''
);

-- Site-wide options; NEXTMEMBERNO hands out member numbers from 1001.
INSERT INTO SystemOption (
    ECO_ID, ECO_TYPE, Created, UniqueID, Modified, ETAG, STYLEPATH, NEXTMEMBERNO,
    ABOUTUS, PRIVACY, TERMS, CONTACTUS, SITETITLE, SITEKEYWORDS, SITEDESCRIPTION,
    SITEURL, COPYRIGHT, SITENAME, LISTDISPLAYMODE, SHOWAD, INVITEUSER
) VALUES (
    '88b4826fb6638cf2055fbaf19f81b08f', '29', '2026-12-12 00:00:00',
    '130dba1fe421aca37a7123f38dfa02c2', '2026-12-12 00:00:00', '', '', '1001', '', '',
    '', '', '', '', '', '', '', '', '0', '0', '0'
);
