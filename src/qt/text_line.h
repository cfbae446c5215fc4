#pragma once
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace tav {

// Every text of a drawing is laid out on one line by the procedures here, on the screen, on
// paper and for its metrics, so that all three take the same faces: Qt's face for each script
// and, for a character that face lacks, the first installed face that has it; but each emoji
// sequence (a character of emoji presentation, one followed by U+FE0F, a skin tone, a keycap, a
// flag, a sequence joined by U+200D) is taken from the colour emoji face where one is installed,
// as one picture. Qt alone would take a one-colour face that happens to hold the character
// first, and split a sequence between faces.

// Whether a font Qt lays glyphs out in comes from a face. Characters of a script no installed font
// covers are laid out in Qt's box font, which draws each as an empty box: a valid font, but with
// no size, no family (asking Qt for it fails) and no tables.
bool FontHasFace(const QRawFont& font);

// Whether a font's glyphs bring colours of their own (coloured bitmaps or coloured layers), which
// a pen does not colour.
bool IsColourFont(const QRawFont& font);

// The family a family name gives when its face draws in colour, else an empty string.
QString ColourFamilyOf(const QString& family);

// The colour emoji face: what the font configuration gives for "emoji" (Noto Color Emoji where
// it is installed), when that face draws in colour; empty when no such face is installed.
const QString& ColourEmojiFamily();

// The stretches of a text that take the colour emoji face, as formats of a QTextLayout: each
// emoji sequence whose characters the face holds (its invisible selectors and joiners aside), in
// that face alone, so that Qt shapes it as one picture. None where no colour emoji face is
// installed, or in a text holding a line separator, which would end the line.
QList<QTextLayout::FormatRange> EmojiFaceFormats(const QString& text);

// Lays the text of `layout` out on one line in its font and the faces above.
QTextLine LayOutLine(QTextLayout& layout);

// How far a text runs along its base line, laid out in a font as above.
qreal LineAdvance(const QString& text, const QFont& font);

// Draws a text laid out in a font as above, in the painter's pen, its base line beginning at
// `start`, at the painter's device's resolution.
void DrawLine(QPainter& painter, QPointF start, const QString& text, const QFont& font);

}  // namespace tav
