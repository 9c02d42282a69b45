/*
 * Gives tests an IHelpSystem that appends every Show call, with its file, command and data, to a
 * vector the test owns and checks.
 */
#pragma once

#include "platform/Application.h"

#include <QString>
#include <vector>

struct HelpRequest {
    QString file;
    std::uint16_t command;
    std::int32_t data;
};

// A help system that only records what reaches it.
class RecordingHelpSystem : public IHelpSystem {
public:
    explicit RecordingHelpSystem(std::vector<HelpRequest>& requests) : requests_(requests) {}
    void Show(const QString& helpFile, std::uint16_t command, std::int32_t data) override {
        requests_.push_back({helpFile, command, data});
    }

private:
    // A reference, so the test's vector must outlive this object.
    std::vector<HelpRequest>& requests_;
};
