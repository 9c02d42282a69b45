#pragma once

#include "ui_About.h"

#include <QDialog>
#include <cstdint>

// The program's name and version, the size of the loaded bank, and what the program stands on.
class TAboutForm : public QDialog, public Ui::TAboutForm {
    Q_OBJECT
public:
    explicit TAboutForm(std::int32_t questionCount, QWidget* parent = nullptr);
};
