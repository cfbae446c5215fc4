#pragma once
#include <optional>

#include "engine/geometry.h"
#include "files/records.h"

namespace tav {

// An associate is a named group of hidden entities, its members: a member is an entity of the
// member type (the drawn type plus 10) whose points are offsets from the associate's reference
// point. These are the pure rules that make a member from a drawn entity and a drawn entity
// from a member; the steps and the preview only move records in and out of the table.

inline bool IsAssociateMemberType(EntityType type) {
  return type >= EntityType::MemberLine && type <= EntityType::MemberAngularDimension;
}
// The member type of a drawn type, and the drawn type of a member type.
constexpr EntityType MemberTypeOf(EntityType drawn) { return EntityType(TypeNumber(drawn) + 10); }
constexpr EntityType DrawnTypeOf(EntityType member) { return EntityType(TypeNumber(member) - 10); }

// The member made from the drawn entity `source` (line to angular dimension) for the reference
// point: its points less the reference point, the fields its kind keeps copied, the rest empty; the
// layer is left for the caller. None for any other type, or when an offset leaves the float range.
std::optional<EntityRecord> MemberOf(const EntityRecord& source, PointF reference);

// Where and how an associate is placed: its reference point lands on `at`; with `reverse` each
// member is first mirrored in the upright line through the reference point, then everything is
// turned by `rotation` radians counter-clockwise on the screen about `at`.
struct AssociatePlacement {
  PointF at;
  double rotation = 0;
  bool reverse = false;
};

// The drawn entity a member places: its points moved, mirrored and turned, its angles turned
// (text angles in degrees, arc angles in radians, each brought back once past a full turn), the
// fields its kind copies, style 0 for texts, dimensions and leaders. Layer, status and a text's
// anchor are the caller's. None for a text, dimension or leader placed in reverse, for a type
// that is no member, and for a result that leaves the float range.
std::optional<EntityRecord> PlacedEntity(const EntityRecord& member, const AssociatePlacement& how);

}  // namespace tav
