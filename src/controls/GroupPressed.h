#pragma once

#include <QEvent>

class QWidget;

// The control set's group notification. Image check boxes and colour buttons placed directly on one
// parent with the same group index form one group: the one that becomes checked or pressed sends
// GroupPressed to every control on its parent, itself included, and each other member of the group
// releases itself. TdxfControl hands it to its GroupPressed handler.
class GroupPressedEvent : public QEvent {
public:
    static QEvent::Type EventType();

    GroupPressedEvent(int groupIndex, QWidget* sender)
        : QEvent(EventType()), groupIndex_(groupIndex), sender_(sender) {}

    int GroupIndex() const { return groupIndex_; }
    QWidget* Sender() const { return sender_; }

private:
    int groupIndex_;
    QWidget* sender_;
};

// Delivers GroupPressed synchronously, one widget after the other, to every widget placed directly on
// the sender's parent, the sender included (widgets deleted on the way are skipped). Does nothing when the
// sender has no parent.
void SendGroupPressed(QWidget& sender, int groupIndex);
