#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>

// Answers modal windows as they come up, from the nested loops they run: for each window class, the queued
// answers are used one per showing, in order. Notes the class of every window answered. A window with no
// answer left is left up, so the test waiting on its outcome fails at its deadline.
class ModalAnswerer {
public:
    ModalAnswerer() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(0);
    }

    template <typename Window>
    void Then(std::function<void(Window&)> answer) {
        answers_[typeid(Window).name()].push_back(
            [answer](QWidget& window) { answer(static_cast<Window&>(window)); });
    }

    // Class names of the windows answered, in order.
    QStringList seen;

private:
    void Poll() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window == answering_ || !window->isVisible())
            return;
        auto answers = answers_.find(typeid(*window).name());
        if (answers == answers_.end() || answers->second.empty())
            return;
        const auto answer = std::move(answers->second.front());
        answers->second.pop_front();
        seen << QString::fromLatin1(window->metaObject()->className());
        QWidget* const previous = answering_;
        answering_ = window;
        answer(*window);
        answering_ = previous;
    }

    QTimer poll_;
    QWidget* answering_ = nullptr;
    std::map<std::string, std::deque<std::function<void(QWidget&)>>> answers_;
};
