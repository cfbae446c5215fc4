#pragma once

namespace tav {

struct Program;

// Mirror Copy: step 1 takes the first point of the mirror line, step 2 its second and adds a
// mirror image of every selected entity; the originals stay and are released. An image has its
// points mirrored, an arc's ends and an angular dimension's legs exchanged so that each still
// runs counter-clockwise, and a text, dimension or leader starts at the image of its baseline's
// far end so that it reads forward. A mirror line without length (a Blank Line point on the
// first) mirrors nothing and releases the selection.
void MirrorCopyStep(Program& p);
// The rubber band between the two points: the mirror line.
void MirrorCopyPreview(Program& p);

}  // namespace tav
