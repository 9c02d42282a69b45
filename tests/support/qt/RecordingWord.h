#pragma once

#include "platform/Automation.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

// A "Word.Application" server of the tests' own: a small model of the application, its documents, their
// bookmarks and the selection, that records every call as one line, "Object.Member Kind(arguments)" with
// the arguments as automation::Describe gives them (an omitted one reads "Error 80020004"). Obtaining the
// server records "Attach Word.Application" or "Start Word.Application". Any recorded call can be made to
// fail, by its index or by its member; a failing call is recorded and then throws automation::Error.
// Not safe to share between threads: where the report runs on a thread of its own, read what was recorded
// only once the report has ended, and let OnCall touch only what is safe from that thread.
class RecordingWord {
public:
    struct Document {
        QString name;
        QString templatePath;                 // empty for a document the user opened
        std::map<QString, QString> bookmarks; // name -> text inserted so far
        bool open = true;
        bool saved = false;
    };
    struct Printout {
        QString document;
        std::map<QString, QString> bookmarks;
    };

    // The nine bookmarks of the report template.
    static const QStringList ReportBookmarks;

    // Serves "Word.Application" in `registry`.
    void Register(automation::ServerRegistry& registry);

    // The call recorded at `index` fails.
    void FailCall(int index) { failIndexes_.insert(index); }
    // The `occurrence`-th call of `member` (counted from 1) fails; "Attach" and "Start" are members too.
    void FailMember(const QString& member, int occurrence = 1) { failMembers_.insert({member, occurrence}); }

    // A document of the user's own, without bookmarks; it becomes the active document.
    void OpenUserDocument(const QString& name);

    // Every call so far, one line each. Tests may add lines of their own, such as the messages they were
    // shown, to see the order of both.
    QStringList calls;
    // Runs inside every call once it is recorded, before it fails or answers.
    std::function<void(const QString& call)> OnCall;

    // Whether an instance runs: attaching works only then; starting makes one run.
    bool Running = false;
    bool Visible = true;
    std::int32_t WindowState = 0; // normal
    // The bookmarks documents made from a template get.
    QStringList TemplateBookmarks = ReportBookmarks;

    std::vector<Document> documents;
    std::vector<Printout> printouts;

private:
    class Node;
    using Handler =
        std::function<automation::Variant(const QString& member, const std::vector<automation::Variant>&)>;

    automation::ObjectRef MakeNode(const QString& name, Handler handler);
    // Records the call and throws if it is to fail.
    void Enter(const QString& line, const QString& member);
    automation::ObjectRef Obtain(const QString& how);

    automation::Variant Application(const QString& member, const std::vector<automation::Variant>& args);
    automation::Variant Documents(const QString& member, const std::vector<automation::Variant>& args);
    automation::Variant DocumentMember(std::size_t index, const QString& member,
                                       const std::vector<automation::Variant>& args);
    automation::Variant Bookmarks(std::size_t index, const QString& member,
                                  const std::vector<automation::Variant>& args);
    automation::ObjectRef DocumentObject(std::size_t index);
    Document& OpenDocument(std::size_t index);

    std::set<int> failIndexes_;
    std::set<std::pair<QString, int>> failMembers_;
    std::map<QString, int> memberCounts_;
    std::optional<std::size_t> active_;
    struct Selected {
        std::size_t document;
        QString bookmark;
    };
    std::optional<Selected> selection_;
    int templateDocuments_ = 0;
};
