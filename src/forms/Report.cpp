#include "Report.h"

#include "ResultTexts.h"
#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QStringView>
#include <exception>

namespace {

using automation::Call;
using automation::Get;
using automation::Missing;
using automation::Object;
using automation::ObjectRef;
using automation::Put;

const QString TemplateName = QStringLiteral("Result.dot");

// The template's bookmarks, in the order of ResultTexts.
constexpr QStringView BookmarkNames[] = {u"SecondName",     u"FirstName", u"Patronymic",
                                         u"QuestionNumber", u"Right",     u"RightPercent",
                                         u"Duration",       u"Date",      u"Time"};
static_assert(std::size(BookmarkNames) == std::tuple_size_v<TResultTexts>);

const QString BuildCaption = QStringLiteral("Ошибка формирования отчета.");

QString Reason(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

void LogFailure(const char* what, const std::exception& error) {
    qCWarning(lcPrinting).nospace().noquote() << what << " failed: " << Reason(error);
}

// The running word processor, or a new one; null when there is neither.
ObjectRef ObtainServer(const automation::ServerRegistry* servers) {
    if (!servers)
        return nullptr;
    try {
        if (ObjectRef word = servers->Attach(automation::WordApplicationProgId))
            return word;
    } catch (const std::exception& error) {
        // The usual case where none runs yet.
        qCInfo(lcPrinting).noquote() << QStringLiteral("No word processor to attach to: ") + Reason(error);
    }
    try {
        return servers->Start(automation::WordApplicationProgId);
    } catch (const std::exception& error) {
        LogFailure("Starting the word processor", error);
    }
    return nullptr;
}

// Runs a clean-up call. It may fail as well; by then that is only logged: it must not hide the failure that
// ended the operation.
template <typename CleanUp>
void Quietly(const char* what, CleanUp&& cleanUp) noexcept {
    try {
        cleanUp();
    } catch (const std::exception& error) {
        LogFailure(what, error);
    } catch (...) {
        qCWarning(lcPrinting) << what << "failed";
    }
}

// Shows the word processor again when the operation ends, however it ends.
class ShownAgain {
public:
    explicit ShownAgain(Object& word) : word_(word) {}
    ~ShownAgain() {
        Quietly("Showing the word processor again", [this] { Put(word_, QStringLiteral("Visible"), true); });
    }
    ShownAgain(const ShownAgain&) = delete;
    ShownAgain& operator=(const ShownAgain&) = delete;

private:
    Object& word_;
};

// Whether the step went through; why not is logged.
template <typename Step>
bool Succeeds(const char* what, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        LogFailure(what, error);
        return false;
    }
}

void CloseUnsaved(Object& document) {
    Call(document, QStringLiteral("Close"), {false, Missing(), Missing()});
}

// Closes a document still held after a failure; a failure to close it is not reported over the first.
void DiscardIfHeld(const ObjectRef& document) {
    if (document)
        Quietly("Closing the unfinished report", [&document] { CloseUnsaved(*document); });
}

// Creates the report document from the template; it becomes the active document.
void CreateDocument(Object& word, const QString& templatePath) {
    const ObjectRef documents =
        automation::AsObject(Get(word, QStringLiteral("Documents")), QStringLiteral("Documents"));
    Call(*documents, QStringLiteral("Add"), {templatePath});
}

// Takes the active document into `document` as soon as it is known, then inserts each text at its bookmark.
void FillReport(Object& word, ObjectRef& document, const TResultTexts& texts) {
    document =
        automation::AsObject(Get(word, QStringLiteral("ActiveDocument")), QStringLiteral("ActiveDocument"));
    const ObjectRef selection =
        automation::AsObject(Get(word, QStringLiteral("Selection")), QStringLiteral("Selection"));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ObjectRef bookmarks =
            automation::AsObject(Get(*document, QStringLiteral("Bookmarks")), QStringLiteral("Bookmarks"));
        const QString name = BookmarkNames[i].toString();
        const ObjectRef bookmark =
            automation::AsObject(Call(*bookmarks, QStringLiteral("Item"), {name}), name);
        Call(*bookmark, QStringLiteral("Select"));
        Call(*selection, QStringLiteral("InsertBefore"), {texts[i]});
    }
}

// Prints the document and closes it; `document` is let go once closed. Then minimises the word processor.
void PrintAndClose(Object& word, ObjectRef& document) {
    Call(*document, QStringLiteral("PrintOut"), {Missing()});
    CloseUnsaved(*document);
    document.reset();
    Put(word, QStringLiteral("WindowState"), std::int32_t{2});
}

} // namespace

void PrintResultReport(const TCommon& common, const TReportParts& parts) {
    // A relative directory would find a template in the current directory, which is not where it belongs.
    const QString templatePath = parts.AppDir + TemplateName;
    if (!QDir::isAbsolutePath(parts.AppDir) || !QFileInfo(templatePath).isFile()) {
        qCWarning(lcPrinting).noquote() << QStringLiteral("No report template at ") + templatePath;
        parts.ShowError(BuildCaption,
                        QStringLiteral("В текущем каталоге отсутствует шаблон отчета: ") + TemplateName);
        return;
    }
    if (parts.CountPrinters() <= 0) {
        parts.ShowError(BuildCaption, QStringLiteral("Не установлен ни один принтер для печати."));
        return;
    }
    const ObjectRef word = ObtainServer(parts.Servers);
    if (!word) {
        parts.ShowError(BuildCaption, QStringLiteral("На Вашем компьютере не установлен %1.\r\n"
                                                     "Для печати отчета необходимо установить %1.")
                                          .arg(WordProcessorName));
        return;
    }
    const ShownAgain shownAgain(*word);
    Put(*word, QStringLiteral("Visible"), false);

    if (!Succeeds("Opening the report template", [&] { CreateDocument(*word, templatePath); })) {
        parts.ShowError(QStringLiteral("Предупреждение"), QStringLiteral("Ошибка при открытии шаблона."));
        return;
    }
    ObjectRef document;
    const auto texts = ResultTexts(common, *parts.Regional, parts.Now());
    if (!Succeeds("Filling the report", [&] { FillReport(*word, document, texts); })) {
        parts.ShowError(QStringLiteral("Ошибка"),
                        QStringLiteral("Невозможно создать отчет в редакторе %1.").arg(WordProcessorName));
        DiscardIfHeld(document);
        return;
    }
    if (!Succeeds("Printing the report", [&] { PrintAndClose(*word, document); })) {
        parts.ShowError(QStringLiteral("Ошибка"), QStringLiteral("Невозможно распечатать отчет."));
        DiscardIfHeld(document);
    }
}
