#include "appcore/supervisor_settings.h"

#include "session/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <sodium.h>

#include <memory>
#include <optional>

namespace {
const QString ReferenceKey = QStringLiteral("SupervisorReference");
const QString PasswordKey = QStringLiteral("SupervisorPassword");

std::unique_ptr<QSettings> openSettings()
{
    // Tests (which run in parallel with one HOME) point the settings at a folder of their own.
    const QByteArray dir = qgetenv("VISTREL_CONFIG_DIR");
    if (!dir.isEmpty())
        return std::make_unique<QSettings>(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("vistrel.ini")),
                                           QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vistrel"),
                                       QStringLiteral("vistrel"));
}

bool sodiumReady() { return sodium_init() >= 0; }

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

std::string SettingsFilePath() { return openSettings()->fileName().toStdString(); }

SupervisorSettings ReadSupervisorSettings()
{
    const auto settings = openSettings();
    SupervisorSettings s;
    s.reference = settings->value(ReferenceKey).toString().toStdString();
    s.passwordHash = settings->value(PasswordKey).toString().toStdString();
    return s;
}

bool WriteSupervisorSettings(std::string_view reference, std::string_view password, std::string& error)
{
    if (!sodiumReady()) {
        error = "the password library cannot be started";
        return false;
    }
    char hash[crypto_pwhash_STRBYTES];
    // Interactive limits: a login waits a fraction of a second, a guesser pays that for every try.
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0) {
        error = "not enough memory to hash the password";
        return false;
    }
    // The settings are composed in a private copy in Qt's own format, and the file then goes through
    // the program's one writer, which keeps the mode and group a teacher gave it (a shared login).
    const QString target = openSettings()->fileName();
    const std::string targetName = QFile::encodeName(target).toStdString();
    error = "cannot write " + targetName;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString draft = scratch.filePath(QStringLiteral("vistrel.ini"));
    if (const std::optional<std::string> old = ReadWholeFile(targetName)) {
        QFile copy(draft);
        if (!copy.open(QIODevice::WriteOnly)
            || copy.write(old->data(), static_cast<qint64>(old->size())) != static_cast<qint64>(old->size()))
            return false;
    }
    {
        QSettings settings(draft, QSettings::IniFormat);
        settings.setValue(ReferenceKey, fromUtf8(reference));
        settings.setValue(PasswordKey, QString::fromLatin1(hash));
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    const std::optional<std::string> content = ReadWholeFile(QFile::encodeName(draft).toStdString());
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Only a hash is in there, but nobody else needs to read it either: a new file is the owner's alone.
    if (!content || !WriteFileAtomically(targetName, *content, 0600))
        return false;
    error.clear();
    return true;
}

bool SupervisorPasswordMatches(std::string_view storedHash, std::string_view typed)
{
    if (storedHash.empty() || storedHash.size() >= crypto_pwhash_STRBYTES || !sodiumReady())
        return false;
    char hash[crypto_pwhash_STRBYTES] = {};
    storedHash.copy(hash, storedHash.size());
    return crypto_pwhash_str_verify(hash, typed.data(), typed.size()) == 0;
}
