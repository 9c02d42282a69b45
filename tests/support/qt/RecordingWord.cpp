/*
 * Implements the recording Word server. Each object handed out is a Node that records the call
 * through Enter and then passes it to a handler lambda for its level: the application, Documents,
 * one document, its Bookmarks or one bookmark. Handlers refer to documents by their index into the
 * public documents vector and share active_ and selection_, which Add, Close and Bookmark.Select
 * update. Getting the server by Attach or Start goes through Obtain, which is recorded and can be
 * made to fail like any other call. An unknown member, a wrong argument count or a wrong argument
 * type throws automation::Error with the matching code.
 */
#include "RecordingWord.h"

#include <QFileInfo>

using automation::Error;
using automation::InvokeKind;
using automation::ObjectRef;
using automation::Variant;

const QStringList RecordingWord::ReportBookmarks = {"SecondName",     "FirstName", "Patronymic",
                                                    "QuestionNumber", "Right",     "RightPercent",
                                                    "Duration",       "Date",      "Time"};

namespace {

// Gives an empty name for a kind outside the four handled.
QString KindName(InvokeKind kind) {
    switch (kind) {
    case InvokeKind::Method:
        return QStringLiteral("Method");
    case InvokeKind::PropertyGet:
        return QStringLiteral("PropertyGet");
    case InvokeKind::MethodOrPropertyGet:
        return QStringLiteral("MethodOrPropertyGet");
    case InvokeKind::PropertyPut:
        return QStringLiteral("PropertyPut");
    }
    return {};
}

template <typename T>
const T& Argument(const std::vector<Variant>& args, const QString& member) {
    if (args.size() != 1)
        throw Error(automation::BadParamCount, member + QStringLiteral(" takes one argument"));
    const T* value = std::get_if<T>(&args.front());
    if (!value)
        throw Error(automation::TypeMismatch, member + QStringLiteral(" got an argument of another type"));
    return *value;
}

[[noreturn]] void Unknown(const QString& object, const QString& member) {
    throw Error(automation::UnknownName, object + QStringLiteral(" has no member ") + member);
}

} // namespace

class RecordingWord::Node : public automation::Object {
public:
    Node(RecordingWord& word, QString name, Handler handler)
        : word_(word), name_(std::move(name)), handler_(std::move(handler)) {}

    Variant Invoke(const QString& member, InvokeKind kind, const std::vector<Variant>& args) override {
        QStringList described;
        for (const Variant& arg : args)
            described << automation::Describe(arg);
        // The call is recorded before the handler runs, so calls that the handler rejects still
        // appear in calls.
        word_.Enter(name_ + u'.' + member + u' ' + KindName(kind) + u'(' +
                        described.join(QStringLiteral(", ")) + u')',
                    member);
        return handler_(member, args);
    }

private:
    RecordingWord& word_;
    QString name_;
    Handler handler_;
};

void RecordingWord::Register(automation::ServerRegistry& registry) {
    // The first factory records Attach, the second records Start; both go through Obtain.
    registry.Register(automation::WordApplicationProgId,
                      {[this] { return Obtain(QStringLiteral("Attach")); },
                       [this] { return Obtain(QStringLiteral("Start")); }});
}

void RecordingWord::OpenUserDocument(const QString& name) {
    // Has an empty template path and no bookmarks, so any Bookmarks.Item call on it fails.
    documents.push_back({name, {}, {}, true, false});
    active_ = documents.size() - 1;
}

ObjectRef RecordingWord::MakeNode(const QString& name, Handler handler) {
    return std::make_shared<Node>(*this, name, std::move(handler));
}

void RecordingWord::Enter(const QString& line, const QString& member) {
    // The index is taken before appending, so FailCall(0) fails the first line. Lines that tests
    // add to calls themselves shift the indexes of later calls.
    const int index = int(calls.size());
    calls << line;
    // Counts start at 1 and also advance for calls that fail, e.g. FailMember("Add", 2) fails the
    // second Add even if the first one failed.
    const int occurrence = ++memberCounts_[member];
    // OnCall runs before the failure check, so it sees failing calls too.
    if (OnCall)
        OnCall(line);
    if (failIndexes_.count(index) || failMembers_.count({member, occurrence}))
        throw Error(automation::CallFailed, line + QStringLiteral(" failed"));
}

ObjectRef RecordingWord::Obtain(const QString& how) {
    // Recorded before the running check, so an Attach refused for lack of an instance still
    // appears and counts as an occurrence.
    Enter(how + QStringLiteral(" Word.Application"), how);
    if (how == QStringLiteral("Attach") && !Running)
        throw Error(automation::ServerUnavailable, QStringLiteral("Word.Application is not running"));
    Running = true;
    return MakeNode(QStringLiteral("Word"), [this](const QString& member, const std::vector<Variant>& args) {
        return Application(member, args);
    });
}

Variant RecordingWord::Application(const QString& member, const std::vector<Variant>& args) {
    // With no arguments this reads the value; with one boolean argument it sets it.
    if (member == QStringLiteral("Visible")) {
        if (args.empty())
            return Visible;
        Visible = Argument<bool>(args, member);
        return {};
    }
    if (member == QStringLiteral("WindowState")) {
        if (args.empty())
            return WindowState;
        WindowState = Argument<std::int32_t>(args, member);
        return {};
    }
    if (member == QStringLiteral("Documents"))
        return MakeNode(member, [this](const QString& member, const std::vector<Variant>& args) {
            return Documents(member, args);
        });
    if (member == QStringLiteral("ActiveDocument")) {
        // Fails once every document is closed, because Close leaves active_ empty when no open
        // document remains.
        if (!active_)
            throw Error(automation::CallFailed, QStringLiteral("No document is open"));
        return DocumentObject(*active_);
    }
    if (member == QStringLiteral("Selection"))
        return MakeNode(member, [this](const QString& member, const std::vector<Variant>& args) -> Variant {
            if (member != QStringLiteral("InsertBefore"))
                Unknown(QStringLiteral("Selection"), member);
            const QString& text = Argument<QString>(args, member);
            if (!selection_)
                throw Error(automation::CallFailed, QStringLiteral("Nothing is selected"));
            // Prepends the text, so inserting "B" and then "A" at the same bookmark leaves "AB".
            // OpenDocument throws if the selected document has been closed.
            OpenDocument(selection_->document).bookmarks[selection_->bookmark].prepend(text);
            return {};
        });
    Unknown(QStringLiteral("Word"), member);
}

Variant RecordingWord::Documents(const QString& member, const std::vector<Variant>& args) {
    if (member != QStringLiteral("Add"))
        Unknown(QStringLiteral("Documents"), member);
    const QString& templatePath = Argument<QString>(args, member);
    // Only an existing file is accepted as a template.
    if (!QFileInfo(templatePath).isFile())
        throw Error(automation::CallFailed, QStringLiteral("Cannot open ") + templatePath);
    // The number counts template documents only, so the names run Document1, Document2 and so on,
    // whatever user documents exist.
    Document document{QStringLiteral("Document%1").arg(++templateDocuments_), templatePath, {}, true, false};
    for (const QString& bookmark : TemplateBookmarks)
        document.bookmarks[bookmark];
    documents.push_back(std::move(document));
    active_ = documents.size() - 1;
    return DocumentObject(*active_);
}

ObjectRef RecordingWord::DocumentObject(std::size_t index) {
    // The handler captures the index rather than a reference, because later pushes to documents
    // can move its elements.
    return MakeNode(documents[index].name,
                    [this, index](const QString& member, const std::vector<Variant>& args) {
                        return DocumentMember(index, member, args);
                    });
}

RecordingWord::Document& RecordingWord::OpenDocument(std::size_t index) {
    Document& document = documents[index];
    if (!document.open)
        throw Error(automation::CallFailed, document.name + QStringLiteral(" is closed"));
    return document;
}

Variant RecordingWord::DocumentMember(std::size_t index, const QString& member,
                                      const std::vector<Variant>& args) {
    // Comes first, so any member of a closed document fails.
    Document& document = OpenDocument(index);
    if (member == QStringLiteral("Bookmarks"))
        return MakeNode(member, [this, index](const QString& member, const std::vector<Variant>& args) {
            return Bookmarks(index, member, args);
        });
    if (member == QStringLiteral("PrintOut")) {
        // Copies the bookmarks, so later inserts do not change what was printed.
        printouts.push_back({document.name, document.bookmarks});
        return {};
    }
    if (member == QStringLiteral("Close")) {
        if (args.size() != 3)
            throw Error(automation::BadParamCount, QStringLiteral("Close takes three arguments"));
        // Only the first argument, SaveChanges, is checked for its type; the other two are only
        // counted.
        const bool* save = std::get_if<bool>(&args.front());
        if (!save)
            throw Error(automation::TypeMismatch, QStringLiteral("Close: SaveChanges must be Boolean"));
        document.saved = *save;
        document.open = false;
        if (selection_ && selection_->document == index)
            selection_.reset();
        active_.reset();
        // The active document becomes the last one still open, e.g. with documents 0 and 2 open,
        // closing 2 makes 0 active. `i-- > 0` runs i from size-1 down to 0.
        for (std::size_t i = documents.size(); i-- > 0;)
            if (documents[i].open) {
                active_ = i;
                break;
            }
        return {};
    }
    Unknown(document.name, member);
}

Variant RecordingWord::Bookmarks(std::size_t index, const QString& member, const std::vector<Variant>& args) {
    if (member != QStringLiteral("Item"))
        Unknown(QStringLiteral("Bookmarks"), member);
    const QString& name = Argument<QString>(args, member);
    // The bookmark must already exist in this document, which for template documents means it is
    // one of TemplateBookmarks.
    if (!OpenDocument(index).bookmarks.count(name))
        throw Error(automation::CallFailed,
                    QStringLiteral("The requested member of the collection does not exist"));
    return MakeNode(QStringLiteral("Bookmark"),
                    [this, index, name](const QString& member, const std::vector<Variant>&) -> Variant {
                        if (member != QStringLiteral("Select"))
                            Unknown(QStringLiteral("Bookmark"), member);
                        // Select ignores its arguments but fails if the document was closed after
                        // Item was called.
                        OpenDocument(index);
                        selection_ = Selected{index, name};
                        return {};
                    });
}
