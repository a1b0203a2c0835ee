#pragma once

// The desktop's items as blog structs and calls; kept apart from the codec,
// which knows no item class.

#include "blog/xmlrpc.h"

#include <QDateTime>
#include <QString>

namespace tavlo {

class TBlogServiceAccount;
class TContact;
class TMicroContent;
class TPost;
class TTavloFile;

// ----------------------------------------------- the structs the desktop sends

// "title", "dateCreated", "description", "categories" (only when the post has
// a subject category with a title), "tagString" (the tag text last computed),
// "tavlocategory" (only when a host category was chosen), "mt_keywords".
XmlRpcValue PostStruct(const TPost& post, const QString& categoryTitle, const QString& hostCategory,
                       const QDateTime& publishedAt);

// "title", "dateCreated", "description": for every kind but posts.
XmlRpcValue ItemStruct(const TMicroContent& item, const QDateTime& publishedAt);

// "name", "type", "bits": bits are the bytes of filesFolder + the stored
// relative path. Raises EXmlRpcError when the file cannot be read.
XmlRpcValue FileStruct(const TTavloFile& file, const QString& filesFolder);

// The contact with its parts, address book, group and, nested, its agent and
// manager. References are loaded through the contact's database attachment;
// a reference back to a contact or group already being sent gives an empty
// struct instead of looping.
XmlRpcValue ContactStruct(const TContact& contact);

// ------------------------------------------------------- the desktop's calls

// "metaWeblog.newPost": id, user, password, post struct, the post's IsPublished.
XmlRpcCall NewPostCall(const TPost& post, const TBlogServiceAccount& account,
                       const XmlRpcValue& postStruct);
// The same with the publish flag the user chose (false: a draft).
XmlRpcCall NewPostCall(const TPost& post, const TBlogServiceAccount& account,
                       const XmlRpcValue& postStruct, bool publish);
// "metaWeblog.editPost": the blog's post id, user, password, post struct, publish.
XmlRpcCall EditPostCall(const QString& postId, const TBlogServiceAccount& account,
                        const XmlRpcValue& postStruct, bool publish);
// "blogger.getUsersBlogs": an empty application key, user, password.
XmlRpcCall BloggerUsersBlogsCall(const TBlogServiceAccount& account);
// "wp.getUsersBlogs": user, password.
XmlRpcCall WordPressUsersBlogsCall(const TBlogServiceAccount& account);
// "metaWeblog.getCategories": blog id, user, password.
XmlRpcCall GetCategoriesCall(const QString& blogId, const TBlogServiceAccount& account);
// "wp.getTerms": blog id, user, password, "category".
XmlRpcCall GetTermsCall(const QString& blogId, const TBlogServiceAccount& account);
// "metaWeblog.newDocument", "…newClip", "…newPhoto", "…newAudio", "…newVideo"
// or "…newFlash" by the item's kind: id, user, password, item struct, true.
// Raises ETavloError for a post.
XmlRpcCall NewItemCall(const TMicroContent& item, const TBlogServiceAccount& account,
                       const XmlRpcValue& itemStruct);
// "metaWeblog.newFileObject": id, user, password, file struct.
XmlRpcCall NewFileObjectCall(const QString& itemId, const TBlogServiceAccount& account,
                             const XmlRpcValue& fileStruct);
// "metaWeblog.newThumbImage": id, user, password, "flash", file struct.
XmlRpcCall NewThumbImageCall(const QString& itemId, const TBlogServiceAccount& account,
                             const XmlRpcValue& fileStruct);
// "metaWeblog.uploadContact": contact id, user, password, contact struct, false.
XmlRpcCall UploadContactCall(const TContact& contact, const TBlogServiceAccount& account,
                             const XmlRpcValue& contactStruct);

} // namespace tavlo
