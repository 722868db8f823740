#pragma once

// Runs a Qt Test object on the offscreen platform with two screens side by
// side: 1280x800 at the left, 1024x768 at its right, the left one primary.

#include "support/view_screens.h"

template <typename Test>
int execOnTwoScreens(int argc, char** argv, const QString& left, const QString& right)
{
    const QString screens = QStringLiteral(R"({"screens": [
        {"name": "%1", "x": 0, "y": 0, "width": 1280, "height": 800,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "%2", "x": 1280, "y": 0, "width": 1024, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                .arg(left, right);
    return execOnScreens<Test>(argc, argv, screens.toUtf8());
}
