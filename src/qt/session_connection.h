#pragma once

namespace tav {

// From now on, for the whole process, a connection to the session manager that breaks (the
// manager was killed or crashed) is let go instead of ending the process, drawing and all, as
// libICE would: the program runs on as with no session manager.
void LetBrokenSessionConnectionsGo();

}  // namespace tav
