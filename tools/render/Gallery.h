#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

struct RenderRequest;

// One look of one control in the gallery: the control's class as the section, what the look shows, whether
// it begins a row of related looks, and a fresh control set up to show it.
struct GalleryLook {
    QString className;
    QString title;
    bool beginsRow;
    std::function<std::unique_ptr<QWidget>()> create;
};

// Every look of every control: the timer's styles, the colour button's faces, layouts and states, the
// fourteen check-box styles in their four states and the user's own pictures, the label's styles,
// effects, turns and picture fill, the group box's twelve caption places and its frames.
QList<GalleryLook> GalleryLooks();

// Opens the gallery window, its timers running; with an output file, writes the picture of the whole
// gallery instead and returns. Needs a QApplication.
int RunGallery(const RenderRequest& request, QString& message);
