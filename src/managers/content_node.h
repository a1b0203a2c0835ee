#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavlo {

class TSubjectCategory;

// Node kind codes of the item lists and trees.
enum TNodeKind : unsigned char {
    nkOtherPost = 0,
    nkSubject = 2,
    nkNote = 3,
    nkDocument = 4,
    nkClip = 5,
    nkFlash = 6,
    nkPhoto = 7,
    nkFile = 8,
    nkAudio = 9,
    nkVideo = 10,
    nkCategory = 13,
    nkActivity = 16,
    nkAddressBook = 18,
    nkContactGroup = 19,
    nkContact = 20,
};

// The fields of an address-book row (book, group or contact).
struct TContactNodeFields {
    QString AddressBookId;
    QString ParentGroupId;
    QString ContactGroupId;
    QString GroupName;
    QString FirstName;
    QString LastName;
    QString OrgName;
    QString JobTitle;
    QString WorkPhone;
    QString MobilePhone;
    QString FaxPhone;
    QString Email;
};

// The light row record every item list and category tree keeps per node.
struct MicroContentNode {
    unsigned char Kind = 0;
    QString NodeFlag;
    QString UniqueId;
    QString Title;
    int ItemFlag = 0;
    QString SeqNo;
    QString TagsText;
    QString Text1;
    QString Text2;
    QString CategoryTitle;
    QString CategoryId;
    QString CategoryUid;
    QString EcoId;
    QString EcoType;
    QDateTime Created;
    QDateTime Modified;
    QString UniqueId2;
    QDateTime PublishDate;
    QString ParentId;
    QString ParentUid;
    std::shared_ptr<TSubjectCategory> CategoryObject; // set by the category trees on their root
    QString Status;
    QString Priority;
    QString IsLinkText;
    qint64 Size = 0;
    QString SizeText;
    QString FileUrl;
    QString WebRootPath;
    unsigned char IsLink = 0;
    QString FileUid;
    QString SourcePath;
    // Set on address-book rows only; content rows leave it empty.
    std::shared_ptr<TContactNodeFields> Contact;
};

// A list of nodes; an empty result is no list at all (nullopt).
using TNodeList = std::optional<std::vector<MicroContentNode>>;

} // namespace tavlo
