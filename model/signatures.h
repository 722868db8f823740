#pragma once

#include "model/model.h"

#include <QString>
#include <QStringList>

// Layouts are stored per combination of screens under a screen signature: for
// every screen "name:WIDTHxHEIGHT", sorted and joined by "|". When the screens
// change to a combination without a layout, one is derived from a stored one.
// Screen names may hold colons: the size is always what follows the last one.
namespace zv {

// One screen of a signature: its name and its size text ("WIDTHxHEIGHT"). A
// part without a colon gives the whole part as both.
struct ScreenSpec
{
    QString name;
    QString size;
};

// The screens of a signature in its order; empty parts are skipped.
QList<ScreenSpec> parseSignature(const QString& signature);

// The signature among known whose screens have the same sizes as those of
// signature (names aside): signature itself when known holds it, else the
// first fitting one in the order given; empty when none fits.
QString matchSignature(const QString& signature, const QStringList& known);

// A copy of layout, stored under from, with each screen renamed to the screen
// of to that has the same size (paired in signature order).
Layout remapLayout(const Layout& layout, const QString& from, const QString& to);

// A copy of layout, stored under from, moved onto the screens of to: screens
// are paired by name, then by position when as many are left on both sides,
// and fence rectangles are scaled to the new screen sizes. Icon cells keep
// their column and row; entries of unpaired screens stay as they were.
Layout scaleLayout(const Layout& layout, const QString& from, const QString& to);

} // namespace zv
