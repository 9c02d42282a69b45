/*
 * Registers one application-wide event type for group notifications and sends it, synchronously,
 * to each direct child of the sender's parent.
 */
#include "GroupPressed.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

QEvent::Type GroupPressedEvent::EventType() {
    // The static local registers the type once. Every later call returns that same type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void SendGroupPressed(QWidget& sender, int groupIndex) {
    QWidget* parent = sender.parentWidget();
    if (!parent)
        return;
    // The siblings are collected into QPointers before any event is sent. A handler that deletes a
    // sibling then leaves a null pointer, which the loop skips.
    QList<QPointer<QWidget>> siblings;
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        siblings.append(sibling);
    for (const QPointer<QWidget>& sibling : siblings) {
        if (!sibling)
            continue;
        GroupPressedEvent event(groupIndex, &sender);
        QCoreApplication::sendEvent(sibling, &event);
    }
}
