#pragma once
// libICE's interface, the connection to the desktop's session manager, without the macros its
// header defines (Bool, Status, True, False): they would rename this program's own names.
#include <X11/ICE/ICElib.h>
#undef Bool
#undef Status
#undef True
#undef False
