#pragma once

#include "blog/xmlrpc.h"
#include "blog/xmlrpc_client.h"
#include "model/stored_files.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <optional>

namespace tavlo {

class TBlogServiceAccount;
class TContact;
class TFileManager;
class TMicroContent;
class TPersistFactory;
class TPost;
class TSubjectCategory;

// What a publishing run reads from the program: the storage, the folder of
// the stored files and the member on whose behalf it publishes.
struct TPublishSource {
    TPersistFactory& factory;
    TFileManager& files;
    QString memberId;
};

// Where the calls of one account go.
struct TPublishEndpoint {
    QString host;
    int port = 80;
    QString endpoint;
};

// Posts: host and port of the blog address, endpoint = path and query of the
// API address (or the API address itself when it is a bare path).
TPublishEndpoint PostEndpoint(const TBlogServiceAccount& account);
// Other kinds: the blog address is host and path without a scheme, the port
// 80, the endpoint the API address as stored; an address that carries a
// scheme is read as the full URL it is.
TPublishEndpoint ItemEndpoint(const TBlogServiceAccount& account);

// How a publishing call ended, as its transfer-log row records it.
enum class TTransferResult {
    Sent,   // TransferType "U"
    Failed, // TransferType "F": the blog refused the item or gave no answer
};

// Writes the transfer-log rows of the publishing threads on the thread this
// object lives on (the main thread), so that a worker's write never lands
// in the middle of a transaction of the screens.
class TTransferLogWriter : public QObject {
    Q_OBJECT
public:
    explicit TTransferLogWriter(TPersistFactory& factory, QObject* parent = nullptr)
        : QObject(parent)
        , factory_(factory) {}

    // From any thread; returns once the row is stored (or the write failed).
    // A call the blog refused is logged as well, under a type of its own, so
    // that no list of what was sent counts it. postId: the blog's id of a
    // post it took, kept so that the post can be changed there later.
    bool Write(const QString& kind, const QString& contentId, const QString& accountId,
               const QString& memberId, TTransferResult result, const QString& postId = {});

private:
    Q_INVOKABLE bool WriteHere(const QString& kind, const QString& contentId,
                               const QString& accountId, const QString& memberId, bool sent,
                               const QString& postId);

    TPersistFactory& factory_;
};

// The blog's id of the item's post on the account, as the last run that
// sent it recorded it; "" when it was never sent there (or the blog gave no id).
QString PublishedPostId(TPersistFactory& factory, const QString& contentId,
                        const QString& accountId);

// How a post goes out.
struct TPostPublishOptions {
    // False: the blog keeps it as a draft.
    bool publish = true;
    // The blog's id of the post when it went to the account before: the
    // post is changed there ("metaWeblog.editPost") instead of sent anew.
    QString updatePostId;
};

// One publishing run: one item to one account, on a thread of its own.
// Everything the run needs from the database is read when it is made (on
// the main thread); the thread only talks to the blog and hands its
// transfer-log row to the writer.
class TBlogPublishThread : public QThread {
    Q_OBJECT
public:
    ~TBlogPublishThread() override;

    // The kind word of the transfer log: "post", "doc", "clip", ...
    const QString& Kind() const noexcept { return kind_; }
    // True when the blog accepted the item (the first call gave no error).
    bool Succeeded() const noexcept { return succeeded_; }
    int LastProgress() const noexcept { return progress_; }
    const QString& LastStatus() const noexcept { return status_; }
    // Answers sooner than this many milliseconds count as a transport failure.
    void SetTimeout(int milliseconds) { timeout_ = milliseconds; }
    // From any thread: stops the network call in progress (or the next one);
    // the run ends with "Cancelled" in its log and writes no transfer-log row.
    void Cancel() { abort_.Abort(); }
    bool Cancelled() const noexcept { return abort_.Aborted(); }
    // The blog account the run publishes to.
    const QString& AccountId() const noexcept { return accountId_; }
    // Why the run failed, in the user's words; "" when it did not.
    const QString& FailureText() const noexcept { return failure_; }
    // The blog's id of the post the run sent or changed; "" for other kinds.
    const QString& PostId() const noexcept { return postId_; }

Q_SIGNALS:
    void ProgressChanged(int percent, const QString& text);
    void LogLine(bool isError, const QString& line);

protected:
    TBlogPublishThread(const TPublishSource& source, TTransferLogWriter& writer,
                       const TBlogServiceAccount& account, const QString& kind,
                       const QString& contentId, bool isPost);

    void run() override;
    virtual void Publish() = 0;

    void SetProgress(int percent, const QString& text);
    // Log lines, with the account's password blanked out.
    void Info(const QString& line);
    void Error(const QString& line);
    QString Masked(QString line) const;
    XmlRpcResult Call(const XmlRpcCall& call);
    void WriteTransferLog();
    // The run failed: the reason goes to the log and the status.
    void Fail(const QString& reason);
    // The last step: "Finished publishing." at 100, or the failure.
    void Finish();
    static QString Now();

    TPublishEndpoint endpoint_;
    QString kind_;
    QString contentId_;
    QString accountId_;
    QString memberId_;
    QString title_;
    QString postId_;
    QString failure_;
    bool succeeded_ = false;

private:
    TTransferLogWriter& writer_;
    // Kept out of every log line, whatever a server echoes back.
    QString secret_;
    int progress_ = 0;
    QString status_;
    int timeout_ = 60000;
    TNetworkAbort abort_;
};

class TPostPublishThread : public TBlogPublishThread {
    Q_OBJECT
public:
    // Sent anew, published when the post's IsPublished is set.
    TPostPublishThread(const TPublishSource& source, TTransferLogWriter& writer, TPost& post,
                       const TBlogServiceAccount& account, const TSubjectCategory* hostCategory);
    TPostPublishThread(const TPublishSource& source, TTransferLogWriter& writer, TPost& post,
                       const TBlogServiceAccount& account, const TSubjectCategory* hostCategory,
                       const TPostPublishOptions& options);

    bool Updates() const noexcept { return !updatePostId_.isEmpty(); }

protected:
    void Publish() override;

private:
    XmlRpcCall call_;
    QString updatePostId_;
};

// Documents, photos, audio and video: the item, then its file inline.
class TMediaPublishThread : public TBlogPublishThread {
    Q_OBJECT
public:
    TMediaPublishThread(const TPublishSource& source, TTransferLogWriter& writer,
                        TMicroContent& item, const TBlogServiceAccount& account);

protected:
    void Publish() override;
    // Sends the stored file with "metaWeblog.newFileObject"; false on an error answer.
    bool UploadInline(const QString& startText);

    XmlRpcCall call_;
    // The file call is made ahead with an empty file struct; the thread reads
    // the file and puts its struct in.
    XmlRpcCall fileCall_;
    std::unique_ptr<TTavloFile> file_;
    QString filesFolder_;
};

class TDocPublishThread : public TMediaPublishThread {
    Q_OBJECT
public:
    using TMediaPublishThread::TMediaPublishThread;
};
class TPhotoPublishThread : public TMediaPublishThread {
    Q_OBJECT
public:
    using TMediaPublishThread::TMediaPublishThread;
};
class TAudioPublishThread : public TMediaPublishThread {
    Q_OBJECT
public:
    using TMediaPublishThread::TMediaPublishThread;
};
class TVideoPublishThread : public TMediaPublishThread {
    Q_OBJECT
public:
    using TMediaPublishThread::TMediaPublishThread;
};

class TClipPublishThread : public TBlogPublishThread {
    Q_OBJECT
public:
    TClipPublishThread(const TPublishSource& source, TTransferLogWriter& writer,
                       TMicroContent& item, const TBlogServiceAccount& account);

protected:
    void Publish() override;

private:
    XmlRpcCall call_;
};

class TFlashPublishThread : public TMediaPublishThread {
    Q_OBJECT
public:
    TFlashPublishThread(const TPublishSource& source, TTransferLogWriter& writer,
                        TMicroContent& item, const TBlogServiceAccount& account);

    static constexpr qint64 kInlineLimit = 3 * 1048576;

protected:
    void Publish() override;

private:
    void UploadByForm();

    qint64 size_ = 0;
    XmlRpcCall thumbCall_;
    std::unique_ptr<TTavloFile> thumb_;
    QString login_;
    QString password_;
};

class TContactPublishThread : public TBlogPublishThread {
    Q_OBJECT
public:
    TContactPublishThread(const TPublishSource& source, TTransferLogWriter& writer,
                          TContact& contact, const TBlogServiceAccount& account);

protected:
    void Publish() override;

private:
    XmlRpcCall call_;
};

// The run for any content item, by its kind; a post is sent anew with its
// own IsPublished flag.
std::unique_ptr<TBlogPublishThread>
CreatePublishThread(const TPublishSource& source, TTransferLogWriter& writer, TMicroContent& item,
                    const TBlogServiceAccount& account, const TSubjectCategory* hostCategory);
// The same, a post going out as the options say.
std::unique_ptr<TBlogPublishThread>
CreatePublishThread(const TPublishSource& source, TTransferLogWriter& writer, TMicroContent& item,
                    const TBlogServiceAccount& account, const TSubjectCategory* hostCategory,
                    const TPostPublishOptions& postOptions);

} // namespace tavlo
