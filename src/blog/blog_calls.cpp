/*
 * Builds the XML-RPC values and calls that send posts, micro content items, stored files and
 * contacts to a blog service. A caller first turns a record into a struct (PostStruct, ItemStruct,
 * FileStruct or ContactStruct) and then hands that struct to the matching call builder, which
 * pairs a method name with parameters. Those parameters start with an id, the account's user name
 * and its password, except for wp.getUsersBlogs, which sends only the last two. Contact structs
 * follow Agent and Manager references through the database, and a path and a budget keep that walk
 * bounded. Failures are thrown as EXmlRpcError or ETavloError.
 */
#include "blog_calls.h"

#include "addressbook/address_book.h"
#include "blog/blog_service.h"
#include "core/paths.h"
#include "model/content_items.h"
#include "model/post_text.h"
#include "model/stored_files.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <vector>

namespace tavlo {

namespace {

// The messages share their translations with the codec's.
QString Tr(const char* text) {
    // The QT_TRANSLATE_NOOP strings below are marked in the same "XmlRpc" context, so this lookup
    // finds their translations.
    return QCoreApplication::translate("XmlRpc", text);
}

} // namespace

// ------------------------------------------------------------------ structs

XmlRpcValue PostStruct(const TPost& post, const QString& categoryTitle, const QString& hostCategory,
                       const QDateTime& publishedAt) {
    XmlRpcValue result = XmlRpcValue::Struct();
    result.Set(QStringLiteral("title"), post.Title);
    result.Set(QStringLiteral("dateCreated"), publishedAt);
    result.Set(QStringLiteral("description"), PostBodyHtml(post));
    // A category without a title cannot be named on the service.
    if (!post.SubjectCategory.trimmed().isEmpty() && !categoryTitle.trimmed().isEmpty()) {
        // The array always holds a single title. It is sent only when both the post's
        // SubjectCategory and the given title hold more than whitespace.
        result.Set(QStringLiteral("categories"), XmlRpcValue::Array({categoryTitle}));
    }
    // The same tag text is written again under mt_keywords below, so both members always agree.
    result.Set(QStringLiteral("tagString"), post.TagsText());
    if (!hostCategory.trimmed().isEmpty()) {
        // tavlocategory is left out entirely when the host category is blank, rather than being
        // sent empty.
        result.Set(QStringLiteral("tavlocategory"), hostCategory);
    }
    // The tags once more under the name common blog engines read them from.
    result.Set(QStringLiteral("mt_keywords"), post.TagsText());
    return result;
}

XmlRpcValue ItemStruct(const TMicroContent& item, const QDateTime& publishedAt) {
    XmlRpcValue result = XmlRpcValue::Struct();
    result.Set(QStringLiteral("title"), item.Title);
    result.Set(QStringLiteral("dateCreated"), publishedAt);
    // The description is sent as stored, unlike a post's, which goes through PostBodyHtml.
    result.Set(QStringLiteral("description"), item.Description);
    return result;
}

XmlRpcValue FileStruct(const TTavloFile& file, const QString& filesFolder) {
    // The stored FileUrl is resolved against filesFolder, and the resulting path is also what the
    // error messages name.
    const QString path = ResolveStoredPath(filesFolder, file.FileUrl).path;
    QFile source(path);
    // A blank FileUrl fails here without open being tried, because the || stops at the first true
    // test.
    if (file.FileUrl.trimmed().isEmpty() || !source.open(QIODevice::ReadOnly)) {
        throw EXmlRpcError(Tr(QT_TRANSLATE_NOOP("XmlRpc", "The file %1 cannot be opened: %2"))
                               .arg(path, source.errorString()));
    }
    const QByteArray bytes = source.readAll();
    // The whole file is read into memory. A read error, or a byte count that differs from the
    // file's size (for example a file that changed while being read), throws instead of sending a
    // partial upload.
    if (source.error() != QFileDevice::NoError || bytes.size() != source.size()) {
        throw EXmlRpcError(Tr(QT_TRANSLATE_NOOP("XmlRpc", "The file %1 cannot be read: %2"))
                               .arg(path, source.errorString()));
    }
    XmlRpcValue result = XmlRpcValue::Struct();
    result.Set(QStringLiteral("name"), file.FileName);
    result.Set(QStringLiteral("type"), file.FileType);
    // The bytes travel base64-encoded in the "bits" member of the struct.
    result.Set(QStringLiteral("bits"), XmlRpcValue::Base64(bytes));
    return result;
}

namespace {

// Holds the identity and date fields every stored record shares. Each part and book struct starts
// from this struct and adds its own fields.
XmlRpcValue PartStruct(const TTavloObject& part) {
    XmlRpcValue result = XmlRpcValue::Struct();
    result.Set(QStringLiteral("ECO_ID"), part.ECO_ID);
    result.Set(QStringLiteral("ECO_TYPE"), part.ECO_TYPE);
    result.Set(QStringLiteral("DateCreated"), part.Created);
    result.Set(QStringLiteral("DateModified"), part.Modified);
    result.Set(QStringLiteral("UniqueID"), part.UniqueID);
    return result;
}

XmlRpcValue EmailStruct(const TContactEmail& email) {
    XmlRpcValue result = PartStruct(email);
    result.Set(QStringLiteral("Address"), email.Address);
    result.Set(QStringLiteral("IsPrimary"), email.IsPrimary);
    result.Set(QStringLiteral("DisplayAs"), email.DisplayAs);
    result.Set(QStringLiteral("IsDisplay"), email.IsDisplay);
    result.Set(QStringLiteral("DisplayOrder"), email.DisplayOrder);
    result.Set(QStringLiteral("Contact"), email.Contact);
    result.Set(QStringLiteral("EmailType"), email.EmailType);
    return result;
}

XmlRpcValue PhoneStruct(const TContactPhone& phone) {
    XmlRpcValue result = PartStruct(phone);
    result.Set(QStringLiteral("PhoneType"), phone.PhoneType);
    result.Set(QStringLiteral("PhoneNumber"), phone.PhoneNumber);
    result.Set(QStringLiteral("IsPrimary"), phone.IsPrimary);
    result.Set(QStringLiteral("IsDisplay"), phone.IsDisplay);
    result.Set(QStringLiteral("DisplayOrder"), phone.DisplayOrder);
    result.Set(QStringLiteral("Contact"), phone.Contact);
    return result;
}

XmlRpcValue IMStruct(const TContactIM& im) {
    XmlRpcValue result = PartStruct(im);
    result.Set(QStringLiteral("IMNo"), im.IMNo);
    result.Set(QStringLiteral("IsPrimary"), im.IsPrimary);
    result.Set(QStringLiteral("IMType"), im.IMType);
    result.Set(QStringLiteral("IsDisplay"), im.IsDisplay);
    result.Set(QStringLiteral("DisplayOrder"), im.DisplayOrder);
    result.Set(QStringLiteral("Contact"), im.Contact);
    return result;
}

XmlRpcValue AddressStruct(const TContactAddress& address) {
    XmlRpcValue result = PartStruct(address);
    result.Set(QStringLiteral("City"), address.City);
    result.Set(QStringLiteral("Province"), address.Province);
    result.Set(QStringLiteral("Country"), address.Country);
    result.Set(QStringLiteral("PostalCode"), address.PostalCode);
    result.Set(QStringLiteral("PostOfficBox"), QString()); // not kept by the desktop
    result.Set(QStringLiteral("ExtendedAddress"), address.ExtendedAddress);
    result.Set(QStringLiteral("StreetAddress"), address.StreetAddress);
    result.Set(QStringLiteral("IsDisplay"), address.IsDisplay);
    result.Set(QStringLiteral("Contact"), address.Contact);
    result.Set(QStringLiteral("AddressType"), address.AddressType);
    result.Set(QStringLiteral("IsPrimary"), address.IsPrimary);
    return result;
}

XmlRpcValue BookStruct(const TAddressBook* book) {
    XmlRpcValue result = XmlRpcValue::Struct();
    if (book != nullptr) {
        // With no book the member is still sent, as an empty struct, so the contact's layout does
        // not change.
        result = PartStruct(*book);
        result.Set(QStringLiteral("BookName"), book->BookName);
        result.Set(QStringLiteral("IsDefault"), book->IsDefault);
    }
    return result;
}

template <class Part, class Make>
void SetParts(XmlRpcValue& contact, const char* name,
              const std::vector<std::unique_ptr<Part>>& parts, Make make) {
    // A contact with no parts of a kind gets no member for that kind at all, rather than an empty
    // array.
    if (parts.empty()) {
        return;
    }
    XmlRpcValue list = XmlRpcValue::Array();
    for (const auto& part : parts) {
        list.Append(make(*part));
    }
    contact.Set(QLatin1String(name), list);
}

// Agents and managers nest as deep as the data goes. What is already on the
// way down (a contact or group) is not entered again, so that references
// going round end in an empty struct; a budget keeps references that fan out
// from growing a request without end.
class ContactStructBuilder {
public:
    XmlRpcValue Contact(const TContact& contact) {
        // The contact is pushed onto the path here and popped at the end. Only contacts above it
        // in the tree block a reference back to it.
        path_.append(contact.ECO_ID);
        // The budget is never given back. It counts every contact struct built in the whole tree,
        // the top one included, so after 1000 contacts each further reference becomes an empty
        // struct.
        --budget_;
        XmlRpcValue result = XmlRpcValue::Struct();
        result.Set(QStringLiteral("uniqueid"), contact.UniqueID);
        result.Set(QStringLiteral("DateCreated"), contact.Created);
        result.Set(QStringLiteral("DateModified"), contact.Modified);
        result.Set(QStringLiteral("firstname"), contact.FirstName);
        result.Set(QStringLiteral("lastname"), contact.LastName);
        result.Set(QStringLiteral("birthday"), contact.Birthday);
        result.Set(QStringLiteral("nickname"), contact.NickName);
        result.Set(QStringLiteral("note"), contact.Note);
        // The loaded book lives only until the end of this statement, which is long enough for
        // BookStruct to copy its fields.
        result.Set(QStringLiteral("AddressBook"), BookStruct(contact.LoadAddressBook().get()));
        const auto group = contact.LoadContactGroup();
        result.Set(QStringLiteral("ContactGroup"), group ? Group(*group) : XmlRpcValue::Struct());
        result.Set(QStringLiteral("isself"), contact.IsSelf);
        result.Set(QStringLiteral("aniversary"), contact.Aniversary);
        result.Set(QStringLiteral("url"), contact.Url);
        result.Set(QStringLiteral("orgname"), contact.OrgName);
        result.Set(QStringLiteral("appcategories"), contact.AppCategories);
        result.Set(QStringLiteral("timezone"), contact.TimeZone);
        result.Set(QStringLiteral("geo"), contact.Geo);
        result.Set(QStringLiteral("jobtitle"), contact.JobTitle);
        result.Set(QStringLiteral("Occupation"), contact.Occupation);
        // Agent is built before Manager, so the Agent branch may use up the budget first.
        result.Set(QStringLiteral("Agent"), Related(contact, contact.Agent));
        result.Set(QStringLiteral("Manager"), Related(contact, contact.Manager));
        SetParts(result, "ContactEmails", contact.Emails, EmailStruct);
        SetParts(result, "ContactPhones", contact.Phones, PhoneStruct);
        SetParts(result, "ContactIMs", contact.IMs, IMStruct);
        SetParts(result, "ContactAddresss", contact.Addresses, AddressStruct);
        // Popping here lets sibling references reach the same contact. If A's Agent and Manager
        // are both B, B is built twice. If B's Manager is A, that member stays empty because A is
        // still on the path.
        path_.removeLast();
        return result;
    }

private:
    XmlRpcValue Related(const TContact& from, const QString& id) {
        // A blank id, a contact already on the path, or a spent budget all end in an empty struct
        // without touching the database.
        if (id.trimmed().isEmpty() || path_.contains(id) || budget_ <= 0) {
            return XmlRpcValue::Struct();
        }
        // This throws only when a reference actually has to be loaded. A detached contact with no
        // Agent or Manager still builds.
        if (from.Factory() == nullptr || from.Factory()->Connection() == nullptr) {
            throw ETavloError(
                Tr(QT_TRANSLATE_NOOP("XmlRpc", "The record is not attached to the database")));
        }
        // An id with no matching record gives an empty struct, not an error.
        const auto related = TContactPersist(from.Factory()->Connection()).ByEcoID(id);
        if (!related) {
            return XmlRpcValue::Struct();
        }
        // The loaded contact gets the same factory, so that its own book, group and references can
        // load from the same connection.
        related->SetFactory(from.Factory());
        return Contact(*related);
    }

    XmlRpcValue Group(const TContactGroup& group) {
        // Groups keep their own path, apart from the contacts, and no budget applies to them. A
        // parent chain that loops back to a group still being built ends in an empty ParentGroup.
        groups_.append(group.ECO_ID);
        XmlRpcValue result = PartStruct(group);
        result.Set(QStringLiteral("Title"), group.Title);
        result.Set(QStringLiteral("Uri"), group.Uri);
        result.Set(QStringLiteral("Description"), group.Description);
        result.Set(QStringLiteral("ContactCount"), group.ContactCount);
        result.Set(QStringLiteral("GroupCount"), group.GroupCount);
        result.Set(QStringLiteral("AddressBook"), BookStruct(group.LoadAddressBook().get()));
        std::unique_ptr<TContactGroup> parent;
        if (!groups_.contains(group.ParentGroup)) {
            parent = group.LoadParentGroup();
        }
        result.Set(QStringLiteral("ParentGroup"), parent ? Group(*parent) : XmlRpcValue::Struct());
        groups_.removeLast();
        return result;
    }

    // Holds the ECO_IDs of the contacts on the way down, outermost first, and drives the cycle
    // test in Related.
    QStringList path_;   // contacts being built, outermost first
    QStringList groups_; // groups being built
    int budget_ = 1000;  // contact structs one request may hold
};

// The id comes first, then the user name and password. Callers append their own values with <<.
XmlRpcParams Credentials(const QString& id, const TBlogServiceAccount& account) {
    return {id, account.UserName, account.UserPassword};
}

} // namespace

XmlRpcValue ContactStruct(const TContact& contact) {
    // A new builder for every call, so the path, the groups and the budget of 1000 all start fresh
    // for each request.
    return ContactStructBuilder().Contact(contact);
}

// -------------------------------------------------------------------- calls

XmlRpcCall NewPostCall(const TPost& post, const TBlogServiceAccount& account,
                       const XmlRpcValue& postStruct) {
    // The publish flag here is the post's own IsPublished. The overload below takes the flag from
    // the caller instead.
    return {QStringLiteral("metaWeblog.newPost"), Credentials(post.UniqueID, account)
                                                      << postStruct << post.IsPublished};
}

XmlRpcCall NewPostCall(const TPost& post, const TBlogServiceAccount& account,
                       const XmlRpcValue& postStruct, bool publish) {
    return {QStringLiteral("metaWeblog.newPost"), Credentials(post.UniqueID, account)
                                                      << postStruct << publish};
}

XmlRpcCall EditPostCall(const QString& postId, const TBlogServiceAccount& account,
                        const XmlRpcValue& postStruct, bool publish) {
    return {QStringLiteral("metaWeblog.editPost"), Credentials(postId, account)
                                                       << postStruct << publish};
}

XmlRpcCall BloggerUsersBlogsCall(const TBlogServiceAccount& account) {
    // The id slot carries an empty string, because this call names no post or blog.
    return {QStringLiteral("blogger.getUsersBlogs"), Credentials(QString(), account)};
}

XmlRpcCall WordPressUsersBlogsCall(const TBlogServiceAccount& account) {
    // Only the user name and the password are sent here, with no id in front of them.
    return {QStringLiteral("wp.getUsersBlogs"),
            {XmlRpcValue(account.UserName), XmlRpcValue(account.UserPassword)}};
}

XmlRpcCall GetCategoriesCall(const QString& blogId, const TBlogServiceAccount& account) {
    return {QStringLiteral("metaWeblog.getCategories"), Credentials(blogId, account)};
}

XmlRpcCall GetTermsCall(const QString& blogId, const TBlogServiceAccount& account) {
    // The taxonomy name "category" is appended after the credentials.
    return {QStringLiteral("wp.getTerms"), Credentials(blogId, account)
                                               << XmlRpcValue(QStringLiteral("category"))};
}

XmlRpcCall NewItemCall(const TMicroContent& item, const TBlogServiceAccount& account,
                       const XmlRpcValue& itemStruct) {
    QString method;
    // The method name is chosen by the item's content type. A post is refused here because it goes
    // through NewPostCall.
    switch (item.ContentType()) {
    case mtDoc:
        method = QStringLiteral("metaWeblog.newDocument");
        break;
    case mtClip:
        method = QStringLiteral("metaWeblog.newClip");
        break;
    case mtPhoto:
        method = QStringLiteral("metaWeblog.newPhoto");
        break;
    case mtAudio:
        method = QStringLiteral("metaWeblog.newAudio");
        break;
    case mtVideo:
        method = QStringLiteral("metaWeblog.newVideo");
        break;
    case mtFlash:
        method = QStringLiteral("metaWeblog.newFlash");
        break;
    case mtPost:
        throw ETavloError(
            Tr(QT_TRANSLATE_NOOP("XmlRpc", "A post is sent with metaWeblog.newPost")));
    }
    // Items are always sent with the publish flag set to true.
    return {method, Credentials(item.UniqueID, account) << itemStruct << true};
}

XmlRpcCall NewFileObjectCall(const QString& itemId, const TBlogServiceAccount& account,
                             const XmlRpcValue& fileStruct) {
    return {QStringLiteral("metaWeblog.newFileObject"), Credentials(itemId, account) << fileStruct};
}

XmlRpcCall NewThumbImageCall(const QString& itemId, const TBlogServiceAccount& account,
                             const XmlRpcValue& fileStruct) {
    // The literal "flash" goes between the credentials and the file struct.
    return {QStringLiteral("metaWeblog.newThumbImage"),
            Credentials(itemId, account) << XmlRpcValue(QStringLiteral("flash")) << fileStruct};
}

XmlRpcCall UploadContactCall(const TContact& contact, const TBlogServiceAccount& account,
                             const XmlRpcValue& contactStruct) {
    // Contacts are uploaded with the final flag always false.
    return {QStringLiteral("metaWeblog.uploadContact"), Credentials(contact.UniqueID, account)
                                                            << contactStruct << false};
}

} // namespace tavlo
