/*
 * Gives Word's automation objects over a Writer session. The application object creates one shared
 * WordState with the session, window settings that are kept but never applied, and the active
 * document. Every object reached from it shares that state. Documents.Add loads a template hidden
 * and makes it the active document. A document object gives Bookmarks, PrintOut and Close.
 * Bookmarks.Item gives a bookmark whose Select moves the view's selection, and
 * Selection.InsertBefore writes text ahead of that selection. Each Invoke matches the member name
 * without regard to case, checks the invoke kind and argument count with Expect, converts the
 * arguments, and only then runs office calls through the session with lambdas that hold copies of
 * what they use.
 */
#include "WordObjects.h"

#include "OfficeSession.h"

#include <QFileInfo>
#include <QUrl>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/NoSuchElementException.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/text/XBookmarksSupplier.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/view/XPrintable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

namespace office {
namespace {

using automation::Error;
using automation::InvokeKind;
using automation::ObjectRef;
using automation::Variant;
using Arguments = std::vector<Variant>;

// A document made from a template, and the view whose selection the insertions use.
struct OpenDocument {
    // The loaded document, used for its bookmarks, for printing and for closing.
    Ref<css::lang::XComponent> component;
    // The document's view; Select sets its selection, and InsertBefore reads it.
    Ref<css::frame::XController> controller;
};

// What the objects of one application object share.
struct WordState {
    // Shared by every object made from one application object, so they all call the same office.
    std::shared_ptr<OfficeSession> session;
    // A headless office has no window: these are kept, not applied.
    bool visible = false;
    std::int32_t windowState = 0;
    // The document the latest Add made. It is cleared only when that same document is closed;
    // ActiveDocument and Selection read it.
    std::shared_ptr<OpenDocument> active;
};

// Only ASCII names are passed, as createFromAscii requires.
css::beans::PropertyValue Property(const char* name, const uno::Any& value) {
    css::beans::PropertyValue property;
    property.Name = rtl::OUString::createFromAscii(name);
    property.Value = value;
    return property;
}

// The sequence copies the list; its count is cast to the sequence's 32-bit length.
uno::Sequence<css::beans::PropertyValue>
Properties(std::initializer_list<css::beans::PropertyValue> properties) {
    return {properties.begin(), sal_Int32(properties.size())};
}

// Checks how a member is invoked and how many arguments it gets. A value is read with any kind but a put;
// a method is called as a method, or as method-or-property-get.
enum class Shape { Get, Method, Put };
// Put always takes exactly one argument and Get none; only Method uses `least` and `most`. Their
// default of 0 to 0 fits a method like Select. For example, Close allows 0 to 3, and four
// arguments give BadParamCount "Close takes 0 to 3 arguments, not 4".
void Expect(const QString& member, InvokeKind kind, Shape shape, const Arguments& args, std::size_t least = 0,
            std::size_t most = 0) {
    // Get accepts every kind but a put, so a value may also be read as a method call.
    const bool fits = shape == Shape::Put ? kind == InvokeKind::PropertyPut
                      : shape == Shape::Get
                          ? kind != InvokeKind::PropertyPut
                          : kind == InvokeKind::Method || kind == InvokeKind::MethodOrPropertyGet;
    if (!fits)
        throw Error(automation::UnknownName, member + QStringLiteral(" cannot be invoked that way"));
    if (shape != Shape::Method)
        least = most = shape == Shape::Put ? 1 : 0;
    if (args.size() < least || args.size() > most)
        throw Error(automation::BadParamCount, QStringLiteral("%1 takes %2 to %3 arguments, not %4")
                                                   .arg(member)
                                                   .arg(least)
                                                   .arg(most)
                                                   .arg(args.size()));
}

// `index` must be below the argument count, which Expect has checked by then. The message numbers
// arguments from 1, so a wrong first argument reads "Argument 1 of …".
template <typename Value>
Value Argument(const QString& member, const Arguments& args, std::size_t index, const char* what) {
    if (const Value* value = std::get_if<Value>(&args[index]))
        return *value;
    throw Error(automation::TypeMismatch, QStringLiteral("Argument %1 of %2 must be %3, not %4")
                                              .arg(index + 1)
                                              .arg(member)
                                              .arg(QLatin1String(what))
                                              .arg(automation::Describe(args[index])));
}

// Arguments that Word would take are accepted in position, but only when left out. Any given value
// from `from` on gives TypeMismatch.
void ExpectOmitted(const QString& member, const Arguments& args, std::size_t from) {
    for (std::size_t index = from; index < args.size(); ++index)
        if (!automation::IsMissing(args[index]))
            throw Error(automation::TypeMismatch, QStringLiteral("Argument %1 of %2 must be omitted, not %3")
                                                      .arg(index + 1)
                                                      .arg(member)
                                                      .arg(automation::Describe(args[index])));
}

// The text with what a document cannot hold made visible: each control character in caret notation (ESC as
// "^[", DEL as "^?"), which every font can print; a control character of the second set, a lone surrogate
// or a noncharacter as the replacement character. Writer would drop such a text whole, or break its line.
QString Printable(const QString& text) {
    // Reserving the input's length covers most texts; each control character adds one unit.
    QString printable;
    printable.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // XOR with 0x40 maps each control character to its letter: a tab (0x09) becomes "^I" and a
        // line feed (0x0A) becomes "^J".
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            printable += u'^';
            printable += QChar(c.unicode() ^ 0x40);
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            printable += c;
            printable += text[++i];
        } else if ((c.unicode() >= 0x80 && c.unicode() < 0xA0) || c.isSurrogate() || c.unicode() == 0xFFFE ||
                   c.unicode() == 0xFFFF)
            printable += QChar::ReplacementCharacter;
        else
            printable += c;
    }
    return printable;
}

// Member names match without regard to case, so "item" and "Item" are the same member.
bool Is(const QString& member, const char* name) {
    return member.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

class WordObject : public automation::Object {
protected:
    // Always throws; the callers end with it, so they need no return of their own.
    [[noreturn]] void Unknown(const char* object, const QString& member) const {
        throw Error(automation::UnknownName,
                    QStringLiteral("%1 has no member %2").arg(QLatin1String(object), member));
    }
};

// An object that belongs to one open document.
class DocumentPart : public WordObject {
protected:
    // Each part holds its own reference to the document, so a bookmark or document object keeps
    // working after Add has made another document active.
    DocumentPart(std::shared_ptr<WordState> state, std::shared_ptr<OpenDocument> document)
        : state_(std::move(state)), document_(std::move(document)) {}

    std::shared_ptr<WordState> state_;
    std::shared_ptr<OpenDocument> document_;
};

class SelectionObject : public WordObject {
public:
    explicit SelectionObject(std::shared_ptr<WordState> state) : state_(std::move(state)) {}

    // Only InsertBefore is served; any other member throws UnknownName.
    Variant Invoke(const QString& member, InvokeKind kind, const Arguments& args) override {
        if (!Is(member, "InsertBefore"))
            Unknown("Selection", member);
        Expect(member, kind, Shape::Method, args, 1, 1);
        const QString text = Argument<QString>(member, args, 0, "a string");
        // Checked before posting, so no office call is made while no document is open.
        if (!state_->active)
            throw Error(automation::CallFailed, QStringLiteral("No document is open"));
        // The text is made printable and converted to the office's string on this thread. The call
        // captures only copies, because it may outlive the wait.
        state_->session->Run([controller = state_->active->controller, text = ToUno(Printable(text))] {
            const uno::Any selection =
                Ref<css::view::XSelectionSupplier>(controller, uno::UNO_QUERY_THROW)->getSelection();
            Ref<css::text::XTextRange> range;
            // A text selection comes as an indexed set of ranges, and the first range is used.
            // Otherwise the selection is taken as a single range. When it is neither, range stays
            // empty.
            if (const Ref<css::container::XIndexAccess> ranges{selection, uno::UNO_QUERY};
                ranges.is() && ranges->getCount() > 0)
                ranges->getByIndex(0) >>= range;
            else
                selection >>= range;
            if (!range.is())
                throw Error(automation::CallFailed, QStringLiteral("Nothing is selected"));
            // With absorb false the range is not replaced: the text goes in before the selection's
            // start.
            range->getText()->insertString(range->getStart(), text, false);
        });
        return {};
    }

private:
    std::shared_ptr<WordState> state_;
};

class BookmarkObject : public DocumentPart {
public:
    BookmarkObject(std::shared_ptr<WordState> state, std::shared_ptr<OpenDocument> document,
                   Ref<css::text::XTextContent> bookmark)
        : DocumentPart(std::move(state), std::move(document)), bookmark_(std::move(bookmark)) {}

    Variant Invoke(const QString& member, InvokeKind kind, const Arguments& args) override {
        // Only Select, with no arguments, is served.
        if (!Is(member, "Select"))
            Unknown("Bookmark", member);
        Expect(member, kind, Shape::Method, args);
        state_->session->Run([controller = document_->controller, bookmark = bookmark_] {
            // select returns false when the view does not take the bookmark's anchor as its
            // selection.
            if (!Ref<css::view::XSelectionSupplier>(controller, uno::UNO_QUERY_THROW)
                     ->select(uno::Any(bookmark->getAnchor())))
                throw Error(automation::CallFailed, QStringLiteral("The bookmark cannot be selected"));
        });
        return {};
    }

private:
    Ref<css::text::XTextContent> bookmark_;
};

class BookmarksObject : public DocumentPart {
public:
    BookmarksObject(std::shared_ptr<WordState> state, std::shared_ptr<OpenDocument> document,
                    Ref<css::container::XNameAccess> bookmarks)
        : DocumentPart(std::move(state), std::move(document)), bookmarks_(std::move(bookmarks)) {}

    Variant Invoke(const QString& member, InvokeKind kind, const Arguments& args) override {
        if (!Is(member, "Item"))
            Unknown("Bookmarks", member);
        Expect(member, kind, Shape::Method, args, 1, 1);
        const QString name = Argument<QString>(member, args, 0, "a string");
        // getByName throws NoSuchElementException for an unknown name; that becomes CallFailed
        // naming the bookmark.
        auto bookmark = state_->session->Run([bookmarks = bookmarks_, name] {
            try {
                return Ref<css::text::XTextContent>(bookmarks->getByName(ToUno(name)), uno::UNO_QUERY_THROW);
            } catch (const css::container::NoSuchElementException&) {
                throw Error(automation::CallFailed, QStringLiteral("The document has no bookmark ") + name);
            }
        });
        // The new bookmark object shares the state and the document of this collection.
        return std::make_shared<BookmarkObject>(state_, document_, std::move(bookmark));
    }

private:
    Ref<css::container::XNameAccess> bookmarks_;
};

class DocumentObject : public DocumentPart {
public:
    DocumentObject(std::shared_ptr<WordState> state, std::shared_ptr<OpenDocument> document)
        : DocumentPart(std::move(state), std::move(document)) {}

    Variant Invoke(const QString& member, InvokeKind kind, const Arguments& args) override {
        // Taken once, since each branch below runs its office calls on it.
        OfficeSession& session = *state_->session;
        if (Is(member, "Bookmarks")) {
            Expect(member, kind, Shape::Get, args);
            // Each get asks the office again and makes a new Bookmarks object.
            auto bookmarks = session.Run([component = document_->component] {
                return Ref<css::text::XBookmarksSupplier>(component, uno::UNO_QUERY_THROW)->getBookmarks();
            });
            return std::make_shared<BookmarksObject>(state_, document_, std::move(bookmarks));
        }
        if (Is(member, "PrintOut")) {
            Expect(member, kind, Shape::Method, args, 0, 1);
            // From index 0 on, so the one argument slot PrintOut allows must be left out;
            // PrintOut(True) gives TypeMismatch.
            ExpectOmitted(member, args, 0);
            // Returns once the job has been handed to the print system.
            session.Run([component = document_->component] {
                // With Wait the call lasts until the hand-over, so a hand-over slower than the
                // session's wait closes the session.
                Ref<css::view::XPrintable>(component, uno::UNO_QUERY_THROW)
                    ->print(Properties({Property("Wait", uno::Any(true))}));
            });
            return {};
        }
        if (Is(member, "Close")) {
            Expect(member, kind, Shape::Method, args, 0, 3);
            // A first argument, when given, must be a Boolean and false; a non-Boolean gives
            // TypeMismatch, and true is refused.
            if (!args.empty() && !automation::IsMissing(args[0]) &&
                Argument<bool>(member, args, 0, "a Boolean"))
                throw Error(automation::CallFailed, QStringLiteral("A report document is never saved"));
            // The second and third arguments are accepted only when left out.
            ExpectOmitted(member, args, 1);
            session.Run([component = document_->component] {
                // Passing true hands ownership to any party that vetoes the close, so the document
                // still goes once that party lets go of it.
                Ref<css::util::XCloseable>(component, uno::UNO_QUERY_THROW)->close(true);
            });
            // Closing a document that is no longer the active one leaves the active document as it
            // is.
            if (state_->active == document_)
                state_->active.reset();
            return {};
        }
        Unknown("Document", member);
    }
};

class DocumentsObject : public WordObject {
public:
    explicit DocumentsObject(std::shared_ptr<WordState> state) : state_(std::move(state)) {}

    Variant Invoke(const QString& member, InvokeKind kind, const Arguments& args) override {
        if (!Is(member, "Add"))
            Unknown("Documents", member);
        Expect(member, kind, Shape::Method, args, 1, 1);
        // The path must name a regular file that exists, or the call fails before the office is
        // asked.
        const QFileInfo file(Argument<QString>(member, args, 0, "a string"));
        // Anything but a regular file could keep the office reading forever.
        if (!file.isFile())
            throw Error(automation::CallFailed, QStringLiteral("No template file at ") + file.filePath());
        // The absolute path becomes a fully encoded file URL, so a space in the path is sent as
        // %20.
        const rtl::OUString url =
            ToUno(QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded));
        auto document = state_->session->Run([desktop = state_->session->Desktop(), url] {
            // "_blank" loads into a new frame. AsTemplate makes an untitled document from the file
            // rather than opening the file itself, and Hidden gives it no window.
            const Ref<css::lang::XComponent> component =
                Ref<css::frame::XComponentLoader>(desktop, uno::UNO_QUERY_THROW)
                    ->loadComponentFromURL(url, "_blank", 0,
                                           Properties({Property("AsTemplate", uno::Any(true)),
                                                       Property("Hidden", uno::Any(true))}));
            // The loader can give an empty reference instead of throwing; that case also becomes
            // CallFailed.
            if (!component.is())
                throw Error(automation::CallFailed, QStringLiteral("The office cannot open ") + FromUno(url));
            // A hidden document is not the desktop's current one: it is kept here.
            return std::make_shared<OpenDocument>(OpenDocument{
                component, Ref<css::frame::XModel>(component, uno::UNO_QUERY_THROW)->getCurrentController()});
        });
        // Each new document becomes the active one, replacing any earlier one.
        state_->active = document;
        return std::make_shared<DocumentObject>(state_, std::move(document));
    }

private:
    std::shared_ptr<WordState> state_;
};

class ApplicationObject : public WordObject {
public:
    // Each application object has a state of its own, so two of them on one session do not share
    // an active document.
    explicit ApplicationObject(std::shared_ptr<OfficeSession> session)
        : state_(std::make_shared<WordState>()) {
        state_->session = std::move(session);
    }

    Variant Invoke(const QString& member, InvokeKind kind, const Arguments& args) override {
        if (Is(member, "Visible")) {
            Expect(member, kind, Shape::Put, args);
            // Stored only; nothing reaches the office.
            state_->visible = Argument<bool>(member, args, 0, "a Boolean");
            return {};
        }
        if (Is(member, "WindowState")) {
            Expect(member, kind, Shape::Put, args);
            const auto state = Argument<std::int32_t>(member, args, 0, "an integer");
            // Only 0, 1 and 2 are accepted; 3 gives CallFailed "No window state 3", and the stored
            // state stays unchanged.
            if (state < 0 || state > 2)
                throw Error(automation::CallFailed, QStringLiteral("No window state %1").arg(state));
            state_->windowState = state;
            return {};
        }
        if (Is(member, "Documents")) {
            Expect(member, kind, Shape::Get, args);
            // A new collection object on each get, sharing this state.
            return std::make_shared<DocumentsObject>(state_);
        }
        if (Is(member, "ActiveDocument")) {
            Expect(member, kind, Shape::Get, args);
            if (!state_->active)
                throw Error(automation::CallFailed, QStringLiteral("No document is open"));
            // Wraps the same document object that Add returned, so both reach the same open
            // document.
            return std::make_shared<DocumentObject>(state_, state_->active);
        }
        if (Is(member, "Selection")) {
            Expect(member, kind, Shape::Get, args);
            // The selection object reads the active document each time it is invoked, so a
            // document added after this get is the one it uses.
            return std::make_shared<SelectionObject>(state_);
        }
        Unknown("Application", member);
    }

private:
    std::shared_ptr<WordState> state_;
};

} // namespace

// Each call makes a new application object with a state of its own over the given session.
ObjectRef MakeWordApplication(std::shared_ptr<OfficeSession> session) {
    return std::make_shared<ApplicationObject>(std::move(session));
}

} // namespace office
