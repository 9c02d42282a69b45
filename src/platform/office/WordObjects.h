#pragma once

#include "platform/Automation.h"

#include <memory>

namespace office {

class OfficeSession;

// Word's application object over a session with LibreOffice Writer: Visible and WindowState (put),
// Documents, ActiveDocument and Selection; documents made from templates, their bookmarks, printing and
// closing without saving.
automation::ObjectRef MakeWordApplication(std::shared_ptr<OfficeSession> session);

} // namespace office
