#pragma once
// The two RTF protocols of a session: partial and combination factors of the
// code with the choices the generator made, and the rules, actions and
// combinations of the last calculation.
#include <string>

#include "vemdal/Session.h"

namespace vemdal {

// The document text; both parts when both flags are set.
std::string ProtocolRtf(const Session& session, bool gammaPsi, bool rules);

}  // namespace vemdal
