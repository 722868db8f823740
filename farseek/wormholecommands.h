#pragma once

// What the Farseek dialog needs of the program that owns the document: the
// fences it reads, the list service that counts the home folder's files, and
// the two commands that create a Farseek fence or change what one shows. The
// controller implements it, so that the dialog stands below the controller.

#include "model/model.h"

#include <QRect>
#include <QString>

namespace zv {

class WormholeService;

class WormholeCommands
{
public:
    virtual ~WormholeCommands() = default;

    virtual const Document& document() const = 0;
    virtual WormholeService* wormholeService() const = 0;
    // Returns the new fence's id.
    virtual QString createWormhole(const QString& screen, const QRect& rect, const QString& title,
                                   const WormholeSpec& spec) = 0;
    virtual void setWormhole(const QString& fenceId, const WormholeSpec& spec) = 0;
};

} // namespace zv
