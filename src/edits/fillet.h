#pragma once

namespace tav {

struct Program;

// Fillet, armed at step 1; the click runs it once and ends it. The two highest-numbered selected
// entities, each a line or an arc, are joined by an arc of filletRadius tangent to both, in the
// corner of the click: each line is offset towards the click, each arc's circle shrunk by the
// radius (the fillet touches an arc from inside), and of two candidate centres the one nearer
// the click is taken (the first at equal distances). Each entity is cut back or lengthened to
// its tangent point, keeping the part that holds its pick point. The fillet arc comes first,
// then each kept part followed by its original going "out": lines before arcs, of two lines
// the higher first, of two arcs the lower. A radius of 0 only cuts or extends the two to their
// crossing. Where no fillet exists (parallel lines, circles that do not meet, a radius too
// large), or either entity is of another type, nothing is appended. Every selected entity is
// then released and the function ends.
void FilletStep(Program& p);

}  // namespace tav
