#pragma once

// The texts that the GNOME Shell extension shows, kept here so that they are
// translated in the program's catalogues with every other text. The install
// reads them from the catalogues, where each carries its name as its
// disambiguation, and writes them in every language into the extension's
// "texts.json"; the extension picks the language the program would.

#include <QtGlobal>

namespace zv::gnomeextension {

inline constexpr char kContext[] = "zv::gnomeextension";

struct Text
{
    const char* source;
    const char* name;
};

inline constexpr Text kTexts[] = {
    QT_TRANSLATE_NOOP3("zv::gnomeextension", "Quenmark Zelvane no se pudo abrir", "gaveUpTitle"),
    //: %1 is the full path of the log file.
    QT_TRANSLATE_NOOP3("zv::gnomeextension",
                       "Se cerró varias veces seguidas nada más abrirse, así que no se volverá a "
                       "abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, "
                       "ábralo desde el menú de aplicaciones.",
                       "gaveUpBody"),
};

} // namespace zv::gnomeextension
