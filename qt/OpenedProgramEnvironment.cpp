#include "qt/OpenedProgramEnvironment.h"

#include <QProcess>
#include <QStringList>

namespace disc {

bool StartDesktopOpener(const QString& url) {
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({url});
    opener.setStandardInputFile(QProcess::nullDevice());
    return opener.startDetached();
}

} // namespace disc
