/*
 * Converts an entity status to and from its file spelling; the two agree for On, Sel, Off and Out,
 * and Empty writes as the empty string and reads back as Empty.
 */
#include "database/entity_status.h"

namespace tav {

std::string_view statusText(Status s) {
  switch (s) {
    case Status::On: return "on";
    case Status::Sel: return "sel";
    case Status::Off: return "off";
    case Status::Out: return "out";
    case Status::Empty: break;
  }
  return "";
}

Status statusFromText(std::string_view text) {
  if (text == "on") return Status::On;
  if (text == "sel") return Status::Sel;
  if (text == "off") return Status::Off;
  if (text == "out") return Status::Out;
  return Status::Empty;
}

}  // namespace tav
